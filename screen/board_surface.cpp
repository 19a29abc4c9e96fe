#include "board_surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace orbelia {

namespace {

bool SameSprite(const SpriteDraw& a, const SpriteDraw& b) {
  return a.kind == b.kind && a.sprite == b.sprite && a.x == b.x && a.y == b.y && a.w == b.w &&
         a.h == b.h && a.angle == b.angle;
}

}  // namespace

BoardSurface::BoardSurface(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::PointingHandCursor);
}

void BoardSurface::Initialize(BoardArt art) {
  art_ = std::move(art);
  painter_.SetArt(&art_);
  backBuffer_ = art_.background.copy();
  shownValid_ = false;
  ready_ = !art_.background.isNull();
  update();
}

void BoardSurface::Release() {
  ready_ = false;
  shownValid_ = false;
}

bool BoardSurface::SameAsShown(const FrameDraw& f) const {
  if (!shownValid_ || f.showFps || !f.text.empty() || !shown_.text.empty() || shown_.showFps)
    return false;
  if (f.count != shown_.count) return false;
  return std::equal(f.sprites.begin(), f.sprites.begin() + f.count, shown_.sprites.begin(),
                    SameSprite);
}

bool BoardSurface::Present(const FrameDraw& frame, int frameRate) {
  if (!ready_ || SameAsShown(frame)) return false;
  {
    QPainter p(&backBuffer_);
    painter_.Paint(p, frame, frameRate);
  }
  shown_ = frame;
  shownValid_ = true;
  ++painted_;
  if (isVisible()) repaint();
  return true;
}

void BoardSurface::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (backBuffer_.isNull()) {
    p.fillRect(event->rect(), Qt::black);
    return;
  }
  p.drawImage(event->rect().topLeft(), backBuffer_, event->rect());
}

void BoardSurface::mousePressEvent(QMouseEvent* event) {
  emit MousePressed(event->button(), event->globalPosition().toPoint());
}

void BoardSurface::mouseReleaseEvent(QMouseEvent* event) {
  emit MouseReleased(event->button(), event->position().toPoint());
}

}  // namespace orbelia
