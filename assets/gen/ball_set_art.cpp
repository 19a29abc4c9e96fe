/*
 * Paints two complete ball strips in memory, one of flat high-contrast balls and one of soft
 * pastel ones. drawBallSets hands a ball painter to drawSetStrip, which calls it once per frame
 * with a centre and a radius and lays the results side by side. Both painters take the marks of
 * balls 1 to 7 from markPath and treat 0 and 8 as cases of their own. Once a strip is painted, its
 * fully transparent pixels are overwritten with the key colour, so that step has to stay last.
 */
#include "assets/gen/ball_set_art.h"

#include <QConicalGradient>
#include <QRadialGradient>
#include <array>

#include "assets/gen/paint_kit.h"
#include "assets/gen/palette.h"
#include "assets/gen/sprites.h"

namespace orbelia::lookgen {

namespace {

// The same marks as the built-in set, so a player who learnt them keeps them.
QPainterPath markPath(int index, QPointF c, qreal m) {
  // Here m is roughly half the mark's size; the tallest shapes reach 1.1 m from the centre. An
  // index outside 1 to 7 yields an empty path, so both painters deal with balls 0 and 8 before
  // they come here.
  QPainterPath mark;
  switch (index) {
    case 1:
      mark.addEllipse(c, m * 0.62, m * 0.62);
      break;
    case 2: {
      mark.addEllipse(c, m, m);
      QPainterPath hole;
      hole.addEllipse(c, m * 0.52, m * 0.52);
      // Cutting the hole out of the path, instead of painting over it, lets the ball's own shading
      // show through the ring.
      mark = mark.subtracted(hole);
      break;
    }
    case 3:
      mark.moveTo(c.x(), c.y() - m * 1.05);
      mark.lineTo(c.x() + m * 1.0, c.y() + m * 0.75);
      mark.lineTo(c.x() - m * 1.0, c.y() + m * 0.75);
      mark.closeSubpath();
      break;
    case 4:
      mark.addRect(QRectF(c.x() - m * 0.72, c.y() - m * 0.72, m * 1.44, m * 1.44));
      break;
    case 5:
      mark.addRect(QRectF(c.x() - m, c.y() - m * 0.32, m * 2, m * 0.64));
      mark.addRect(QRectF(c.x() - m * 0.32, c.y() - m, m * 0.64, m * 2));
      mark.setFillRule(Qt::WindingFill);  // the arms overlap: keep the middle filled
      mark = mark.simplified();
      break;
    case 6:
      mark.moveTo(c.x(), c.y() - m * 1.1);
      mark.lineTo(c.x() + m * 0.82, c.y());
      mark.lineTo(c.x(), c.y() + m * 1.1);
      mark.lineTo(c.x() - m * 0.82, c.y());
      mark.closeSubpath();
      break;
    case 7:
      mark = starPath(c, m * 1.1, m * 0.48);
      break;
    default:
      break;
  }
  return mark;
}

// Lightness (Rec. 709 luma) of the bodies, about 32 apart: 3 blue 37, 5 purple 63, 1 red 95,
// 2 green 122, 7 orange 157, 6 cyan 199, 4 yellow 233. Ball 0 is white, ball 8 black.
const std::array<QColor, 9> kContrastBodies{{
    QColor(0xff, 0xff, 0xff),
    QColor(0xf0, 0x38, 0x30),
    QColor(0x10, 0xa0, 0x40),
    QColor(0x10, 0x20, 0x90),
    QColor(0xff, 0xf4, 0x40),
    QColor(0x80, 0x20, 0xb0),
    QColor(0x60, 0xe0, 0xff),
    QColor(0xff, 0x90, 0x00),
    QColor(0x10, 0x10, 0x10),
}};

bool isLight(const QColor& c) {
  // The cut at 128 falls between green (122), which gets white ink, and orange (157), which gets
  // black.
  return 0.2126 * c.red() + 0.7152 * c.green() + 0.0722 * c.blue() >= 128;
}

void paintContrastBall(QPainter& p, int index, QPointF c, qreal r) {
  // The index must be 0 to 8, as the array access is not checked.
  const QColor body = kContrastBodies[index];
  const QColor ink = isLight(body) ? QColor(Qt::black) : QColor(Qt::white);
  p.setPen(QPen(ink, r * 0.12));
  p.setBrush(body);
  // The outline straddles the ellipse's edge, so half its width lies outside: 0.94 r + 0.06 r ends
  // exactly at r.
  p.drawEllipse(c, r * 0.94, r * 0.94);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  if (index == 0) {
    drawText(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), QStringLiteral("?"),
             palette::comic(r * 1.5), ink);
  } else if (index == 8) {
    p.setPen(QPen(ink, r * 0.14));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.6, r * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(starPath(c, r * 0.4, r * 0.14, 4));
  } else {
    p.drawPath(markPath(index, c, r * 0.5));
  }
}

// Soft tints of the built-in hues; the marks are drawn in a deeper shade of each.
const std::array<QColor, 9> kPastelBodies{{
    QColor(0xee, 0xe8, 0xfa),
    QColor(0xf4, 0x8f, 0xa0),
    QColor(0x9a, 0xdc, 0x9e),
    QColor(0x8a, 0xae, 0xf0),
    QColor(0xfa, 0xe8, 0x8c),
    QColor(0xc6, 0x9c, 0xe8),
    QColor(0x94, 0xe2, 0xec),
    QColor(0xfb, 0xbc, 0x84),
    QColor(0x4a, 0x46, 0x58),
}};

void paintPastelBall(QPainter& p, int index, QPointF c, qreal r) {
  const QColor base = kPastelBodies[index];
  p.setPen(Qt::NoPen);
  // Matte: a broad, gentle light from the upper left and a soft edge.
  QRadialGradient light(c, r, QPointF(c.x() - r * 0.4, c.y() - r * 0.45));
  light.setColorAt(0.0, mix(base, Qt::white, 0.55));
  light.setColorAt(0.6, base);
  light.setColorAt(1.0, base.darker(125));
  p.setBrush(light);
  p.drawEllipse(c, r, r);
  p.setPen(QPen(withAlpha(base.darker(170), 170), r * 0.06));
  p.setBrush(Qt::NoBrush);
  // Again the rim ends at r: 0.97 r plus half of the 0.06 r pen.
  p.drawEllipse(c, r * 0.97, r * 0.97);
  p.setPen(Qt::NoPen);
  if (index == 0) {
    drawText(p, QRectF(c.x() - r, c.y() - r * 0.95, 2 * r, 2 * r), QStringLiteral("?"),
             palette::comic(r * 1.2), QColor(0x9a, 0x86, 0xc8));
  } else if (index == 8) {
    // The joker: a ring of all the pastel colours.
    QConicalGradient ring(c, 90);
    // The seven colours sit at sevenths of a turn: 0, 1/7 and so on up to 6/7. Repeating colour 1
    // at 1.0 closes the circle; without it a hard seam would show at twelve o'clock, where the
    // gradient starts.
    for (int i = 1; i <= 7; ++i) ring.setColorAt((i - 1) / 7.0, kPastelBodies[i]);
    ring.setColorAt(1.0, kPastelBodies[1]);
    p.setPen(QPen(QBrush(ring), r * 0.2));
    p.drawEllipse(c, r * 0.56, r * 0.56);
    p.setPen(Qt::NoPen);
  } else {
    p.setBrush(withAlpha(base.darker(165), 200));
    p.drawPath(markPath(index, c, r * 0.36));
  }
  // A small soft highlight.
  QRadialGradient gleam(QPointF(c.x() - r * 0.42, c.y() - r * 0.48), r * 0.3);
  gleam.setColorAt(0, QColor(255, 255, 255, 200));
  gleam.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(gleam);
  p.drawEllipse(QPointF(c.x() - r * 0.42, c.y() - r * 0.48), r * 0.3, r * 0.3);
}

template <typename PaintBall>
QImage drawSetStrip(PaintBall paintBall) {
  // ARGB32 is not premultiplied, so the loop below can treat each pixel as a plain QRgb. Nine
  // cells of 45 make the strip 405 x 45.
  QImage strip(kBallFrame * kBallFrames, kBallFrame, QImage::Format_ARGB32);
  strip.fill(Qt::transparent);
  {
    // The inner scope ends the painter before the pixels are edited directly.
    QPainter p(&strip);
    for (int i = 0; i < kBallFrames; ++i) {
      const QImage ball = supersampled(QSize(kBallFrame, kBallFrame), 4, [&](QPainter& q) {
        paintBall(q, i, QPointF(kBallFrame / 2.0, kBallFrame / 2.0), kBallFrame * 0.45);
      });
      p.drawImage(i * kBallFrame, 0, ball);
    }
  }
  // The empty pixels carry the key colour, so every cell's top-left pixel names it.
  for (int y = 0; y < strip.height(); ++y) {
    // The ball's radius is 45 * 0.45 = 20.25, while a cell's corner lies about 31 pixels from its
    // centre, so the corners stay empty and take the key. Pixels with even slight alpha, such as
    // the smoothed rim, are left as they are.
    auto* px = reinterpret_cast<QRgb*>(strip.scanLine(y));
    for (int x = 0; x < strip.width(); ++x)
      if (qAlpha(px[x]) == 0) px[x] = kStripKey;
  }
  return strip;
}

}  // namespace

std::vector<BallSetFile> drawBallSets() {
  return {{QStringLiteral("Kontrast.png"), drawSetStrip(paintContrastBall)},
          {QStringLiteral("Pastele.png"), drawSetStrip(paintPastelBall)}};
}

}  // namespace orbelia::lookgen
