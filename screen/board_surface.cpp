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
  shown_ = FrameDraw{};  // the bare background
  shownFrameRate_ = 0;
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
  const QRect whole(QPoint(0, 0), art_.background.size());
  lastDamage_ = shownValid_ ? FrameDamage(shown_, frame, art_, whole.size()) : QRegion(whole);
  if (lastDamage_.isEmpty()) return false;
  shown_ = frame;
  shownFrameRate_ = frameRate;
  shownValid_ = true;
  ++painted_;
  // A hidden surface is painted whole when it shows.
  if (isVisible()) repaint(lastDamage_);
  return true;
}

void BoardSurface::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // Art stays from the first Initialize on; Release only stops new frames.
  const bool hasArt = !art_.background.isNull();
  const QRect art(QPoint(0, 0), art_.background.size());
  if (!hasArt || !art.contains(event->rect())) p.fillRect(event->rect(), Qt::black);
  // The painter keeps to the region asked for.
  if (hasArt) painter_.Paint(p, shown_, shownFrameRate_);
}

void BoardSurface::mousePressEvent(QMouseEvent* event) {
  emit MousePressed(event->button(), event->globalPosition().toPoint());
}

void BoardSurface::mouseReleaseEvent(QMouseEvent* event) {
  emit MouseReleased(event->button(), event->position().toPoint());
}

}  // namespace orbelia
