#include "assets/gen/backgrounds.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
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
using orbelia::skin::WindowTable;

// Where a control of `window` sits: the painted plates, slots and panels follow it.
QRectF placeOf(const WindowTable& window, const char* name) {
  return QRectF(layout::placeIn(window, name));
}

QRectF around(const WindowTable& window, std::initializer_list<const char*> names) {
  return layout::around(window, names);
}

// The band a panel's heading is written in, `inset` below the panel's top.
QRectF headingOf(const QRectF& panel, qreal inset, qreal height) {
  return QRectF(panel.left(), panel.top() + inset, panel.width(), height);
}

// The plate a window's buttons at the top right stand on.
void paintWindowButtonTray(QPainter& p, const QRectF& tray) {
  p.setBrush(withAlpha(QColor(0x10, 0x0c, 0x34), 150));
  p.setPen(QPen(withAlpha(kPanelEdge, 120), 1.2));
  p.drawRoundedRect(tray, 16, 16);
}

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

// `inner` is the board's frame in the table; the margin the game adds at start-up is frame.
void paintBoard(QPainter& p, const QRectF& inner) {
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

// The right column: a flat panel around the bonus buttons, which are opaque in its colour.
QRectF bonusPanel(const WindowTable& main) {
  return around(main, {"Bonus1", "BonusBomba", "Bonus2", "Bonus3", "Bonus9", "Bonus7", "Bonus5",
                       "Bonus4", "Bonus6", "Bonus8", "SuperBonus"})
      .adjusted(-13, -46, 40, 4);
}

void paintBonusPanel(QPainter& p, const LookWords& words, const WindowTable& main) {
  const QRectF panel = bonusPanel(main);
  drawPanel(p, panel, 16, kBonusPanel);
  drawHeading(p, headingOf(panel, 2, 32), words.bonuses, 22);
  // Cream slots behind the two buttons whose black captions are drawn over the background: the
  // random bonus's, and the bomb counter's right of the bomb.
  drawCreamPlate(p, placeOf(main, "Bonus1").adjusted(-2, -2, 2, 2), 11.5);
  drawCreamPlate(p, placeOf(main, "BonusBomba").adjusted(17, -1, 2, 1), 10);
  const QRectF bombColour = placeOf(main, "ImageBonusBomba");
  drawSocket(p, bombColour.center(), bombColour.width() / 2 + 1);
}

// The left column's three panels, each around the controls it holds.
QRectF nextPanel(const WindowTable& main) {
  return around(main, {"KNew1", "KNew2", "KNew3"}).adjusted(-20, -41, 19, 15);
}
QRectF scorePanel(const WindowTable& main) {
  return placeOf(main, "Punkty").adjusted(-36, -58, 34, 14);
}
QRectF bestScoresPanel(const WindowTable& main) {
  return around(main, {"BtnListOnline", "BtnListALL", "BtnListOne", "ImageScore", "LOnline"})
      .adjusted(-5, -34, 6, 8);
}

void paintLeftColumn(QPainter& p, const LookWords& words, const WindowTable& main) {
  const QColor panelFill = withAlpha(QColor(0x1c, 0x16, 0x4c), 215);
  const QRectF next = nextPanel(main);
  drawPanel(p, next, 16, panelFill);
  drawHeading(p, headingOf(next, 2, 28), words.next, 19);
  for (const char* slot : {"KNew1", "KNew2", "KNew3"})
    drawSocket(p, placeOf(main, slot).center(), 25);

  const QRectF score = scorePanel(main);
  drawPanel(p, score, 16, panelFill);
  drawHeading(p, headingOf(score, 2, 28), words.score, 19);
  drawCreamPlate(p, placeOf(main, "Punkty").adjusted(-12, -5, 12, 5), 14);

  const QRectF best = bestScoresPanel(main);
  drawPanel(p, best, 16, panelFill);
  drawHeading(p, headingOf(best, 2, 28), words.bestScores, 17);
  // The list and the online count below it are written on one plate.
  drawCreamPlate(p, around(main, {"ImageScore", "LOnline"}).adjusted(-2, -3, 3, 5), 9);

  // A tray for the three level buttons, its heading above it.
  const QRectF tray = around(main, {"BtnLevel1", "BtnLevel2", "BtnLevel3"}).adjusted(-8, -6, 8, 6);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(withAlpha(QColor(0x10, 0x0c, 0x34), 170));
  p.setPen(QPen(withAlpha(kPanelEdge, 140), 1.2));
  p.drawRoundedRect(tray, 21, 21);
  p.restore();
  drawHeading(p, QRectF(tray.left(), tray.top() - 23, tray.width(), 22), words.level, 15);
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

QImage drawMain(const WindowTable& main, const LookWords& words, const Tint& tint) {
  QImage img = blankCanvas(layout::windowSize(main));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF board = placeOf(main, "DXDraw");
  const QRectF leftColumn = nextPanel(main).united(scorePanel(main)).united(bestScoresPanel(main));
  paintSky(p, img.size(), 0x5eed01,
           {board.adjusted(-27, -26, 29, 30), leftColumn.adjusted(-4, -6, 6, 6),
            bonusPanel(main).adjusted(-6, -6, 6, 8)});
  paintBoard(p, board);
  paintLeftColumn(p, words, main);
  paintBonusPanel(p, words, main);
  paintWindowButtonTray(
      p, around(main, {"BtnHide", "BtnFullscreen", "BtnClose"}).adjusted(-7, -5, 6, 5));
  // The title, where the label that carries the game's name lies, with a ball either side.
  const QRectF logo = placeOf(main, "LGameName").adjusted(-50, -14, 52, 12);
  paintLogo(p, logo, 66);
  drawOutlinedText(p, QRectF(orbelia::look::kMottoPlace), words.motto, comic(20), kPanelText,
                   QColor(20, 12, 50, 220), 1.6);
  tintSoFar(p, img, tint);
  paintBall(p, 1, QPointF(logo.left() - 8, logo.top() + 52), 17, true);
  paintBall(p, 6, QPointF(logo.right() + 8, logo.top() + 52), 17, true);
  p.end();
  return finish(img, fullWindowOutline(), 16);
}

// The window's title on the crest band at the top middle.
constexpr qreal kTitleCentreX = 481;

// A field's label, right-aligned, ending 10 pixels left of the field.
QRectF labelBefore(const QRectF& field, qreal width) {
  return QRectF(field.left() - 10 - width, field.top(), width, 24);
}

QImage drawPlayer(const LookWords& words, const Tint& tint) {
  const WindowTable& player = orbelia::skin::PlayerWindowTable();
  QImage img = blankCanvas(layout::windowSize(player));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF players =
      around(player, {"BtnUser1", "BtnUser2", "BtnUser3", "BtnUser4", "BtnUser5"})
          .adjusted(-20, -46, 20, 17);
  const QRectF profile = around(player, {"UserPhoto", "EUserName", "EUserYear", "ECountry"})
                             .adjusted(-138, -28, 32, 16);
  paintSky(p, img.size(), 0x5eed02,
           {players.united(profile).adjusted(-12, -4, 18, 8),
            placeOf(player, "BtnUSetting").adjusted(-9, -8, 11, 8),
            placeOf(player, "BtnUPlay").adjusted(-10, -8, 10, 8)});
  paintTitle(p, words.choosePlayer, kTitleCentreX, 6, 44);
  const QColor panelFill = withAlpha(QColor(0x1c, 0x16, 0x4c), 215);
  drawPanel(p, players, 18, panelFill);
  drawHeading(p, headingOf(players, 4, 32), words.players, 22);
  drawPanel(p, profile, 18, panelFill);
  drawHeading(p, QRectF(profile.left() + 20, profile.top() + 12, 220, 32), words.yourProfile, 22);
  // Photo frame.
  p.setBrush(QColor(0x10, 0x0c, 0x30));
  p.setPen(QPen(kGold, 4));
  p.drawRoundedRect(placeOf(player, "UserPhoto").adjusted(-5, -5, 5, 5), 8, 8);
  // A tray for the three level buttons, stacked Kids, Training, Normal from the top.
  const QRectF levels =
      around(player, {"BtnULevel1", "BtnULevel2", "BtnULevel3"}).adjusted(-7, -7, 7, 7);
  const QFont label = comic(19);
  const int right = Qt::AlignRight | Qt::AlignVCenter;
  drawOutlinedText(p, labelBefore(placeOf(player, "EUserName"), 120), words.name, label, kPanelText,
                   QColor(20, 12, 50, 200), 1.4, right);
  drawOutlinedText(p, labelBefore(placeOf(player, "EUserYear"), 141), words.yearOfBirth, label,
                   kPanelText, QColor(20, 12, 50, 200), 1.4, right);
  drawOutlinedText(p, labelBefore(placeOf(player, "ECountry"), 120), words.country, label,
                   kPanelText, QColor(20, 12, 50, 200), 1.4, right);
  drawOutlinedText(p, QRectF(levels.left() - 130, levels.center().y() - 12, 120, 24),
                   words.levelColon, label, kPanelText, QColor(20, 12, 50, 200), 1.4, right);
  p.setBrush(withAlpha(QColor(0x10, 0x0c, 0x34), 170));
  p.setPen(QPen(withAlpha(kPanelEdge, 140), 1.2));
  p.drawRoundedRect(levels, 14, 14);
  paintWindowButtonTray(p, placeOf(player, "BtnUClose").adjusted(-13, -5, 6, 5));
  // A gentle arc of the seven balls on the free left side.
  tintSoFar(p, img, tint);
  for (int i = 0; i < 7; ++i)
    paintBall(p, i + 1, QPointF(52 + i * 30, 206 - 34 * std::sin(M_PI * i / 6)), 14, true);
  p.end();
  return finish(img, fullWindowOutline(), 16);
}

QImage drawSettings(const LookWords& words, const Tint& tint) {
  const WindowTable& settings = orbelia::skin::SettingsWindowTable();
  QImage img = blankCanvas(layout::windowSize(settings));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF slider = placeOf(settings, "SliderBallSpeed");
  const QRectF speed = slider.adjusted(-18, -48, 20, 15);
  const QRectF balls = placeOf(settings, "BallsList").adjusted(-10, -59, 35, 16);
  const QRectF scores = around(settings, {"BtnSClearScore7", "BtnSClearScore5", "BtnSClearScore3",
                                          "BtnSClearScoreALL"})
                            .adjusted(-24, -37, 23, 5);
  const QRectF skin = around(settings, {"SkinList", "SkinScreenShot"}).adjusted(-29, -39, 16, 16);
  paintSky(p, img.size(), 0x5eed03,
           {speed.united(balls).united(scores).united(skin).adjusted(-6, -6, 6, 6)});
  paintTitle(p, words.settings, kTitleCentreX, 6, 44);
  const QColor panelFill = withAlpha(QColor(0x1c, 0x16, 0x4c), 215);
  drawPanel(p, speed, 16, panelFill);
  drawHeading(p, headingOf(speed, 4, 28), words.ballSpeed, 19);
  // The slider's ends, named under its track.
  drawText(p, QRectF(slider.left(), slider.bottom() - 1, 90, 14), words.slow, comic(13), kPanelText,
           Qt::AlignLeft | Qt::AlignVCenter);
  drawText(p, QRectF(slider.right() - 90, slider.bottom() - 1, 90, 14), words.fast, comic(13),
           kPanelText, Qt::AlignRight | Qt::AlignVCenter);
  drawPanel(p, balls, 16, panelFill);
  drawHeading(p, headingOf(balls, 4, 28), words.balls, 19);
  drawPanel(p, scores, 16, panelFill);
  drawHeading(p, headingOf(scores, 4, 28), words.scores, 19);
  drawPanel(p, skin, 16, panelFill);
  drawHeading(p, headingOf(skin, 4, 28), words.skin, 19);
  p.setBrush(QColor(0x10, 0x0c, 0x30));
  p.setPen(QPen(kGold, 3));
  p.drawRoundedRect(placeOf(settings, "SkinScreenShot").adjusted(-3.5, -3.5, 3.5, 3.5), 6, 6);
  paintWindowButtonTray(p, placeOf(settings, "BtnSClose").adjusted(-13, -5, 6, 5));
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
  const WindowTable& about = orbelia::skin::AboutWindowTable();
  QImage img = blankCanvas(layout::windowSize(about));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The web link's plate, just inside the mouse region that lies over it.
  const QRectF link = placeOf(about, "VtProMouseRegion1").adjusted(2, 2, -2, -2);
  paintSky(p, img.size(), 0x5eed04, {link.adjusted(-4, -8, 5, 6)});
  const QRectF logo(24, 18, 300, 76);
  const QRectF tagline(28, 96, 330, 24);
  paintLogo(p, logo, 60, Qt::AlignLeft | Qt::AlignVCenter);
  drawText(p, tagline, words.tagline, comic(18), kPanelText, Qt::AlignLeft | Qt::AlignVCenter);
  // A globe and the link's words, underlined as far as the words reach.
  drawPanel(p, link, 16, withAlpha(QColor(0x10, 0x0c, 0x34), 200));
  icons::globe(p, QRectF(link.left() + 12, link.top() + 7, 32, 32), kPanelText, Glyph::Up);
  const QRectF linkText(link.left() + 54, link.top(), 250, 44);
  drawText(p, linkText, words.visitSite, comic(21), kPanelText, Qt::AlignLeft | Qt::AlignVCenter);
  const qreal underline =
      std::min(QFontMetricsF(comic(21)).horizontalAdvance(words.visitSite), linkText.width());
  const QPointF underlineStart(linkText.left() + 1, link.top() + 35);
  p.setPen(QPen(withAlpha(kPanelText, 170), 1.4));
  p.drawLine(underlineStart, underlineStart + QPointF(std::max(187.0, underline), 0));
  tintSoFar(p, img, tint);
  for (int i = 0; i < 3; ++i)
    paintBall(p, i * 3 + 1, QPointF(300 + i * 40, 150 - i * 14), 17, true);
  p.end();
  // Tighter corners at the bottom left, where the link plate reaches down to y 241.
  QPainterPath outline = roundedBox(1, 4, 429, 249, 26).united(roundedBox(1, 150, 340, 249, 10));
  return finish(img, outline.simplified(), 6);
}

}  // namespace

QImage drawMainBackground(const orbelia::skin::WindowTable& main, const LookWords& words) {
  return drawMain(main, words, {});
}

LookItems drawBackgrounds(const LookWords& words, const Tint& tint) {
  return {
      {orbelia::look::kMainBackground.toString(),
       drawMain(orbelia::skin::MainWindowTable(), words, tint),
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
