#include "assets/gen/backgrounds.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "assets/gen/button_art.h"
#include "assets/gen/layout.h"
#include "assets/gen/paint_kit.h"
#include "assets/gen/palette.h"
#include "assets/gen/sprites.h"
#include "assets/gen/window_shape.h"

namespace orbelia::lookgen {

namespace {

using namespace palette;

// A tiny fixed-seed generator: the decorations come out the same on every build.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed) {}
  double unit() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 0xffffff) / double(0x1000000);
  }
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

 private:
  uint32_t state_;
};

bool touchesAny(const QRectF& r, const std::vector<QRectF>& keepClear) {
  for (const QRectF& k : keepClear)
    if (k.intersects(r)) return true;
  return false;
}

// Night sky: gradient, a halo, soft out-of-focus lights and a few stars, kept away from the
// rectangles that must stay calm.
void paintSky(QPainter& p, QSize size, uint32_t seed, const std::vector<QRectF>& keepClear) {
  const QRectF whole(QPointF(0, 0), QSizeF(size));
  QLinearGradient sky(0, 0, size.width() * 0.3, size.height());
  sky.setColorAt(0, kSkyTop);
  sky.setColorAt(1, kSkyBottom);
  p.fillRect(whole, sky);
  QRadialGradient glow(QPointF(size.width() * 0.45, size.height() * 0.4), size.width() * 0.6);
  glow.setColorAt(0, QColor(0x7a, 0x5c, 0xd6, 70));
  glow.setColorAt(1, QColor(0x7a, 0x5c, 0xd6, 0));
  p.fillRect(whole, glow);
  Dice dice(seed);
  const std::vector<QColor> tints{QColor(0xb0, 0x8c, 0xff), QColor(0x5c, 0xd0, 0xe6),
                                  QColor(0xff, 0x9c, 0xc8), QColor(0xff, 0xd0, 0x80)};
  p.setPen(Qt::NoPen);
  const int lights = size.width() * size.height() / 14000;
  for (int i = 0; i < lights; ++i) {
    const double r = dice.range(8, 46);
    const QPointF c(dice.range(0, size.width()), dice.range(0, size.height()));
    const QColor tint = tints[size_t(dice.unit() * tints.size()) % tints.size()];
    const int alpha = int(dice.range(16, 46));
    if (touchesAny(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), keepClear)) continue;
    QRadialGradient bokeh(c, r);
    bokeh.setColorAt(0, withAlpha(tint, alpha));
    bokeh.setColorAt(0.75, withAlpha(tint, alpha * 2 / 3));
    bokeh.setColorAt(1, withAlpha(tint, 0));
    p.setBrush(bokeh);
    p.drawEllipse(c, r, r);
  }
  const int stars = size.width() * size.height() / 6000;
  for (int i = 0; i < stars; ++i) {
    const QPointF c(dice.range(0, size.width()), dice.range(0, size.height()));
    const double r = dice.range(0.5, 1.4);
    const int alpha = int(dice.range(60, 200));
    if (touchesAny(QRectF(c.x() - 2, c.y() - 2, 4, 4), keepClear)) continue;
    p.setBrush(QColor(255, 250, 235, alpha));
    p.drawEllipse(c, r, r);
  }
}

