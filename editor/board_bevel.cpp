/*
 * Gives the frame its object name and raised two-pixel look, and emits PlaceChanged once QFrame
 * has handled a move or resize event.
 */
#include "editor/board_bevel.h"

namespace orbelia::editor {

BoardBevel::BoardBevel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Board"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(2);
}

void BoardBevel::moveEvent(QMoveEvent* event) {
  QFrame::moveEvent(event);
  emit PlaceChanged();
}

void BoardBevel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  emit PlaceChanged();
}

}  // namespace orbelia::editor
