// Small drawing helpers shared by the pictures of the built-in look.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace orbelia::lookgen {

// A transparent canvas ready for anti-aliased painting.
QImage blankCanvas(QSize size);
// Paints at `scale` times the size and shrinks the result smoothly: cleaner edges on small
// pictures.
template <typename Paint>
QImage supersampled(QSize size, int scale, Paint paint) {
  QImage big = blankCanvas(size * scale);
  {
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    paint(p);
  }
  return big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QColor mix(const QColor& a, const QColor& b, qreal t);
QColor withAlpha(QColor c, int alpha);
// The same colour with most of its saturation gone: the look of a disabled control.
QColor muted(const QColor& c);

QPainterPath roundedRect(const QRectF& r, qreal radius);

// Separable box blur of an 8-bit alpha picture, used for soft edges and shadows.
void blurAlpha(QImage& alpha, int radius);

// Text helpers. `outline` draws a dark halo first so the text reads on any background.
void drawText(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
              const QColor& color, int flags = Qt::AlignCenter);
void drawOutlinedText(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                      const QColor& fill, const QColor& outline, qreal outlineWidth,
                      int flags = Qt::AlignCenter);

// A glossy sphere with a soft shadow under it.
void drawGlossyBall(QPainter& p, QPointF centre, qreal radius, const QColor& base,
                    bool withShadow = true);
// A five-pointed star path.
QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points = 5);

// A panel: translucent rounded plate with a light edge and an optional heading above its body.
void drawPanel(QPainter& p, const QRectF& r, qreal radius, const QColor& fill);
void drawHeading(QPainter& p, const QRectF& r, const QString& text, qreal pixelSize);
// A recessed round socket (for the announced balls and small pictures).
void drawSocket(QPainter& p, QPointF centre, qreal radius);
// A framed cream plate for dark text.
void drawCreamPlate(QPainter& p, const QRectF& r, qreal radius);

}  // namespace orbelia::lookgen
