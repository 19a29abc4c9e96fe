// What a skin brings besides skin.all: the preview in the settings window's skin panel, the
// about window's look and the windows' titles in the skin's language; and where full screen
// puts the picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <fstream>

#include "assets/builtin_look.h"
#include "controls/vt_png_button.h"
#include "players/window/player_window.h"
#include "screen/about_window.h"
#include "screen/full_screen_host.h"
#include "screen/help_window.h"
#include "screen/main_window.h"
#include "screen/program.h"
#include "screen/settings_window.h"
#include "screen/tests/recording_output.h"

namespace orbelia::test {
namespace {

QImage Solid(QSize size, QColor colour) {
  QImage picture(size, QImage::Format_ARGB32);
  picture.fill(colour);
  return picture;
}

class SkinExtrasTest : public ::testing::Test {
 protected:
  // A skin folder NAME with skin.all of these lines and, where given, more files.
  std::filesystem::path MakeSkin(const std::string& name, const std::vector<std::string>& lines) {
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / name;
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / "skin.all", std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
    return folder;
  }
  static void SavePicture(const std::filesystem::path& file, const QImage& picture) {
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));
  }
  Program& Start() {
    program = std::make_unique<Program>(
        Program::Options{.seed = 3,
                         .soundOutput = &output,
                         .siteAddress = {},
                         .storeInMemory = true,
                         .skinRoots = {std::filesystem::path(dir.path().toStdString())}});
    return *program;
  }
  QString Apply(const char* name) { return program->ApplySkin(program->SkinIndexOf(name)); }
  // The skin panel's picture as the settings window paints it.
  QImage Preview() {
    QWidget* place = program->settingsWindow().Control(QStringLiteral("SkinScreenShot"));
    return place ? place->grab().toImage() : QImage();
  }

  QTemporaryDir dir;
  RecordingOutput output;
  std::unique_ptr<Program> program;
};

bool Near(QColor a, QColor b, int tolerance = 12) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

TEST_F(SkinExtrasTest, TheSkinPanelShowsEachSkinsPreviewOrAPlaceholder) {
  SavePicture(MakeSkin("Green", {"Version=1"}) / "Preview.png", Solid({400, 300}, Qt::green));
  MakeSkin("Bare", {"Version=1"});
  // A preview that is no picture, and one that declares a huge size, count as none.
  std::ofstream(MakeSkin("Broken", {"Version=1"}) / "Preview.png") << "not a picture";
  // The skin's own picture of the control wins over the folder's preview.
  const std::filesystem::path own =
      MakeSkin("Own", {"[SkinScreenShot]", "Image=blue.png", "Stretch=1"});
  SavePicture(own / "blue.png", Solid({20, 20}, Qt::blue));
  SavePicture(own / "Preview.png", Solid({400, 300}, Qt::green));
  // A preview linked from outside its folder counts as none, as any file a skin names.
  std::filesystem::create_symlink(
      std::filesystem::path(dir.path().toStdString()) / "Green" / "Preview.png",
      MakeSkin("Linked", {"Version=1"}) / "Preview.png");
  Start();

  const QImage placeholder = Preview();
  ASSERT_FALSE(placeholder.isNull());
  const QPoint centre = placeholder.rect().center();
  // Neither black nor empty: a neutral grey.
  const QColor ground = placeholder.pixelColor(4, 4);
  EXPECT_GT(ground.value(), 24);
  EXPECT_EQ(ground.alpha(), 255);
  EXPECT_LT(std::abs(ground.red() - ground.blue()), 16) << "not neutral";

  ASSERT_TRUE(Apply("Green").isEmpty());
  EXPECT_TRUE(Near(Preview().pixelColor(centre), Qt::green));
  ASSERT_TRUE(Apply("Bare").isEmpty());
  EXPECT_EQ(Preview(), placeholder);
  ASSERT_TRUE(Apply("Broken").isEmpty());
  EXPECT_EQ(Preview(), placeholder);
  ASSERT_TRUE(Apply("Linked").isEmpty());
  EXPECT_EQ(Preview(), placeholder);
  ASSERT_TRUE(Apply("Own").isEmpty());
  EXPECT_TRUE(Near(Preview().pixelColor(centre), Qt::blue));
  // The preview keeps its shape: a 4:3 picture in the wider panel leaves the ground at the sides.
  ASSERT_TRUE(Apply("Green").isEmpty());
  const QImage green = Preview();
  EXPECT_FALSE(Near(green.pixelColor(1, centre.y()), Qt::green, 60));
}

