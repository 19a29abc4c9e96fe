// Checks the generated look as the game will load it: from the compiled resources.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "assets/builtin_backgrounds.h"
#include "assets/builtin_look.h"
#include "assets/gen/layout.h"
#include "skins/window_tables.h"

namespace {

using orbelia::look::Glyph;
namespace look = orbelia::look;
namespace lookgen = orbelia::lookgen;

// Registers the compiled resources before the path is opened. A picture that can't be read stays
// null through the conversion, so callers check isNull(). The shared ARGB32 format gives plain,
// not premultiplied, channels and makes raw bytes comparable between pictures.
QImage loadPicture(QStringView name) {
  look::initBuiltinLook();
  QImage picture(look::picturePath(name));
  return picture.convertToFormat(QImage::Format_ARGB32);
}

// How far apart two pictures of one size look: the mean difference of their premultiplied
// channels, 0 (the same) to 255.
double MeanDifference(const QImage& a, const QImage& b) {
  // Premultiplying removes the colour hidden under transparent pixels: transparent red and
  // transparent blue both become 0 and count as equal.
  const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  double sum = 0;
  for (int y = 0; y < pa.height(); ++y) {
    for (int x = 0; x < pa.width(); ++x) {
      const QRgb p = pa.pixel(x, y), q = pb.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
    }
  }
  // Four channels per pixel: opaque white against full transparency adds 1020 per pixel, so 255,
  // while opaque white against opaque black shares its alpha and gives only 191.25.
  return sum / (4.0 * pa.width() * pa.height());
}
// The least difference between a button's enabled and disabled pictures that a player sees
// without looking twice.
constexpr double kAtAGlance = 12;

TEST(BuiltinLookPaths, FollowTheResourceAndSkinNaming) {
  EXPECT_EQ(look::picturePath(u"ImageQuad"), ":/look/ImageQuad.png");
  EXPECT_EQ(look::soundPath(u"SoundPik"), ":/look/SoundPik.wav");
  // glyphName gives the bare resource name; glyphPath on the next line expects the same joining
  // wrapped in folder and extension.
  EXPECT_EQ(look::glyphName(u"BtnClose", Glyph::Disable), "BtnClose_GlyphDisable");
  EXPECT_EQ(look::glyphPath(u"Bonus2", Glyph::Over), ":/look/Bonus2_GlyphOver.png");
}

struct Expected {
  QStringView name;
  int width, height;
};

TEST(BuiltinLookPictures, HaveTheirSizes) {
  const Expected pictures[] = {
      {look::kMainBackground, 1024, 768},
      {look::kPlayerBackground, 1024, 768},
      {look::kSettingsBackground, 1024, 768},
      {look::kAboutBackground, 430, 250},
      {look::kBallStrip, 405, 45},
      {look::kCellTile, 58, 59},
      {look::kBlast, 52, 52},
      {look::kDefaultPhoto, 81, 81},
      {look::kAppIcon, 128, 128},
  };
  for (const Expected& e : pictures) {
    const QImage picture = loadPicture(e.name);
    // A missing picture ends the test here, while a wrong size is only recorded and the loop goes
    // on to the next name.
    ASSERT_FALSE(picture.isNull()) << e.name.toString().toStdString();
    EXPECT_EQ(picture.size(), QSize(e.width, e.height)) << e.name.toString().toStdString();
  }
}

// Every button of the window tables that names pictures has all four, at its size, and no two
// alike; the enabled picture tells itself from the disabled one at a glance.
TEST(BuiltinLookPictures, EveryButtonHasFourStatesAtItsSize) {
  // Control sizes of the built-in layout; BonusBomba and Bonus8 have a small icon beside their
  // caption, so their pictures are square; Bonus1's is a bar under its caption.
  const std::map<QString, QSize> sizes{
      {"BtnClose", {33, 35}},         {"BtnFullscreen", {36, 35}}, {"BtnHide", {34, 35}},
      {"BtnHide2", {268, 111}},       {"BtnRestart", {140, 90}},   {"BtnSetting", {182, 49}},
      {"BtnUserChange", {140, 100}},  {"BtnLevel1", {30, 30}},     {"BtnLevel2", {30, 30}},
      {"BtnLevel3", {30, 30}},        {"BtnListOnline", {62, 24}}, {"BtnListALL", {62, 24}},
      {"BtnListOne", {62, 24}},       {"BonusBomba", {19, 19}},    {"Bonus2", {152, 16}},
      {"Bonus3", {152, 15}},          {"Bonus9", {152, 16}},       {"Bonus7", {152, 20}},
      {"Bonus5", {86, 16}},           {"Bonus4", {152, 15}},       {"Bonus6", {152, 15}},
      {"Bonus8", {17, 17}},           {"SuperBonus", {152, 16}},   {"Bonus1", {44, 4}},
      {"BtnHelp", {30, 30}},          {"BtnUser", {260, 50}},      {"BtnUser5", {260, 50}},
      {"BtnULevel1", {20, 20}},       {"BtnULevel2", {20, 20}},    {"BtnULevel3", {20, 20}},
      {"BtnUPlay", {180, 130}},       {"BtnUSetting", {180, 130}}, {"BtnSSound", {118, 130}},
      {"BtnSGrafikError", {274, 63}}, {"BtnSInfo", {264, 32}},     {"BtnSHide", {250, 130}},
      {"BtnSSave", {178, 130}},       {"BtnSendScore", {230, 48}}, {"BtnSClearScore", {181, 25}},
  };
  // A set, because controls in several windows may share one picture name and must be counted
  // once. Controls that name no pictures are left out.
  std::set<QString> named;
  for (const orbelia::skin::WindowTable* window : orbelia::skin::BuiltinWindowTables())
    for (const orbelia::skin::ControlSpec& c : window->controls)
      if (c.pictures) named.insert(QString::fromLatin1(c.pictures));
  // Together with the lookup of each name below, equal counts make the two lists identical. A size
  // left here for a button no table names fails the test as surely as a button without a size.
  ASSERT_EQ(named.size(), sizes.size());
  for (const QString& control : named) {
    SCOPED_TRACE(control.toStdString());
    const auto expected = sizes.find(control);
    // Must stop the test, since expected->second is read for each state below.
    ASSERT_NE(expected, sizes.end());
    std::set<size_t> distinct;
    for (Glyph g : {Glyph::Up, Glyph::Down, Glyph::Over, Glyph::Disable}) {
      const QImage picture = loadPicture(look::glyphName(control, g));
      ASSERT_FALSE(picture.isNull()) << look::glyphName(control, g).toStdString();
      EXPECT_EQ(picture.size(), expected->second) << look::glyphName(control, g).toStdString();
      // The hash covers raw bytes. That works because loadPicture gives each state the same
      // format, and ARGB32 rows have no padding that could differ between equal pictures.
      distinct.insert(qHashBits(picture.constBits(), size_t(picture.sizeInBytes())));
    }
    // A state that looks like another would not tell the player anything.
    EXPECT_EQ(distinct.size(), 4u);
    const QImage up = loadPicture(look::glyphName(control, Glyph::Up));
    const QImage disabled = loadPicture(look::glyphName(control, Glyph::Disable));
    // Differing hashes could come from a single pixel, so this asks for a visible difference. Two
    // opaque pictures 16 apart in red, green and blue average 48 / 4 = 12 and just pass.
    EXPECT_GE(MeanDifference(up, disabled), kAtAGlance);
  }
}

// The bonus buttons are drawn opaque: their pictures must cover the whole control.
TEST(BuiltinLookPictures, BonusPillsAreOpaque) {
  for (QStringView control : {u"Bonus2", u"Bonus3", u"Bonus9", u"Bonus7", u"Bonus5", u"Bonus4",
                              u"Bonus6", u"SuperBonus"}) {
    // Only the disabled state is read here; opacity of the other three states is not measured by
    // this test.
    const QImage picture = loadPicture(look::glyphName(control, Glyph::Disable));
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        ASSERT_EQ(qAlpha(picture.pixel(x, y)), 255)
            << control.toString().toStdString() << " " << x << "," << y;
      }
    }
  }
}

