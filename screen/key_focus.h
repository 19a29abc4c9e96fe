// The keyboard's focus over a window's buttons: Tab and Shift+Tab walk the shown, enabled
// buttons in reading order (top to bottom, then left to right) from the first row level with
// the board, the rows above it (the window's title buttons) last; a ring marks the one in focus,
// and a key press presses it exactly as the mouse would (press, then release on it). The ring
// follows its button when the button moves, and goes when the button goes or is disabled and
// when the mouse is pressed in the window: the mouse has the focus then.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

namespace orbelia {

class TVtPngButton;

class KeyFocus : public QWidget {
 public:
  // Lives on `window` as a ring drawn over its buttons, transparent to the mouse. `startLine`
  // gives the top of the row the walk starts at; the buttons named in `shownOnly` only show
  // something and are never walked.
  KeyFocus(QWidget& window, std::function<int()> startLine, QStringList shownOnly = {});
  ~KeyFocus() override;

  // Moves the focus to the next (or previous) button; from none, to the first (or last).
  void Step(bool forward);
  // Takes the focus away (the ring goes).
  void Clear();
  // The button in focus, if it is still shown and enabled.
  TVtPngButton* Current() const;
  // A click on the button in focus; false when there is none.
  bool Press();
  // The buttons Tab walks, in order.
  std::vector<TVtPngButton*> Order() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow();
  void Watch(TVtPngButton* button);

  QWidget& window_;
  std::function<int()> startLine_;
  QStringList shownOnly_;
  QPointer<TVtPngButton> current_;
  bool pressing_ = false;  // Press() is clicking the button
};

}  // namespace orbelia
