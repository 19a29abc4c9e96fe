#include "controls/shaped_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "controls/bit_to_frm.h"

namespace orbelia {

namespace {

// The picture over the window's whole size, as the window paints it. A picture of the window's
// size, the usual case, is converted where it lies instead of being drawn into a second one.
QImage WholeWindow(QImage picture, QSize size) {
  if (picture.size() == size) {
    // Converting always copies, even to the same format: a picture that is ready stays shared.
    if (picture.format() != QImage::Format_ARGB32_Premultiplied)
      picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    return picture;
  }
  QImage whole(size, QImage::Format_ARGB32_Premultiplied);
  whole.fill(Qt::transparent);
  QPainter p(&whole);
  p.drawImage(0, 0, picture);
  p.end();
  return whole;
}

}  // namespace

void ShapedWindow::SetBackground(const QImage& picture) {
  pending_ = nullptr;
  background_ = WholeWindow(picture, size());
  if (isVisible()) Reshape();
  update();
}

void ShapedWindow::SetBackgroundLoader(BackgroundLoader load) {
  if (isVisible()) {
    SetBackground(load());
    return;
  }
  pending_ = std::move(load);
  background_ = QImage();
}

ShapedWindow::BackgroundLoader ShapedWindow::CurrentBackgroundLoader() const {
  if (pending_) return pending_;
  return [picture = background_] { return picture; };
}

const QImage& ShapedWindow::Background() const {
  if (pending_) {
    const BackgroundLoader load = std::move(pending_);
    pending_ = nullptr;
    background_ = WholeWindow(load(), size());
  }
  return background_;
}

void ShapedWindow::AddCompanionWindow(QWidget* window) {
  companions_.emplace_back(window);
}

bool ShapedWindow::PlacesItsOwnWindows() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void ShapedWindow::Reshape() {
  if (Shaped()) ShapeWindowFromPng(*this, Background());
}

void ShapedWindow::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(event->rect(), Qt::transparent);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(event->rect().topLeft(), Background(), event->rect());
}

void ShapedWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Reshape();
}

void ShapedWindow::mousePressEvent(QMouseEvent* event) {
  // Only the background picture drags: a press that a label lets through does not.
  if (childAt(event->position().toPoint())) {
    drag_.Cancel();
    return;
  }
  if (event->button() == Qt::LeftButton && Draggable() && !PlacesItsOwnWindows()) {
    drag_.Cancel();
    if (windowHandle()) windowHandle()->startSystemMove();
    emit DesktopDragStarted();
    return;
  }
  drag_.Press(event->button(), event->globalPosition().toPoint(), pos());
}

void ShapedWindow::mouseMoveEvent(QMouseEvent* event) {
  if (!Draggable()) return;
  const auto to = drag_.Move(event->buttons(), event->globalPosition().toPoint());
  if (!to) return;
  move(*to);
  for (const QPointer<QWidget>& w : companions_)
    if (w) w->move(pos());
}

}  // namespace orbelia
