// Playing the main window with the keyboard: Tab and Shift+Tab walk the buttons (KeyFocus),
// Space or Enter presses the button in focus or else acts on the board's key cursor, the arrows
// move that cursor, F1 opens the help, Esc leaves full screen, and any other character is a key
// of the game. Any key first takes a game-over card away, and does nothing else then.
#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

namespace orbelia {

class GameSession;
class KeyFocus;

class KeyboardPlay {
 public:
  struct Window {
    QWidget& widget;                        // the focus ring lives on it
    std::function<int()> boardTop;          // Tab starts at the row level with the board
    std::function<bool()> leaveFullScreen;  // false when not in full screen
    std::function<void()> showHelp;
  };
  KeyboardPlay(GameSession& session, Window window);

  KeyFocus& Focus() { return *focus_; }
  // Tab (forward) or Shift+Tab.
  void Step(bool forward);
  // False when the key is none of the game's: the window handles it as any widget would.
  bool KeyPressed(const QKeyEvent& event);

 private:
  GameSession& session_;
  Window window_;
  KeyFocus* focus_;  // a child of the window
};

}  // namespace orbelia
