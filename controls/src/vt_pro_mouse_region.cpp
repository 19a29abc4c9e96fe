/*
 * Turns Qt mouse events into signals and decides for itself what counts as a click. A left press
 * arms clickPending_, and a left release inside the widget uses it up and emits OnClick after
 * OnMouseUp. A slot may delete the widget, so handlers that emit twice check a QPointer in
 * between.
 */
#include "controls/vt_pro_mouse_region.h"

#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QMenu>
#include <QMouseEvent>

namespace orbelia {

TVtProMouseRegion::TVtProMouseRegion(QWidget* parent) : QWidget(parent) {
  resize(105, 105);
  setMouseTracking(true);  // OnMouseMove fires on hover too
}

QMenu* TVtProMouseRegion::PopupMenu() const {
  return popupMenu_;
}
void TVtProMouseRegion::SetPopupMenu(QMenu* menu) {
  popupMenu_ = menu;
}

void TVtProMouseRegion::mousePressEvent(QMouseEvent* event) {
  // Pressing another button while the left one is held disarms the click.
  clickPending_ = event->button() == Qt::LeftButton;
  emit OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TVtProMouseRegion::mouseMoveEvent(QMouseEvent* event) {
  emit OnMouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
}

void TVtProMouseRegion::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  // Decided before OnMouseUp is emitted, since members cannot be read once a slot has deleted the
  // widget.
  const bool click = event->button() == Qt::LeftButton && clickPending_ && rect().contains(pos);
  if (event->button() == Qt::LeftButton) clickPending_ = false;
  QPointer<TVtProMouseRegion> self(this);
  emit OnMouseUp(event->button(), event->modifiers(), pos);
  if (self && click) emit OnClick();
}

void TVtProMouseRegion::mouseDoubleClickEvent(QMouseEvent* event) {
  // The release that follows a double click does not click again.
  clickPending_ = false;
  QPointer<TVtProMouseRegion> self(this);
  if (event->button() == Qt::LeftButton) emit OnDblClick();
  // Qt sends the double click in place of the second press, so OnMouseDown is emitted here to pair
  // with the coming release.
  if (self) emit OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TVtProMouseRegion::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  emit OnMouseEnter();
}

void TVtProMouseRegion::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  emit OnMouseLeave();
}

void TVtProMouseRegion::contextMenuEvent(QContextMenuEvent* event) {
  if (!popupMenu_) {
    // An ignored event goes on to the parent widget, which may have a menu of its own.
    event->ignore();
    return;
  }
  popupMenu_->popup(event->globalPos());
}

}  // namespace orbelia
