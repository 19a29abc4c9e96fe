/*
 * Paints the look's small pictures in code and returns them as named items for the tool that saves
 * them. One table of ball colours drives every ball: paintBall lays down the glossy body, then a
 * mark chosen by index, then the highlight. drawBall wraps that in a supersampled square picture,
 * the strip is a row of such pictures, and the application icon calls paintBall directly on its
 * own canvas. The tile, blast and photo are independent drawings. Strip and blast end with a pass
 * over their pixels, because both carry a key colour where nothing is painted.
 */
#include "assets/gen/sprites.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <array>

#include "assets/gen/paint_kit.h"
#include "assets/gen/palette.h"

namespace orbelia::lookgen {

namespace {

// Hue and lightness both differ, and each ball carries its own mark, so the colours stay apart
// for colour-blind players too.
struct BallLook {
  QColor base;
  bool lightBody;  // a light ball gets a dark mark
};

// The position in this table is the ball's index everywhere: the strip frame, the case in drawMark
// and the special branches of paintBall. Reordering entries means changing all of them together.
const std::array<BallLook, 9> kBalls{{
    {QColor(0xd8, 0xdc, 0xf0), true},   // 0 special: pearl
    {QColor(0xd6, 0x14, 0x3c), false},  // 1 red: dot
    {QColor(0x2e, 0xa8, 0x3c), false},  // 2 green: ring
    {QColor(0x1f, 0x4f, 0xd8), false},  // 3 blue: triangle
    {QColor(0xff, 0xe4, 0x30), true},   // 4 yellow: square
    {QColor(0x9c, 0x2a, 0xc8), false},  // 5 purple: cross
    {QColor(0x38, 0xd8, 0xf0), true},   // 6 cyan: diamond
    {QColor(0xff, 0x78, 0x00), true},   // 7 orange: star
    {QColor(0x1c, 0x1a, 0x22), false},  // 8 black joker
}};

// Draws only for indexes 1 to 7; any other index returns before the painter is touched.
void drawMark(QPainter& p, int index, QPointF c, qreal r) {
  const BallLook& look = kBalls[index];
  // darker(260) divides the brightness by 2.6 and keeps the hue, so yellow's 255 drops to about 98
  // and its mark is a dark yellow rather than black.
  const QColor ink = look.lightBody ? look.base.darker(260) : QColor(255, 255, 255, 235);
  const QColor edge =
      look.lightBody ? withAlpha(Qt::white, 120) : withAlpha(look.base.darker(300), 140);
  const qreal m = r * 0.36;  // mark half-size
  QPainterPath mark;
  switch (index) {
    case 1:
      mark.addEllipse(c, m * 0.62, m * 0.62);
      break;
    case 2: {
      mark.addEllipse(c, m * 0.95, m * 0.95);
      QPainterPath hole;
      hole.addEllipse(c, m * 0.55, m * 0.55);
      // Cutting the hole out of the path leaves a band 0.4 m wide through which the ball's own
      // shading shows.
      mark = mark.subtracted(hole);
      break;
    }
    case 3:
      mark.moveTo(c.x(), c.y() - m * 1.0);
      mark.lineTo(c.x() + m * 0.95, c.y() + m * 0.72);
      mark.lineTo(c.x() - m * 0.95, c.y() + m * 0.72);
      mark.closeSubpath();
      break;
    case 4:
      mark.addRect(QRectF(c.x() - m * 0.7, c.y() - m * 0.7, m * 1.4, m * 1.4));
      break;
    case 5:
      mark.addRect(QRectF(c.x() - m * 0.95, c.y() - m * 0.3, m * 1.9, m * 0.6));
      mark.addRect(QRectF(c.x() - m * 0.3, c.y() - m * 0.95, m * 0.6, m * 1.9));
      mark.setFillRule(Qt::WindingFill);  // the arms overlap: keep the middle filled
      // Merging the bars drops the edges inside the cross, which the outline pen would otherwise
      // stroke across its middle.
      mark = mark.simplified();
      break;
    case 6:
      mark.moveTo(c.x(), c.y() - m * 1.05);
      mark.lineTo(c.x() + m * 0.8, c.y());
      mark.lineTo(c.x(), c.y() + m * 1.05);
      mark.lineTo(c.x() - m * 0.8, c.y());
      mark.closeSubpath();
      break;
    case 7:
      mark = starPath(c, m * 1.05, m * 0.45);
      break;
    default:
      return;
  }
  p.save();
  p.setPen(QPen(edge, r * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(ink);
  p.drawPath(mark);
  p.restore();
}

void drawHighlight(QPainter& p, QPointF c, qreal r) {
  p.save();
  p.setPen(Qt::NoPen);
  // Moving the origin to the centre of the gloss makes the rotation tilt the ellipse in place, and
  // lets the gradient be given in the ellipse's own coordinates.
  p.translate(c.x() - r * 0.3, c.y() - r * 0.5);
  p.rotate(-25);
  // The fade ends at 0.3 r, just past the ellipse's lower edge at 0.28 r, so the gloss melts into
  // the ball without a visible rim.
  QLinearGradient gloss(0, -r * 0.28, 0, r * 0.3);
  gloss.setColorAt(0, QColor(255, 255, 255, 230));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(gloss);
  p.drawEllipse(QPointF(0, 0), r * 0.46, r * 0.28);
  p.restore();
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 240));
  p.drawEllipse(QPointF(c.x() - r * 0.46, c.y() - r * 0.52), r * 0.085, r * 0.085);
  p.restore();
}

}  // namespace

// The index must be 0 to 8, as the table lookup here is unchecked. The highlight goes last so that
// the mark seems to lie under the gloss. Balls 0 and 8 leave the painter's pen and brush changed,
// so a caller that paints on must set its own.
void paintBall(QPainter& p, int index, QPointF c, qreal r, bool withShadow) {
  const BallLook& look = kBalls[index];
  drawGlossyBall(p, c, r, look.base, withShadow);
  if (index == 0) {
    // Special: a pearl with a golden question mark.
    QRadialGradient sheen(QPointF(c.x() + r * 0.3, c.y() + r * 0.3), r);
    sheen.setColorAt(0, QColor(255, 200, 240, 90));
    sheen.setColorAt(1, QColor(160, 220, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawEllipse(c, r * 0.95, r * 0.95);
    QFont f = palette::comic(r * 1.25);
    drawOutlinedText(p, QRectF(c.x() - r, c.y() - r * 0.95, 2 * r, 2 * r), QStringLiteral("?"), f,
                     palette::kGold, palette::kGoldDark, r * 0.06);
  } else if (index == 8) {
    // Joker: black with a rainbow band, clearly unlike any colour ball.
    QConicalGradient rainbow(c, 90);
    // The first and last hues are equal, so the conical gradient closes without a seam where it
    // starts, at the top.
    const std::array<QColor, 7> hues{QColor(0xff, 0x40, 0x40), QColor(0xff, 0xb0, 0x20),
                                     QColor(0xff, 0xf0, 0x40), QColor(0x40, 0xe0, 0x60),
                                     QColor(0x40, 0xb0, 0xff), QColor(0xc0, 0x60, 0xff),
                                     QColor(0xff, 0x40, 0x40)};
    for (size_t i = 0; i < hues.size(); ++i)
      rainbow.setColorAt(qreal(i) / (hues.size() - 1), hues[i]);
    // The pen straddles the circle, so the band covers about 0.495 r to 0.665 r and stays clear of
    // the star, whose tips reach 0.3 r.
    p.setPen(QPen(QBrush(rainbow), r * 0.17));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.58, r * 0.58);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawPath(starPath(c, r * 0.3, r * 0.11, 4));
  } else {
    drawMark(p, index, c, r);
  }
  drawHighlight(p, c, r);
}

namespace {

QImage drawStrip() {
  QImage strip(kBallFrame * kBallFrames, kBallFrame, QImage::Format_ARGB32);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  // Relies on kBallFrames being no larger than the ball table.
  for (int i = 0; i < kBallFrames; ++i) p.drawImage(i * kBallFrame, 0, drawBall(i, kBallFrame));
  // Painting must be finished before the pixels are rewritten directly below.
  p.end();
  // Give every fully transparent pixel the key colour (kept because the format is not
  // premultiplied).
  for (int y = 0; y < strip.height(); ++y) {
    auto* px = reinterpret_cast<QRgb*>(strip.scanLine(y));
    for (int x = 0; x < strip.width(); ++x)
      if (qAlpha(px[x]) == 0) px[x] = kStripKey;
  }
  return strip;
}

// The empty cell: a soft rounded well, opaque, leaving a 2-pixel seam to the next tile.
QImage drawCellTile() {
  return supersampled(QSize(58, 59), 4, [](QPainter& p) {
    // The well runs from 3 to 57 both ways, which leaves 3 pixels unpainted at the left and top, 1
    // at the right and 2 at the bottom.
    const QRectF well(3, 3, 54, 54);
    QLinearGradient fill(well.topLeft(), well.bottomLeft());
    fill.setColorAt(0, QColor(0x2c, 0x26, 0x72));
    fill.setColorAt(1, QColor(0x3a, 0x33, 0x8c));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(well, 9, 9);
    // Inner shadow along the top edge makes it read as a hollow.
    QLinearGradient shade(well.topLeft(), QPointF(well.left(), well.top() + 12));
    shade.setColorAt(0, QColor(8, 4, 30, 150));
    shade.setColorAt(1, QColor(8, 4, 30, 0));
    // Filling the whole well is fine: past 12 pixels the gradient stays at alpha 0, and the same
    // rounded shape keeps the shade inside the corners.
    p.setBrush(shade);
    p.drawRoundedRect(well, 9, 9);
    // Light catching the lower lip.
    p.setBrush(Qt::NoBrush);
    QLinearGradient lip(well.topLeft(), well.bottomLeft());
    lip.setColorAt(0, QColor(10, 6, 36, 200));
    lip.setColorAt(0.6, QColor(120, 110, 220, 60));
    lip.setColorAt(1, QColor(190, 180, 255, 150));
    p.setPen(QPen(QBrush(lip), 1.2));
    // The inset is half the pen's width, so the stroke's outer side meets the edge of the well.
    p.drawRoundedRect(well.adjusted(0.6, 0.6, -0.6, -0.6), 8.5, 8.5);
  });
}

// The blast: an orange starburst on olive, which the board treats as transparent. Edges are
// hard so no olive-tinted fringe shows.
QImage drawBlast() {
  const QSize size(52, 52);
  QImage soft = supersampled(size, 4, [](QPainter& p) {
    const QPointF c(26, 26);
    p.setPen(Qt::NoPen);
    QRadialGradient fire(c, 25);
    fire.setColorAt(0, QColor(255, 255, 220));
    fire.setColorAt(0.3, QColor(255, 220, 80));
    fire.setColorAt(0.7, QColor(255, 120, 20));
    fire.setColorAt(1, QColor(200, 30, 10));
    p.setBrush(fire);
    p.drawPath(starPath(c, 25, 12, 12));
    p.setBrush(QColor(255, 250, 210));
    p.drawPath(starPath(c, 12, 6, 8));
  });
  // This format has no alpha, so transparency has to be expressed as the olive colour.
  QImage blast(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      const QRgb s = soft.pixel(x, y);
      QRgb out = kOlive;
      // Coverage is cut at half: alpha 127 becomes olive, 128 becomes solid.
      if (qAlpha(s) >= 128) {
        // Treats the sample as premultiplied and divides the alpha back out, so a red stored as
        // 128 at alpha 128 returns to 255. Without this the cut edge would be dark.
        out = qUnpremultiply(s) | 0xff000000;
        // A painted pixel that happened to equal the key would vanish on the board, so it moves
        // one step away, to (129,129,0).
        if (out == kOlive) out = 0xff818100;
      }
      blast.setPixel(x, y, out);
    }
  return blast;
}

// Drawn on a 120-unit grid and scaled to the photo frame's 81 x 81.
QImage drawDefaultPhoto() {
  return supersampled(QSize(81, 81), 3, [](QPainter& p) {
    p.scale(81.0 / 120, 81.0 / 120);
    QLinearGradient sky(0, 0, 0, 120);
    sky.setColorAt(0, QColor(0x9e, 0xc8, 0xf5));
    sky.setColorAt(1, QColor(0x5d, 0x7f, 0xd6));
    p.fillRect(QRectF(0, 0, 120, 120), sky);
    p.setPen(Qt::NoPen);
    const QColor figure(0xf4, 0xf1, 0xff);
    QLinearGradient body(0, 70, 0, 120);
    body.setColorAt(0, figure);
    body.setColorAt(1, QColor(0xc9, 0xc2, 0xf0));
    p.setBrush(body);
    QPainterPath torso;
    // Starts one unit below the picture, so the shoulders run off its lower edge without a gap.
    torso.moveTo(14, 121);
    torso.cubicTo(16, 86, 36, 76, 60, 76);
    torso.cubicTo(84, 76, 104, 86, 106, 121);
    torso.closeSubpath();
    p.drawPath(torso);
    p.setBrush(figure);
    p.drawEllipse(QPointF(60, 48), 22, 25);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(52, 38), 8, 6);
  });
}

}  // namespace

// Unlike paintBall, this checks the index: outside 0 to 8 it throws std::out_of_range.
QColor ballColor(int index) {
  return kBalls.at(index).base;
}

QImage drawBall(int index, int size, bool withShadow) {
  return supersampled(QSize(size, size), 4, [&](QPainter& p) {
    // The ball sits slightly high to leave room for the shadow: at size 100 the radius is 44.5 and
    // the centre is at y 48, so 3.5 remain above and 7.5 below.
    const qreal r = size * 0.445;
    paintBall(p, index, QPointF(size / 2.0, size / 2.0 - size * 0.02), r, withShadow);
  });
}

QImage drawAppIcon(int size) {
  // Drawn on a 128-pixel grid and scaled, so every size shows the same picture sharply.
  return supersampled(QSize(size, size), 2, [size](QPainter& p) {
    p.scale(size / 128.0, size / 128.0);
    const QRectF plate(4, 4, 120, 120);
    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0, palette::kSkyTop.lighter(120));
    fill.setColorAt(1, palette::kSkyBottom);
    p.setBrush(fill);
    p.setPen(QPen(palette::kGold, 5));
    p.drawRoundedRect(plate.adjusted(2.5, 2.5, -2.5, -2.5), 26, 26);
    paintBall(p, 3, QPointF(40, 84), 22, true);
    paintBall(p, 2, QPointF(88, 84), 22, true);
    // Painted last because it overlaps the lower two: the centres are about 46.6 apart while the
    // radii add up to 48.
    paintBall(p, 1, QPointF(64, 44), 26, true);
  });
}

// Each item needs a non-null picture, since the tool takes an item without one for a sound. The
// name also becomes the file name, with .png added.
LookItems drawSprites() {
  LookItems items;
  items.push_back({orbelia::look::kBallStrip.toString(),
                   drawStrip(),
                   {},
                   "strip of nine balls: 0 special, 1..7 colours, 8 black joker"});
  items.push_back({orbelia::look::kCellTile.toString(),
                   drawCellTile(),
                   {},
                   "tile drawn under every board cell"});
  items.push_back({orbelia::look::kBlast.toString(),
                   drawBlast(),
                   {},
                   "blast sprite on olive (128,128,0), the board's transparent colour"});
  items.push_back({orbelia::look::kDefaultPhoto.toString(),
                   drawDefaultPhoto(),
                   {},
                   "default player photo, the size of the photo frame"});
  items.push_back({orbelia::look::kAppIcon.toString(), drawAppIcon(128), {}, "application icon"});
  return items;
}

}  // namespace orbelia::lookgen
