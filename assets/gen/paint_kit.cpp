/*
 * Supplies the painting steps that the pictures are built from: canvases, colour arithmetic, an
 * alpha blur, text, balls and panels. The colour helpers return new values, and the drawing
 * functions wrap their work in save and restore, so the caller's pen, brush and font survive. Most
 * of them switch antialiasing on themselves; drawText and drawGlossyBall use whatever the caller
 * has set.
 */
#include "assets/gen/paint_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <vector>

#include "assets/gen/palette.h"

namespace orbelia::lookgen {

// A QImage made from a size starts with undefined pixels, so the fill is needed before anything
// translucent is painted on it.
QImage blankCanvas(QSize size) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// Straight blend per channel, alpha included: t = 0 gives `a`, t = 1 gives `b`. t is not clamped,
// so keep it within 0 to 1.
QColor mix(const QColor& a, const QColor& b, qreal t) {
  auto lerp = [t](qreal x, qreal y) { return x + (y - x) * t; };
  return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()),
                          lerp(a.blueF(), b.blueF()), lerp(a.alphaF(), b.alphaF()));
}

QColor withAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

// Keeps 15% of the colour and takes the rest from a slightly bluish grey of the same alpha. Pure
// red has grey 87, so it blends with (87, 87, 99) to about (112, 74, 84).
QColor muted(const QColor& c) {
  const int grey = qGray(c.rgb());
  return mix(c, QColor(grey, grey, grey + 12, c.alpha()), 0.85);
}