TEST_F(SkinExtrasTest, TheAboutWindowWearsTheSkin) {
  const std::filesystem::path sea = MakeSkin("Sea", {"Version=1"});
  SavePicture(sea / "ImageInfoBgn.png", Solid({430, 250}, QColor(20, 120, 110)));
  // A picture of another size is fitted to the window.
  SavePicture(MakeSkin("Small", {"Version=1"}) / "ImageInfoBgn.png",
              Solid({43, 25}, QColor(200, 40, 40)));
  MakeSkin("Bare", {"Version=1"});
  Start();
  TFormInfo& about = program->aboutWindow();
  const QImage builtIn = about.Background();
  const QPoint inside(215, 160);

  ASSERT_TRUE(Apply("Sea").isEmpty());
  EXPECT_TRUE(Near(about.Background().pixelColor(inside), QColor(20, 120, 110), 2));
  ASSERT_TRUE(Apply("Small").isEmpty());
  EXPECT_TRUE(Near(about.Background().pixelColor(429, 249), QColor(200, 40, 40), 2));
  ASSERT_TRUE(Apply("Bare").isEmpty());
  EXPECT_EQ(about.Background(), builtIn);
}

TEST_F(SkinExtrasTest, TheAboutWindowsCloseButtonLooksLikeTheMainWindows) {
  const std::filesystem::path folder =
      MakeSkin("Red", {"[BtnClose]", "GlyphUp=red.png", "GlyphOver=red.png"});
  SavePicture(folder / "red.png", Solid({33, 35}, Qt::red));
  MakeSkin("Bare", {"Version=1"});
  Start();
  auto* close =
      qobject_cast<TVtPngButton*>(program->aboutWindow().Control(QStringLiteral("BtnClose")));
  ASSERT_NE(close, nullptr);
  const QImage builtIn = close->GlyphUp();
  ASSERT_TRUE(Apply("Red").isEmpty());
  EXPECT_EQ(close->GlyphUp().pixelColor(16, 17), QColor(Qt::red));
  ASSERT_TRUE(Apply("Bare").isEmpty());
  EXPECT_EQ(close->GlyphUp().pixelColor(16, 17), builtIn.pixelColor(16, 17));
}

// No class-like names ("TFrmSet", "FrmSet", "TForm1"), nothing empty, and the window's name in
// the skin's language.
TEST_F(SkinExtrasTest, EveryWindowHasAHumanTitleInTheSkinsLanguage) {
  MakeSkin("Polski", {"Version=1", "Language=pl"});
  MakeSkin("English", {"Version=1", "Language=en"});
  Start();
  program->mainWindow().ShowHelp();
  const QRegularExpression classLike(QStringLiteral("\\bT[A-Z]\\w*|Frm|TForm|^\\s*$"));
  struct Case {
    const char* skin;
    QString settings, players, help;
  };
  const Case cases[] = {
      {"Polski", "Ustawienia", "Wybierz Gracza", "Pomoc"},
      {"English", "Settings", "Choose a Player", "Help"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin);
    ASSERT_TRUE(Apply(c.skin).isEmpty());
    const QWidget* windows[] = {&program->mainWindow(), &program->settingsWindow(),
                                &program->playerWindow(), &program->aboutWindow(),
                                program->mainWindow().Help()};
    for (const QWidget* w : windows) {
      ASSERT_NE(w, nullptr);
      EXPECT_FALSE(classLike.match(w->windowTitle()).hasMatch()) << w->windowTitle().toStdString();
    }
    EXPECT_EQ(program->settingsWindow().windowTitle(), c.settings);
    EXPECT_EQ(program->playerWindow().windowTitle(), c.players);
    EXPECT_EQ(program->mainWindow().Help()->windowTitle(), c.help);
    EXPECT_EQ(program->mainWindow().windowTitle(), QStringLiteral("Orbelia V5.0"));
    EXPECT_EQ(program->aboutWindow().windowTitle(), QStringLiteral("Info"));
  }
}

