/*
 * Computes a dragged window's position from where pointer and window were at the press, so
 * rounding or missed moves never add up.
 */
#include "controls/window_drag.h"

namespace orbelia {

void WindowDrag::Press(Qt::MouseButton button, QPoint globalPos, QPoint windowPos) {
  if (button != Qt::LeftButton) return;
  dragging_ = true;
  pressGlobal_ = globalPos;
  pressWindow_ = windowPos;
}

std::optional<QPoint> WindowDrag::Move(Qt::MouseButtons buttons, QPoint globalPos) {
  // Any other button combination ends the drag until the next left press.
  if (!dragging_ || buttons != Qt::LeftButton) {
    dragging_ = false;
    return std::nullopt;
  }
  return pressWindow_ + (globalPos - pressGlobal_);
}

}  // namespace orbelia
