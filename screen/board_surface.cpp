#include "screen/board_surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "screen/frame_damage.h"

namespace orbelia {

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

bool BoardSurface::Present(const FrameDraw& frame, int frameRate) {
  if (!ready_) return false;
  const QRect whole = backBuffer_.rect();
  lastDamage_ = shownValid_ ? FrameDamage(shown_, frame, art_, whole.size()) : QRegion(whole);
  if (lastDamage_.isEmpty()) return false;
  {
    QPainter p(&backBuffer_);
    if (lastDamage_ != QRegion(whole)) p.setClipRegion(lastDamage_);
    painter_.Paint(p, frame, frameRate);
  }
  shown_ = frame;
  shownValid_ = true;
  ++painted_;
  if (isVisible()) repaint(lastDamage_);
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