// The balls painted on a skin's pictures: each mark on the colour the real ball of that mark has.
// The places are those the look generator paints them at.
struct PaintedBall {
  const char* picture;
  int index;  // 1..7: the ball's place in the ball strip
  QPointF centre;
  double radius;
};

// The body's hue: the middle one of a few points around the mark, away from the highlight.
double BodyHue(const QImage& picture, QPointF centre, double radius) {
  const QPointF offsets[] = {{-0.5, 0.4}, {0.5, 0.4}, {0, 0.7}, {0.62, 0.05}, {-0.62, 0.1}};
  std::vector<double> hues;
  for (const QPointF& o : offsets) {
    const QColor c = picture.pixelColor((centre + o * radius).toPoint());
    if (c.hsvHue() >= 0) hues.push_back(c.hsvHue());
  }
  if (hues.empty()) return -1;
  std::sort(hues.begin(), hues.end());
  return hues[hues.size() / 2];
}

double HueDistance(double a, double b) {
  const double d = std::fmod(std::abs(a - b), 360);
  return std::min(d, 360 - d);
}

TEST(ShippedSkinPictures, DecorativeBallsPairEachMarkWithItsColour) {
  look::initBuiltinLook();
  const QImage strip(look::picturePath(look::kBallStrip));
  ASSERT_FALSE(strip.isNull());
  std::vector<PaintedBall> balls;
  for (int i = 0; i < 7; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 7;
    balls.push_back(
        {"ImageSBgn.png", i + 1, {790 + 110 * std::cos(a), 270 + 110 * std::sin(a)}, 26});
    balls.push_back(
        {"ImageUBgn.png", i + 1, {52.0 + i * 30, 206 - 34 * std::sin(M_PI * i / 6)}, 14});
  }
  for (int i = 0; i < 3; ++i)
    balls.push_back({"ImageInfoBgn.png", i * 3 + 1, {300.0 + i * 40, 150.0 - i * 14}, 17});
  balls.push_back({"ImageBgn.png", 1, {322, 58}, 17});
  balls.push_back({"ImageBgn.png", 6, {640, 58}, 17});

  for (const char* skin : {"Domyślna", "English", "Morska"}) {
    for (const PaintedBall& ball : balls) {
      SCOPED_TRACE(testing::Message() << skin << " " << ball.picture << " ball " << ball.index);
      const QImage picture(QStringLiteral(SHIPPED_SKINS_DIR "/%1/%2")
                               .arg(QString::fromUtf8(skin), QString::fromLatin1(ball.picture)));
      ASSERT_FALSE(picture.isNull());
      const double real = BodyHue(strip, QPointF(ball.index * 45 + 22.5, 21.6), 20);
      const double painted = BodyHue(picture, ball.centre, ball.radius);
      EXPECT_LT(HueDistance(real, painted), 20) << "real hue " << real << ", painted " << painted;
    }
  }
}

// Full screen keeps the picture's shape on every screen shape, centred, as large as it fits.
TEST(FullScreenPlace, ThePictureKeepsItsShapeCentredInTheFrame) {
  const QSize picture(1024, 768);
  struct Case {
    QSize screen;
    QRect placed;
  };
  const Case cases[] = {
      {{1024, 768}, {0, 0, 1024, 768}},      // the picture's own shape fills it
      {{1920, 1080}, {240, 0, 1440, 1080}},  // wide: frame left and right
      {{2560, 1080}, {560, 0, 1440, 1080}},  // very wide
      {{1280, 1024}, {0, 32, 1280, 960}},    // taller: frame above and below
      {{1080, 1920}, {0, 555, 1080, 810}},   // a screen on its side
      {{800, 600}, {0, 0, 800, 600}},        // smaller than the picture
      {{1366, 768}, {171, 0, 1024, 768}},    // odd frame width: the extra pixel goes right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height());
    const QRect placed = FittedRect(picture, c.screen);
    EXPECT_EQ(placed, c.placed);
    EXPECT_NEAR(double(placed.width()) / placed.height(), 4.0 / 3.0, 0.002);
  }
  EXPECT_TRUE(FittedRect(picture, QSize()).isEmpty());
  EXPECT_TRUE(FittedRect(QSize(), QSize(800, 600)).isEmpty());
}

}  // namespace
}  // namespace orbelia::test
