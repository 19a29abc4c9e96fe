/*
 * Draws a slider wholly in paintEvent, from a ruler and a thumb picture kept separately for each
 * orientation. Where the picture for the current orientation is null, a plain track with ticks or
 * a shaded disc stands in. SetRuler and SetThumb only store and ask for a repaint; ThumbRect turns
 * the slider's position into the handle's place for both kinds of thumb.
 */
#include "controls/picture_slider.h"

#include <QPainter>
#include <QStyle>

namespace orbelia {

namespace {

// The ticks in paintEvent start 11 pixels in, half this size, so they meet the handle's centre at
// both ends; change the two together.
constexpr QSizeF kPlainThumb{22, 22};

}  // namespace

PictureSlider::PictureSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setAttribute(Qt::WA_TranslucentBackground);
}

void PictureSlider::SetRuler(Qt::Orientation o, const QImage& picture) {
  (o == Qt::Horizontal ? hRuler_ : vRuler_) = picture;
  update();
}

void PictureSlider::SetThumb(Qt::Orientation o, const QImage& picture) {
  (o == Qt::Horizontal ? hThumb_ : vThumb_) = picture;
  update();
}

const QImage& PictureSlider::Ruler(Qt::Orientation o) const {
  return o == Qt::Horizontal ? hRuler_ : vRuler_;
}

const QImage& PictureSlider::Thumb(Qt::Orientation o) const {
  return o == Qt::Horizontal ? hThumb_ : vThumb_;
}

// The handle's place: its centre slides from one end of the widget to the other.
QRectF PictureSlider::ThumbRect(QSizeF thumb) const {
  const bool horizontal = orientation() == Qt::Horizontal;
  const int span = horizontal ? width() - int(thumb.width()) : height() - int(thumb.height());
  // Width 200 and a thumb of 22 leave a span of 178; position 5 of 0..10 gives 89, so the centre
  // is at 100. A vertical slider is flipped to have its minimum at the bottom, and a widget
  // smaller than the thumb gets a span of 0.
  const int pos = QStyle::sliderPositionFromValue(minimum(), maximum(), sliderPosition(),
                                                  std::max(span, 0), !horizontal);
  return horizontal ? QRectF(QPointF(pos, (height() - thumb.height()) / 2), thumb)
                    : QRectF(QPointF((width() - thumb.width()) / 2, pos), thumb);
}

void PictureSlider::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const bool horizontal = orientation() == Qt::Horizontal;
  const QImage& ruler = Ruler(orientation());
  const QImage& thumb = Thumb(orientation());
  if (!ruler.isNull()) {
    const QPointF at = horizontal ? QPointF(0, (height() - ruler.height()) / 2.0)
                                  : QPointF((width() - ruler.width()) / 2.0, 0);
    p.drawImage(at, ruler);
  } else {
    const QRectF track = horizontal ? QRectF(4, height() / 2.0 - 4, width() - 8, 8)
                                    : QRectF(width() / 2.0 - 4, 4, 8, height() - 8);
    p.setPen(QPen(QColor(0x8a, 0x6a, 0x20), 1.5));
    p.setBrush(QColor(0xff, 0xd8, 0x80));
    p.drawRoundedRect(track, 4, 4);
    // Tick marks, one per step.
    p.setPen(QPen(QColor(0xff, 0xe9, 0xb0), 2));
    // A range of 0..100 with step 10 gives 10 intervals and 11 ticks. The outer max keeps an empty
    // range from dividing by zero below.
    const int steps = std::max(1, (maximum() - minimum()) / std::max(1, singleStep()));
    for (int i = 0; i <= steps; ++i) {
      const qreal f = qreal(i) / steps;
      if (horizontal) {
        const qreal x = 11 + f * (width() - 22);
        p.drawLine(QPointF(x, height() / 2.0 + 9), QPointF(x, height() / 2.0 + 14));
      } else {
        const qreal y = 11 + f * (height() - 22);
        p.drawLine(QPointF(width() / 2.0 + 9, y), QPointF(width() / 2.0 + 14, y));
      }
    }
  }
  if (!thumb.isNull()) {
    p.drawImage(ThumbRect(thumb.size()).topLeft(), thumb);
  } else {
    const QRectF r = ThumbRect(kPlainThumb);
    QRadialGradient shine(r.center() - QPointF(4, 4), r.width() * 0.7);
    shine.setColorAt(0, QColor(0xff, 0xff, 0xff));
    shine.setColorAt(1, QColor(0x3a, 0xb4, 0xc8));
    p.setPen(QPen(QColor(0x1c, 0x16, 0x4c), 1.5));
    p.setBrush(shine);
    // Drawn one pixel in, so that the 1.5 pixel outline stays within the rectangle.
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
  }
}

}  // namespace orbelia