// A background's resource name with the rectangles that must stay inside its outline.
struct Window {
  QStringView background;
  std::vector<lookgen::layout::Place> controls;
};

// Takes the rectangles from the window tables themselves, so a control moved in its table is
// checked at its new place with no change here.
std::vector<Window> windows() {
  using namespace lookgen::layout;
  using orbelia::skin::AboutWindowTable;
  using orbelia::skin::MainWindowTable;
  using orbelia::skin::PlayerWindowTable;
  using orbelia::skin::SettingsWindowTable;
  return {{look::kMainBackground, places(MainWindowTable())},
          {look::kPlayerBackground, places(PlayerWindowTable())},
          {look::kSettingsBackground, places(SettingsWindowTable())},
          {look::kAboutBackground, places(AboutWindowTable())}};
}

// The window is cut at alpha 200: every control must lie on pixels that stay, the picture's
// border must be cut away, and the outline must fade rather than step.
TEST(BuiltinLookBackgrounds, OutlineKeepsEveryControlAndIsSoft) {
  for (const Window& w : windows()) {
    const std::string name = w.background.toString().toStdString();
    const QImage bg = loadPicture(w.background);
    ASSERT_FALSE(bg.isNull()) << name;
    for (const auto& control : w.controls) {
      for (int y = control.rect.top(); y <= control.rect.bottom(); ++y) {
        for (int x = control.rect.left(); x <= control.rect.right(); ++x) {
          // Alpha 200 itself counts as kept, matching the soft count below, which takes 1 to 199.
          ASSERT_GE(qAlpha(bg.pixel(x, y)), 200)
              << name << " " << control.name << " at " << x << "," << y;
        }
      }
    }
    int soft = 0;
    for (int y = 0; y < bg.height(); ++y)
      for (int x = 0; x < bg.width(); ++x) {
        const int a = qAlpha(bg.pixel(x, y));
        if (x == 0 || y == 0 || x == bg.width() - 1 || y == bg.height() - 1) {
          ASSERT_EQ(a, 0) << name << " border at " << x << "," << y;
        }
        if (a > 0 && a < 200) ++soft;
      }
    // A hard cut has only alpha 0 and 255 and would count no soft pixels. The bar grows with the
    // picture: more than 1024 soft pixels for the main window, more than 430 for the about window.
    EXPECT_GT(soft, bg.width()) << name << ": the outline has no soft edge";
  }
}