// The game's name in gold letters with a dark outline and a soft drop shadow.
void paintLogo(QPainter& p, const QRectF& box, qreal pixelSize, int flags = Qt::AlignCenter) {
  const QFont font = comic(pixelSize);
  const QString name = QStringLiteral("Orbelia");
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QFontMetricsF fm(font);
  const QRectF text = fm.boundingRect(box, flags, name);
  QPainterPath path;
  path.addText(text.left(), text.top() + fm.ascent(), font, name);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawPath(path.translated(0, pixelSize * 0.06));
  p.strokePath(path, QPen(QColor(0x3a, 0x1c, 0x06), pixelSize * 0.1, Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
  QLinearGradient gold(0, text.top() + fm.descent(), 0, text.top() + fm.ascent());
  gold.setColorAt(0, QColor(0xff, 0xf6, 0xc8));
  gold.setColorAt(0.5, kGoldLight);
  gold.setColorAt(1, kGold);
  p.fillPath(path, gold);
  p.restore();
}

// The crest band at the top middle, behind a title.
void paintTitle(QPainter& p, const QString& title, qreal centreX, qreal top, qreal pixelSize) {
  const QRectF box(centreX - 260, top, 520, pixelSize * 1.35);
  drawOutlinedText(p, box, title, comic(pixelSize), kPanelText, QColor(20, 12, 50, 220),
                   pixelSize * 0.08);
}

void paintBoard(QPainter& p) {
  const QRectF inner(227, 134, 508, 508);  // the designed board; the widened margin is frame
  const QRectF outer = inner.adjusted(-12, -12, 12, 12);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // Shadow around the frame.
  for (int i = 6; i >= 1; --i) {
    p.setBrush(QColor(0, 0, 0, 16));
    p.drawRoundedRect(outer.adjusted(-i, -i + 2, i, i + 2), 18 + i, 18 + i);
  }
  QLinearGradient frame(outer.topLeft(), outer.bottomRight());
  frame.setColorAt(0, kGoldLight);
  frame.setColorAt(0.45, kGold);
  frame.setColorAt(1, kGoldDark);
  p.setBrush(frame);
  p.setPen(QPen(kGoldDark.darker(130), 1.5));
  p.drawRoundedRect(outer, 18, 18);
  // Bevel: a light line on the outer face, a dark groove before the surface.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 250, 220, 150), 1.2));
  p.drawRoundedRect(outer.adjusted(2, 2, -2, -2), 16, 16);
  QLinearGradient groove(outer.topLeft(), outer.bottomRight());
  groove.setColorAt(0, kGoldDark.darker(150));
  groove.setColorAt(1, kGoldLight);
  p.setPen(QPen(QBrush(groove), 2));
  p.drawRoundedRect(inner.adjusted(-2, -2, 2, 2), 8, 8);
  // The surface itself: calm, it is copied under the cells.
  QLinearGradient surface(inner.topLeft(), inner.bottomLeft());
  surface.setColorAt(0, kBoardTop);
  surface.setColorAt(1, kBoardBottom);
  p.setPen(Qt::NoPen);
  p.setBrush(surface);
  p.drawRoundedRect(inner, 6, 6);
  QLinearGradient topShade(inner.topLeft(), QPointF(inner.left(), inner.top() + 10));
  topShade.setColorAt(0, QColor(0, 0, 0, 110));
  topShade.setColorAt(1, QColor(0, 0, 0, 0));
  p.setBrush(topShade);
  p.drawRoundedRect(inner, 6, 6);
  p.restore();
}

// The right column: a flat panel that the opaque bonus buttons blend into.
void paintBonusPanel(QPainter& p, const LookWords& words) {
  const QRectF panel(796, 150, 206, 326);
  drawPanel(p, panel, 16, kBonusPanel);
  drawHeading(p, QRectF(796, 152, 206, 32), words.bonuses, 22);
  // Cream slots behind the two buttons whose black captions are drawn over the background.
  drawCreamPlate(p, QRectF(layout::kBonus1).adjusted(-2, -2, 2, 2), 11.5);
  drawCreamPlate(p, QRectF(918, 195, 32, 21), 10);
  const QRectF bombColour(layout::kImageBonusBomba);
  drawSocket(p, bombColour.center(), bombColour.width() / 2 + 1);
}

void paintLeftColumn(QPainter& p, const LookWords& words) {
  drawPanel(p, QRectF(12, 118, 198, 106), 16, withAlpha(QColor(0x1c, 0x16, 0x4c), 215));
  drawHeading(p, QRectF(12, 120, 198, 28), words.next, 19);
  for (const QRect& slot : layout::kPreview) drawSocket(p, QRectF(slot).center(), 25);

  drawPanel(p, QRectF(12, 236, 198, 102), 16, withAlpha(QColor(0x1c, 0x16, 0x4c), 215));
  drawHeading(p, QRectF(12, 238, 198, 28), words.score, 19);
  drawCreamPlate(p, QRectF(layout::kScore).adjusted(-12, -5, 12, 5), 14);

  drawPanel(p, QRectF(8, 350, 204, 316), 16, withAlpha(QColor(0x1c, 0x16, 0x4c), 215));
  drawHeading(p, QRectF(8, 352, 204, 28), words.bestScores, 17);
  drawCreamPlate(p, QRectF(11, 410, 198, 253), 9);

  // A tray for the three level buttons.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(withAlpha(QColor(0x10, 0x0c, 0x34), 170));
  p.setPen(QPen(withAlpha(kPanelEdge, 140), 1.2));
  p.drawRoundedRect(QRectF(50, 690, 116, 42), 21, 21);
  p.restore();
  drawHeading(p, QRectF(50, 667, 116, 22), words.level, 15);
}

QPainterPath roundedBox(qreal l, qreal t, qreal r, qreal b, qreal radius) {
  return roundedRect(QRectF(QPointF(l, t), QPointF(r, b)), radius);
}

// A tinted look recolours what was painted so far; the balls painted after it keep the colours
// of the real balls, so each mark stays paired with its colour.
void tintSoFar(QPainter& p, QImage& img, const Tint& tint) {
  if (!tint) return;
  p.end();
  img = tint(img);
  p.begin(&img);
  p.setRenderHint(QPainter::Antialiasing);
}

QImage finish(QImage picture, const QPainterPath& outline, int smoothing) {
  const WindowShape shape(picture.size(), outline, smoothing);
  shape.paintRim(picture);
  shape.cut(picture);
  return picture.convertToFormat(QImage::Format_ARGB32);
}

// Body, a crest for the title and a tab around the window buttons at the top right. The sides
// run close to the picture's edge: the new-game button reaches x 1019.
QPainterPath fullWindowOutline() {
  QPainterPath outline = roundedBox(2, 22, 1022, 763, 38);
  outline = outline.united(roundedBox(300, 4, 662, 60, 28));
  outline = outline.united(roundedBox(866, 5, 1022, 80, 22));
  return outline.simplified();
}

QImage drawMain(const LookWords& words, const Tint& tint) {
  QImage img = blankCanvas(layout::kWindowSize);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  paintSky(p, img.size(), 0x5eed01,
           {QRectF(200, 108, 564, 564), QRectF(4, 112, 214, 560), QRectF(790, 144, 218, 340)});
  paintBoard(p);
  paintLeftColumn(p, words);
  paintBonusPanel(p, words);
  // Top right: a tray behind the hide, full-screen and close buttons.
  p.setBrush(withAlpha(QColor(0x10, 0x0c, 0x34), 150));
  p.setPen(QPen(withAlpha(kPanelEdge, 120), 1.2));
  p.drawRoundedRect(QRectF(874, 11, 134, 45), 16, 16);
  // Title with a ball either side.
  paintLogo(p, QRectF(330, 6, 302, 86), 66);
  drawOutlinedText(p, QRectF(orbelia::look::kMottoPlace), words.motto, comic(20), kPanelText,
                   QColor(20, 12, 50, 220), 1.6);
  tintSoFar(p, img, tint);
  paintBall(p, 1, QPointF(322, 58), 17, true);
  paintBall(p, 6, QPointF(640, 58), 17, true);
  p.end();
  return finish(img, fullWindowOutline(), 16);
}

QImage drawPlayer(const LookWords& words, const Tint& tint) {
  QImage img = blankCanvas(layout::kWindowSize);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  paintSky(p, img.size(), 0x5eed02,
           {QRectF(250, 96, 760, 480), QRectF(70, 536, 200, 146), QRectF(814, 536, 200, 146)});
  paintTitle(p, words.choosePlayer, 481, 6, 44);
  const QColor panelFill = withAlpha(QColor(0x1c, 0x16, 0x4c), 215);
  drawPanel(p, QRectF(262, 234, 300, 334), 18, panelFill);
  drawHeading(p, QRectF(262, 238, 300, 32), words.players, 22);
  drawPanel(p, QRectF(572, 100, 420, 300), 18, panelFill);
  drawHeading(p, QRectF(592, 112, 220, 32), words.yourProfile, 22);
  // Photo frame.
  p.setBrush(QColor(0x10, 0x0c, 0x30));
  p.setPen(QPen(kGold, 4));
  p.drawRoundedRect(QRectF(821, 123, 91, 91), 8, 8);
  const QFont label = comic(19);
  const int right = Qt::AlignRight | Qt::AlignVCenter;
  drawOutlinedText(p, QRectF(580, 232, 120, 24), words.name, label, kPanelText,
                   QColor(20, 12, 50, 200), 1.4, right);
  drawOutlinedText(p, QRectF(560, 297, 141, 24), words.yearOfBirth, label, kPanelText,
                   QColor(20, 12, 50, 200), 1.4, right);
  drawOutlinedText(p, QRectF(580, 358, 120, 24), words.country, label, kPanelText,
                   QColor(20, 12, 50, 200), 1.4, right);
  drawOutlinedText(p, QRectF(600, 509, 120, 24), words.levelColon, label, kPanelText,
                   QColor(20, 12, 50, 200), 1.4, right);
  // A tray for the three level buttons, stacked Kids, Training, Normal from the top.
  p.setBrush(withAlpha(QColor(0x10, 0x0c, 0x34), 170));
  p.setPen(QPen(withAlpha(kPanelEdge, 140), 1.2));
  p.drawRoundedRect(QRectF(730, 482, 34, 78), 14, 14);
  p.setBrush(withAlpha(QColor(0x10, 0x0c, 0x34), 150));
  p.setPen(QPen(withAlpha(kPanelEdge, 120), 1.2));
  p.drawRoundedRect(QRectF(956, 11, 52, 45), 16, 16);
  // A gentle arc of the seven balls on the free left side.
  tintSoFar(p, img, tint);
  for (int i = 0; i < 7; ++i)
    paintBall(p, i + 1, QPointF(52 + i * 30, 206 - 34 * std::sin(M_PI * i / 6)), 14, true);
  p.end();
  return finish(img, fullWindowOutline(), 16);
}

QImage drawSettings(const LookWords& words, const Tint& tint) {
  QImage img = blankCanvas(layout::kWindowSize);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  paintSky(p, img.size(), 0x5eed03, {QRectF(18, 230, 500, 390)});
  paintTitle(p, words.settings, 481, 6, 44);
  const QColor panelFill = withAlpha(QColor(0x1c, 0x16, 0x4c), 215);
  drawPanel(p, QRectF(24, 236, 228, 114), 16, panelFill);
  drawHeading(p, QRectF(24, 240, 228, 28), words.ballSpeed, 19);
  drawText(p, QRectF(42, 334, 90, 14), words.slow, comic(13), kPanelText,
           Qt::AlignLeft | Qt::AlignVCenter);
  drawText(p, QRectF(142, 334, 90, 14), words.fast, comic(13), kPanelText,
           Qt::AlignRight | Qt::AlignVCenter);
  drawPanel(p, QRectF(262, 236, 250, 100), 16, panelFill);
  drawHeading(p, QRectF(262, 240, 250, 28), words.balls, 19);
  drawPanel(p, QRectF(24, 370, 228, 164), 16, panelFill);
  drawHeading(p, QRectF(24, 374, 228, 28), words.scores, 19);
  drawPanel(p, QRectF(262, 370, 250, 244), 16, panelFill);
  drawHeading(p, QRectF(262, 374, 250, 28), words.skin, 19);
  p.setBrush(QColor(0x10, 0x0c, 0x30));
  p.setPen(QPen(kGold, 3));
  p.drawRoundedRect(QRectF(287.5, 457.5, 212, 144), 6, 6);
  p.setBrush(withAlpha(QColor(0x10, 0x0c, 0x34), 150));
  p.setPen(QPen(withAlpha(kPanelEdge, 120), 1.2));
  p.drawRoundedRect(QRectF(956, 11, 52, 45), 16, 16);
  // A ring of balls as decoration on the free right side.
  tintSoFar(p, img, tint);
  for (int i = 0; i < 7; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 7;
    paintBall(p, i + 1, QPointF(790 + 110 * std::cos(a), 270 + 110 * std::sin(a)), 26, true);
  }
  paintBall(p, 0, QPointF(790, 270), 34, true);
  p.end();
  return finish(img, fullWindowOutline(), 16);
}

QImage drawAbout(const LookWords& words, const Tint& tint) {
  QImage img = blankCanvas(layout::kAboutSize);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  paintSky(p, img.size(), 0x5eed04, {QRectF(6, 186, 318, 60)});
  paintLogo(p, QRectF(24, 18, 300, 76), 60, Qt::AlignLeft | Qt::AlignVCenter);
  drawText(p, QRectF(28, 96, 330, 24), words.tagline, comic(18), kPanelText,
           Qt::AlignLeft | Qt::AlignVCenter);
  // The web link the mouse region lies over, underlined as far as its words reach.
  const QRectF link(10, 194, 309, 46);
  drawPanel(p, link, 16, withAlpha(QColor(0x10, 0x0c, 0x34), 200));
  icons::globe(p, QRectF(22, 201, 32, 32), kPanelText, Glyph::Up);
  const QRectF linkText(64, 194, 250, 44);
  drawText(p, linkText, words.visitSite, comic(21), kPanelText, Qt::AlignLeft | Qt::AlignVCenter);
  const qreal underline =
      std::min(QFontMetricsF(comic(21)).horizontalAdvance(words.visitSite), linkText.width());
  p.setPen(QPen(withAlpha(kPanelText, 170), 1.4));
  p.drawLine(QPointF(65, 229), QPointF(std::max(252.0, 65 + underline), 229));
  tintSoFar(p, img, tint);
  for (int i = 0; i < 3; ++i)
    paintBall(p, i * 3 + 1, QPointF(300 + i * 40, 150 - i * 14), 17, true);
  p.end();
  // Tighter corners at the bottom left, where the link plate reaches down to y 241.
  QPainterPath outline = roundedBox(1, 4, 429, 249, 26).united(roundedBox(1, 150, 340, 249, 10));
  return finish(img, outline.simplified(), 6);
}

}  // namespace

LookItems drawBackgrounds(const LookWords& words, const Tint& tint) {
  return {
      {orbelia::look::kMainBackground.toString(),
       drawMain(words, tint),
       {},
       "main window background: board frame, left column, bonus panel"},
      {orbelia::look::kPlayerBackground.toString(),
       drawPlayer(words, tint),
       {},
       "player window background"},
      {orbelia::look::kSettingsBackground.toString(),
       drawSettings(words, tint),
       {},
       "settings window background"},
      {orbelia::look::kAboutBackground.toString(),
       drawAbout(words, tint),
       {},
       "about window background with the web link plate"},
  };
}

}  // namespace orbelia::lookgen
