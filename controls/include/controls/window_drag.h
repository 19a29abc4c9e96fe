// Dragging a frameless window by its background: a left press on the background arms the drag, each
// move with exactly the left button held moves the window by the pointer's way since the press, and
// any other move disarms it.
#pragma once

#include <QPoint>
#include <Qt>
#include <optional>

namespace orbelia {

class WindowDrag {
 public:
  void Press(Qt::MouseButton button, QPoint globalPos, QPoint windowPos);
  // The window's new position, or nothing when this move does not drag.
  std::optional<QPoint> Move(Qt::MouseButtons buttons, QPoint globalPos);
  // A press elsewhere than on the background: the moves that follow do not drag.
  void Cancel() { dragging_ = false; }
  bool Dragging() const { return dragging_; }

 private:
  bool dragging_ = false;
  QPoint pressGlobal_;
  QPoint pressWindow_;
};

}  // namespace orbelia