QPainterPath roundedRect(const QRectF& r, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

void blurAlpha(QImage& alpha, int radius) {
  if (radius <= 0) return;
  const int w = alpha.width(), h = alpha.height(), span = 2 * radius + 1;
  std::vector<int> line(std::max(w, h));
  auto pass = [&](int count, int length, auto at) {
    for (int i = 0; i < count; ++i) {
      for (int k = 0; k < length; ++k) line[k] = *at(i, k);
      int sum = 0;
      for (int k = -radius; k <= radius; ++k) sum += line[std::clamp(k, 0, length - 1)];
      for (int k = 0; k < length; ++k) {
        *at(i, k) = uchar((sum + span / 2) / span);
        sum += line[std::min(k + radius + 1, length - 1)] - line[std::max(k - radius, 0)];
      }
    }
  };
  // Rows first, then columns over that result, which together average a square.
  pass(h, w, [&](int y, int x) { return alpha.scanLine(y) + x; });
  pass(w, h, [&](int x, int y) { return alpha.scanLine(y) + x; });
}

void drawText(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
              const QColor& color, int flags) {
  p.save();
  p.setFont(font);
  p.setPen(color);
  p.drawText(r, flags, text);
  p.restore();
}

void drawOutlinedText(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                      const QColor& fill, const QColor& outline, qreal outlineWidth, int flags) {
  p.save();
  QPainterPath path;
  const QFontMetricsF fm(font);
  const QRectF box = fm.boundingRect(r, flags, text);
  // addText expects the baseline, not the top of the box, hence the added ascent. It does not
  // wrap, so this suits single lines.
  path.addText(box.left(), box.top() + fm.ascent(), font, text);
  p.setRenderHint(QPainter::Antialiasing);
  // The pen is centred on the glyph's edge, so it is twice as wide as asked; the fill painted
  // afterwards covers the inner half.
  p.strokePath(path, QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.fillPath(path, fill);
  p.restore();
}

void drawGlossyBall(QPainter& p, QPointF c, qreal r, const QColor& base, bool withShadow) {
  p.save();
  p.setPen(Qt::NoPen);
  if (withShadow) {
    QRadialGradient shade(QPointF(c.x(), c.y() + r * 0.88), r * 0.85);
    shade.setColorAt(0, QColor(0, 0, 0, 90));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shade);
    p.drawEllipse(QPointF(c.x(), c.y() + r * 0.88), r * 0.85, r * 0.22);
  }
  // Body: lit from the upper left, deepening towards the rim.
  QRadialGradient body(c, r * 1.05, QPointF(c.x() - r * 0.35, c.y() - r * 0.4));
  body.setColorAt(0.0, mix(base, Qt::white, 0.45));
  body.setColorAt(0.35, base);
  body.setColorAt(0.85, base.darker(165));
  body.setColorAt(1.0, base.darker(260));
  p.setBrush(body);
  p.drawEllipse(c, r, r);
  // Light bounced up from below.
  QRadialGradient bounce(QPointF(c.x(), c.y() + r * 0.62), r * 0.6);
  bounce.setColorAt(0, withAlpha(mix(base, Qt::white, 0.5), 110));
  bounce.setColorAt(1, withAlpha(base, 0));
  p.setBrush(bounce);
  p.drawEllipse(QPointF(c.x(), c.y() + r * 0.62), r * 0.62, r * 0.32);
  // Thin dark rim keeps the ball apart from same-coloured neighbours.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(withAlpha(base.darker(320), 150), r * 0.05));
  // The radius shrinks by half the pen width so that the stroke ends exactly at r: for r = 20, a
  // pen of 1 runs from 19 to 20.
  p.drawEllipse(c, r - r * 0.025, r - r * 0.025);
  p.restore();
}

QPainterPath starPath(QPointF c, qreal outer, qreal inner, int points) {
  QPainterPath path;
  for (int i = 0; i < points * 2; ++i) {
    // Starts at the top, as y grows downwards, and alternates outer and inner corners; five points
    // give steps of 36 degrees.
    const qreal angle = -M_PI / 2 + i * M_PI / points;
    const qreal rad = (i % 2 == 0) ? outer : inner;
    const QPointF pt(c.x() + rad * std::cos(angle), c.y() + rad * std::sin(angle));
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

void drawPanel(QPainter& p, const QRectF& r, qreal radius, const QColor& fill) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Drop shadow.
  p.setPen(Qt::NoPen);
  // Four faint layers, largest first, add up to a soft edge. The shadow reaches 4 pixels to the
  // sides and 6 below the panel, so leave that room around it.
  for (int i = 4; i >= 1; --i) {
    p.setBrush(QColor(0, 0, 0, 14));
    p.drawRoundedRect(r.translated(0, 2).adjusted(-i, -i + 1, i, i), radius + i, radius + i);
  }
  p.setBrush(fill);
  p.setPen(QPen(withAlpha(palette::kPanelEdge, 150), 1.5));
  p.drawRoundedRect(r, radius, radius);
  // Inner top highlight.
  p.setPen(QPen(QColor(255, 255, 255, 40), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(2, 2, -2, -2), radius - 2, radius - 2);
  p.restore();
}

void drawHeading(QPainter& p, const QRectF& r, const QString& text, qreal pixelSize) {
  drawOutlinedText(p, r, text, palette::comic(pixelSize), palette::kPanelText,
                   QColor(20, 12, 50, 200), 1.6);
}

void drawSocket(QPainter& p, QPointF c, qreal r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  QRadialGradient well(QPointF(c.x(), c.y() - r * 0.3), r * 1.2);
  well.setColorAt(0, QColor(12, 8, 40));
  well.setColorAt(1, QColor(44, 36, 110));
  p.setBrush(well);
  p.drawEllipse(c, r, r);
  // Dark above and gold below makes the disc look sunken. The 2-pixel pen reaches 1 pixel beyond
  // r.
  QLinearGradient lip(c.x(), c.y() - r, c.x(), c.y() + r);
  lip.setColorAt(0, QColor(0, 0, 0, 160));
  lip.setColorAt(1, withAlpha(palette::kGoldLight, 200));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(lip), 2));
  p.drawEllipse(c, r, r);
  p.restore();
}

void drawCreamPlate(QPainter& p, const QRectF& r, qreal radius) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0, QColor(0xfb, 0xec, 0xcf));
  fill.setColorAt(0.25, palette::kCream);
  fill.setColorAt(1, QColor(0xff, 0xfb, 0xf2));
  p.setBrush(fill);
  p.setPen(QPen(palette::kCreamEdge, 2));
  p.drawRoundedRect(r, radius, radius);
  p.setPen(QPen(QColor(150, 110, 50, 90), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(2, 2, -2, -2), radius - 2, radius - 2);
  p.restore();
}

}  // namespace orbelia::lookgen