// The board surface copies the background under the cells: it must be opaque and calm.
// The backgrounds the windows paint without decoding are their PNG pictures, pixel for pixel,
// and they are not copied to be shown; any other name is read from its PNG.
TEST(BuiltinLookBackgrounds, PaintReadyPixelsAreThePictures) {
  for (const QStringView name : look::kPaintReadyBackgrounds) {
    SCOPED_TRACE(name.toString().toStdString());
    const QImage ready = look::BuiltinBackground(name);
    const QImage png = QImage(look::picturePath(name), "PNG");
    ASSERT_EQ(ready.size(), png.size());
    EXPECT_EQ(ready.format(), QImage::Format_ARGB32_Premultiplied);
    // The PNG may decode to another format, and images of different formats do not compare equal,
    // so it is converted first.
    EXPECT_EQ(ready, png.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Compares addresses, not pixels: both calls must hand out the same memory. `ready` is still
    // alive here, so a fresh copy could not land on its address by chance.
    EXPECT_EQ(ready.constBits(), look::BuiltinBackground(name).constBits()) << "copied";
  }
  const QImage about = look::BuiltinBackground(look::kAboutBackground);
  EXPECT_EQ(about, QImage(look::picturePath(look::kAboutBackground), "PNG"));
  // Two null images compare equal, so without this line the check above would also pass when both
  // reads fail.
  EXPECT_FALSE(about.isNull());
  // The pictures the start reads first come as their PNG reads, without decoding it.
  for (const look::ReadyPicture& ready : look::kReadyPictures) {
    SCOPED_TRACE(ready.name.toString().toStdString());
    const QImage picture = look::readPicture(ready.name);
    const QImage png = look::readPictureAs(look::picturePath(ready.name), "png");
    // Guards the comparison below in the same way: two failed reads would otherwise match.
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(picture.format(), png.format());
    EXPECT_EQ(picture, png);
    EXPECT_EQ(picture.constBits(), look::readPicture(ready.name).constBits()) << "decoded";
  }
}

TEST(BuiltinLookBackgrounds, UnderTheBoardIsCalm) {
  const QImage bg = loadPicture(look::kMainBackground);
  // Covers x 231 to 730 and y 138 to 637, as QRect's right() and bottom() are the last pixels
  // inside.
  const QRect cells(227 + 4, 134 + 4, 500, 500);
  int worstStep = 0;
  for (int y = cells.top(); y <= cells.bottom(); ++y) {
    // Stops one short of right() because each pixel is compared with its right neighbour. Steps
    // from row to row are not measured.
    for (int x = cells.left(); x < cells.right(); ++x) {
      const QRgb a = bg.pixel(x, y), b = bg.pixel(x + 1, y);
      ASSERT_EQ(qAlpha(a), 255);
      // Keeps the largest change of any single channel: from (100, 100, 100) to (103, 99, 100)
      // counts as 3 and still passes.
      worstStep = std::max({worstStep, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                            std::abs(qBlue(a) - qBlue(b))});
    }
  }
  EXPECT_LE(worstStep, 3) << "an edge or a decoration under the board";
}

// Frames lie side by side, so frame 8 takes x 360 to 404, the end of the strip. Copying beyond the
// strip would give transparent pixels and no error, which is why the tests depend on its exact
// width.
QImage ballFrame(const QImage& strip, int index) {
  return strip.copy(index * 45, 0, 45, 45);
}

TEST(BuiltinLookBalls, FramesHaveABackgroundKeyUnusedByTheBall) {
  const QImage strip = loadPicture(look::kBallStrip);
  ASSERT_EQ(strip.size(), QSize(405, 45));
  for (int i = 0; i < 9; ++i) {
    const QImage frame = ballFrame(strip, i);
    const QRgb key = frame.pixel(0, 0);
    EXPECT_EQ(qAlpha(key), 0) << "frame " << i;
    int ballPixels = 0;
    for (int y = 0; y < 45; ++y)
      for (int x = 0; x < 45; ++x) {
        const QRgb c = frame.pixel(x, y);
        if (qAlpha(c) == 0) continue;
        ++ballPixels;
        // A lookup that ignores alpha must not punch holes into the ball either.
        ASSERT_NE(c & 0xffffff, key & 0xffffff) << "frame " << i << " at " << x << "," << y;
      }
    // A frame has 45 x 45 = 2025 pixels, so about half must belong to the ball, its translucent
    // edge included.
    EXPECT_GT(ballPixels, 1000) << "frame " << i;
  }
}

struct BallStats {
  double r = 0, g = 0, b = 0;  // mean colour
  double medianLuma = 0;
};

// Measures only nearly opaque pixels, so soft edges and shadows don't tint the result. The frame
// needs at least one such pixel: the means divide by their count and the median reads an element.
BallStats statsOf(const QImage& frame) {
  BallStats s;
  std::vector<double> lumas;
  for (int y = 0; y < 45; ++y) {
    for (int x = 0; x < 45; ++x) {
      const QRgb c = frame.pixel(x, y);
      if (qAlpha(c) < 250) continue;
      s.r += qRed(c), s.g += qGreen(c), s.b += qBlue(c);
      lumas.push_back(0.3 * qRed(c) + 0.59 * qGreen(c) + 0.11 * qBlue(c));
    }
  }
  const double n = double(lumas.size());
  s.r /= n, s.g /= n, s.b /= n;
  // Puts only the middle value in place, which is enough for a median; with an even count it is
  // the upper of the two middle ones. A small bright highlight hardly moves it, though it would
  // raise a mean.
  std::nth_element(lumas.begin(), lumas.begin() + lumas.size() / 2, lumas.end());
  s.medianLuma = lumas[lumas.size() / 2];
  return s;
}

TEST(BuiltinLookBalls, SevenColoursAreApartAndTheJokerIsBlack) {
  const QImage strip = loadPicture(look::kBallStrip);
  std::vector<BallStats> balls;
  // Frame 0 is left out, so balls[0] is ball 1; the messages below add 1 for that reason.
  for (int i = 1; i <= 7; ++i) balls.push_back(statsOf(ballFrame(strip, i)));
  for (size_t a = 0; a < balls.size(); ++a) {
    for (size_t b = a + 1; b < balls.size(); ++b) {
      const double d =
          std::hypot(balls[a].r - balls[b].r, balls[a].g - balls[b].g, balls[a].b - balls[b].b);
      // Straight-line distance between mean colours: differences of 40, 40 and 20 give exactly 60
      // and fail.
      EXPECT_GT(d, 60) << "balls " << a + 1 << " and " << b + 1 << " look alike";
    }
  }
  // Most of the joker is black; every colour ball is clearly lighter.
  const BallStats joker = statsOf(ballFrame(strip, 8));
  EXPECT_LT(joker.medianLuma, 40);
  for (size_t i = 0; i < balls.size(); ++i)
    EXPECT_GT(balls[i].medianLuma, joker.medianLuma + 25) << "ball " << i + 1;
}

TEST(BuiltinLookSprites, BlastSitsOnOlive) {
  const QImage blast = loadPicture(look::kBlast);
  // qRgb sets alpha to 255, so the corners must be opaque as well as olive.
  const QRgb olive = qRgb(128, 128, 0);
  for (QPoint corner : {QPoint(0, 0), QPoint(51, 0), QPoint(0, 51), QPoint(51, 51)})
    EXPECT_EQ(blast.pixel(corner), olive);
  EXPECT_NE(blast.pixel(26, 26), olive);
  int fire = 0;
  for (int y = 0; y < blast.height(); ++y)
    for (int x = 0; x < blast.width(); ++x) fire += blast.pixel(x, y) != olive;
  // Any pixel not exactly olive counts, blended edges too; more than 676 of the 2704 are needed.
  EXPECT_GT(fire, 52 * 52 / 4);
}

struct Wave {
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<qint16> samples;
};

// Walks the RIFF chunks rather than trusting fixed offsets.
bool parseWave(const QByteArray& bytes, Wave& out) {
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return false;
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  qsizetype at = 12;
  bool haveFormat = false, haveData = false;
  // Goes on while a whole chunk header, a 4-byte id and a 4-byte length, still fits.
  while (at + 8 <= bytes.size()) {
    const QByteArray id = bytes.mid(at, 4);
    const quint32 length = qFromLittleEndian<quint32>(data + at + 4);
    const qsizetype body = at + 8;
    // A chunk claiming more bytes than remain fails before its body is read, which keeps the reads
    // below inside the buffer.
    if (body + qsizetype(length) > bytes.size()) return false;
    // The bit depth, at offset 14, is the last field read, hence the minimum of 16 bytes.
    if (id == "fmt " && length >= 16) {
      out.format = qFromLittleEndian<quint16>(data + body);
      out.channels = qFromLittleEndian<quint16>(data + body + 2);
      out.rate = int(qFromLittleEndian<quint32>(data + body + 4));
      out.bits = qFromLittleEndian<quint16>(data + body + 14);
      haveFormat = true;
    } else if (id == "data") {
      // Reads 16-bit samples whatever depth the header gives; the test checks the depth
      // separately. An odd last byte is dropped: length 5 gives samples at 0 and 2.
      for (quint32 i = 0; i + 1 < length; i += 2)
        out.samples.push_back(qFromLittleEndian<qint16>(data + body + i));
      haveData = true;
    }
    // RIFF pads chunks to an even size without counting the pad byte, so a length of 5 advances 6.
    // Without this, the next header would be read one byte off.
    at = body + length + (length & 1);
  }
  return haveFormat && haveData;
}

TEST(BuiltinLookSounds, AreShortAudible16BitMonoPcmAndAllDifferent) {
  // Needed here because the sounds are opened directly, not through loadPicture.
  look::initBuiltinLook();
  std::set<QByteArray> seen;
  for (QStringView name : look::kSoundNames) {
    const std::string label = name.toString().toStdString();
    QFile file(look::soundPath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << label;
    const QByteArray bytes = file.readAll();
    Wave wave;
    ASSERT_TRUE(parseWave(bytes, wave)) << label;
    EXPECT_EQ(wave.format, 1) << label;
    EXPECT_EQ(wave.channels, 1) << label;
    EXPECT_EQ(wave.bits, 16) << label;
    EXPECT_TRUE(wave.rate == 22050 || wave.rate == 44100) << label;
    // Samples equal time steps only because the sound is mono: 4410 samples at 22050 last 0.2
    // seconds.
    const double seconds = double(wave.samples.size()) / wave.rate;
    EXPECT_GT(seconds, 0.02) << label;
    EXPECT_LE(seconds, 1.0) << label;
    int peak = 0;
    double energy = 0;
    // The sum of squares is kept as a double, since a few full-scale samples would already
    // overflow an int.
    for (qint16 s : wave.samples) peak = std::max(peak, std::abs(int(s))), energy += double(s) * s;
    EXPECT_GT(peak, 8000) << label;
    // The root mean square rejects a lone click that passes the peak check: one sample of 10000
    // among 4410 otherwise silent ones gives only about 151.
    EXPECT_GT(std::sqrt(energy / wave.samples.size()), 1000) << label;
    EXPECT_TRUE(seen.insert(bytes).second) << label << " duplicates another sound";
  }
}

}  // namespace
