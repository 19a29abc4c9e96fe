/*
 * Each key press runs down a fixed chain and stops at the first step that takes it: the game-over
 * card, full screen, the named keys, then the key's text. The ring on a button and the board's key
 * cursor take turns, because an arrow clears the ring before it moves the cursor. A Space after an
 * arrow therefore acts on the board.
 */
#include "screen/keyboard_play.h"

#include <QKeyEvent>

#include "screen/key_focus.h"
#include "session/game_session.h"

namespace orbelia {

// The body reads window_, not the parameter: its functions have been moved out by then.
KeyboardPlay::KeyboardPlay(GameSession& session, Window window)
    : session_(session), window_(std::move(window)) {
  // The title buttons come last; the announced balls only show.
  focus_ =
      new KeyFocus(window_.widget, window_.boardTop,
                   {QStringLiteral("KNew1"), QStringLiteral("KNew2"), QStringLiteral("KNew3")});
}

void KeyboardPlay::Step(bool forward) {
  focus_->Step(forward);
}

bool KeyboardPlay::KeyPressed(const QKeyEvent& event) {
  if (session_.DismissGameOver()) return true;
  // Escape outside full screen is not used up here; it goes on to the text step below.
  if (event.key() == Qt::Key_Escape && window_.leaveFullScreen()) return true;
  switch (event.key()) {
    case Qt::Key_F1:
      window_.showHelp();
      return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A button in focus takes the press; otherwise it acts on the board.
      if (!focus_->Press()) session_.ActOnKeyCursor();
      return true;
    case Qt::Key_Left:
      focus_->Clear();  // back to the board
      session_.MoveKeyCursor(-1, 0);
      return true;
    case Qt::Key_Right:
      focus_->Clear();
      session_.MoveKeyCursor(1, 0);
      return true;
    case Qt::Key_Up:
      focus_->Clear();
      session_.MoveKeyCursor(0, -1);
      return true;
    case Qt::Key_Down:
      focus_->Clear();
      session_.MoveKeyCursor(0, 1);
      return true;
    default:
      break;
  }
  // A key without text, such as Shift alone, is left to the window. Otherwise the first UTF-16
  // unit goes to the session ("a" as 97), and the key counts as taken whatever the session does
  // with it.
  const QString text = event.text();
  if (text.isEmpty()) return false;
  session_.Key(text.front().unicode());
  return true;
}

}  // namespace orbelia
