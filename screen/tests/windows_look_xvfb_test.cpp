// Every window of the game in each shipped skin, on a real X server: the skin panel shows the
// skin's preview, the about window wears the skin, the desktop shows a human title for each
// window, and full screen keeps the picture's shape in a dark frame on the screen at hand. Each
// run leaves screenshots in the build tree.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "players/window/player_window.h"
#include "screen/about_window.h"
#include "screen/help_window.h"
#include "screen/main_window.h"
#include "screen/program.h"
#include "screen/settings_window.h"
#include "screen/tests/xvfb_screenshots.h"

// After Qt: Xlib's macros (None, Bool, ...) would clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace orbelia::test {
namespace {

using orbelia::testing::Grab;
using orbelia::testing::ScreenshotPath;

// The title the desktop shows for a window: what the window manager reads from the X server.
QString ShownTitle(const QWidget& window) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return {};
  const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, rest = 0;
  unsigned char* data = nullptr;
  QString title;
  if (XGetWindowProperty(display, Window(window.winId()), name, 0, 1024, False, utf8, &type,
                         &format, &items, &rest, &data) == Success &&
      data) {
    title = QString::fromUtf8(reinterpret_cast<const char*>(data), int(items));
    XFree(data);
  }
  XCloseDisplay(display);
  return title;
}

// The shipped skins, with what their windows' titles say.
struct ShippedSkin {
  const char* name;
  const char* file;  // ASCII, for the screenshots' names
  const char* settings;
  const char* players;
  const char* help;
};

class WindowsLookOnXvfb : public ::testing::TestWithParam<ShippedSkin> {
 protected:
  void SetUp() override {
    Program::Options options;
    options.storeInMemory = true;
    options.skinRoots = {std::filesystem::path(SHIPPED_SKINS_DIR)};
    program = std::make_unique<Program>(options);
    program->Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->mainWindow(), 5000));
  }
  void TearDown() override { program.reset(); }

  std::unique_ptr<Program> program;
};

TEST_P(WindowsLookOnXvfb, EveryWindowWearsTheSkinUnderAHumanTitle) {
  const ShippedSkin& skin = GetParam();
  const QString folder = QStringLiteral(SHIPPED_SKINS_DIR "/") + QString::fromUtf8(skin.name);
  ASSERT_TRUE(program->ApplySkin(program->SkinIndexOf(QString::fromUtf8(skin.name))).isEmpty());
  const QString file = QString::fromLatin1(skin.file);

  // The settings window's skin panel shows the skin's own preview.
  TFrmSet& settings = program->settingsWindow();
  settings.ShowAt(program->mainWindow().pos());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&settings, 5000));
  QTest::qWait(150);
  const QImage settingsShot = Grab(settings);
  settingsShot.save(ScreenshotPath(QStringLiteral("settings_window_%1.png").arg(file)));
  const QWidget* panel = settings.Control(QStringLiteral("SkinScreenShot"));
  ASSERT_NE(panel, nullptr);
  const QImage shown = settingsShot.copy(panel->geometry());
  const QImage preview = QImage(folder + QStringLiteral("/Preview.png"))
                             .scaled(panel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  ASSERT_FALSE(preview.isNull());
  // Its middle, where the board is: the board's own colours, not the black of an empty box.
  const QPoint middle = panel->rect().center();
  const QColor expected =
      preview.pixelColor(middle - QPoint((panel->width() - preview.width()) / 2,
                                         (panel->height() - preview.height()) / 2));
  const QColor seen = shown.pixelColor(middle);
  EXPECT_LT(std::abs(seen.red() - expected.red()) + std::abs(seen.green() - expected.green()) +
                std::abs(seen.blue() - expected.blue()),
            40)
      << "preview shows " << seen.name().toStdString() << ", expected "
      << expected.name().toStdString();

  // The about window wears the skin's background.
  TFormInfo& about = program->aboutWindow();
  about.ShowOver(program->mainWindow());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about, 5000));
  QTest::qWait(150);
  const QImage aboutShot = Grab(about);
  aboutShot.save(ScreenshotPath(QStringLiteral("about_window_%1.png").arg(file)));
  const QImage aboutPicture(folder + QStringLiteral("/ImageInfoBgn.png"));
  ASSERT_FALSE(aboutPicture.isNull());
  for (const QPoint p : {QPoint(100, 150), QPoint(380, 220), QPoint(215, 140)}) {
    const QColor a = aboutShot.pixelColor(p), b = aboutPicture.pixelColor(p);
    EXPECT_LT(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                  std::abs(a.blue() - b.blue()),
              12)
        << p.x() << "," << p.y();
  }

  // What the desktop shows: a human title in the skin's language, the program named once.
  program->mainWindow().ShowHelp();
  ASSERT_NE(program->mainWindow().Help(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(program->mainWindow().Help(), 5000));
  const QRegularExpression classLike(QStringLiteral("\\bT[A-Z]\\w*|Frm|TForm"));
  const struct {
    const QWidget* window;
    const char* says;
  } windows[] = {{&program->mainWindow(), "Orbelia V5.0"},
                 {&settings, skin.settings},
                 {&program->playerWindow(), skin.players},
                 {&about, "Info"},
                 {program->mainWindow().Help(), skin.help}};
  for (const auto& w : windows) {
    const QString title = ShownTitle(*w.window);
    SCOPED_TRACE(title.toStdString());
    EXPECT_FALSE(classLike.match(title).hasMatch());
    EXPECT_TRUE(title.startsWith(QString::fromUtf8(w.says)));
    EXPECT_EQ(title.count(QStringLiteral("Orbelia")), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, WindowsLookOnXvfb,
    ::testing::Values(ShippedSkin{"Domyślna", "Domyslna", "Ustawienia", "Wybierz Gracza", "Pomoc"},
                      ShippedSkin{"English", "English", "Settings", "Choose a Player", "Help"},
                      ShippedSkin{"Morska", "Morska", "Ustawienia", "Wybierz Gracza", "Pomoc"}),
    [](const ::testing::TestParamInfo<ShippedSkin>& info) { return std::string(info.param.file); });

// A skin of the player's own without a preview: a neutral placeholder, never a black box.
TEST(SkinPanelOnXvfb, ASkinWithoutAPreviewShowsAPlaceholder) {
  QTemporaryDir skins;
  ASSERT_TRUE(QDir(skins.path()).mkpath(QStringLiteral("Bare")));
  QFile file(skins.path() + QStringLiteral("/Bare/skin.all"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Version=1\r\n");
  file.close();
  Program::Options options;
  options.storeInMemory = true;
  options.skinRoots = {std::filesystem::path(skins.path().toStdString())};
  Program program(options);
  program.Start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.mainWindow(), 5000));
  ASSERT_TRUE(program.ApplySkin(program.SkinIndexOf(QStringLiteral("Bare"))).isEmpty());
  TFrmSet& settings = program.settingsWindow();
  settings.ShowAt(program.mainWindow().pos());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&settings, 5000));
  QTest::qWait(150);
  const QImage shot = Grab(settings);
  shot.save(ScreenshotPath(QStringLiteral("settings_window_no_preview.png")));
  const QWidget* panel = settings.Control(QStringLiteral("SkinScreenShot"));
  ASSERT_NE(panel, nullptr);
  for (const QPoint p : {panel->geometry().topLeft() + QPoint(3, 3), panel->geometry().center()}) {
    const QColor c = shot.pixelColor(p);
    EXPECT_GT(c.value(), 30) << "black at " << p.x() << "," << p.y();
    EXPECT_LT(c.hsvSaturation(), 40) << "not neutral: " << c.name().toStdString();
  }
}

// On the screen this run has (the test is run on several screen shapes): the picture as large as
// fits, its shape kept, centred, and the rest of the screen a dark frame.
TEST(FullScreenOnXvfb, ThePictureKeepsItsShapeInADarkFrame) {
  Program::Options options;
  options.storeInMemory = true;
  options.skinRoots = {std::filesystem::path(SHIPPED_SKINS_DIR)};
  Program program(options);
  program.Start();
  TForm1& window = program.mainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
  program.playerWindow().hide();
  window.BtnFullscreenClick();
  ASSERT_TRUE(window.FullScreen());
  QGraphicsView* view = window.FullScreenView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view, 5000));
  const QSize screen = QGuiApplication::primaryScreen()->size();
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->size() == screen; }, 3000));
  QTest::qWait(300);

  const QPoint topLeft = view->mapFromScene(view->sceneRect().topLeft());
  const QPoint bottomRight = view->mapFromScene(view->sceneRect().bottomRight());
  const QRect placed(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
  SCOPED_TRACE(::testing::Message() << "screen " << screen.width() << "x" << screen.height()
                                    << ", picture at " << placed.x() << "," << placed.y() << " "
                                    << placed.width() << "x" << placed.height());
  EXPECT_NEAR(double(placed.width()) / placed.height(), 4.0 / 3.0, 0.005);
  EXPECT_TRUE(placed.width() >= screen.width() - 1 || placed.height() >= screen.height() - 1)
      << "not as large as fits";
  EXPECT_LE(std::abs(placed.left() - (screen.width() - placed.right() - 1)), 2) << "not centred";
  EXPECT_LE(std::abs(placed.top() - (screen.height() - placed.bottom() - 1)), 2) << "not centred";

  const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  shot.save(ScreenshotPath(
      QStringLiteral("full_screen_%1x%2.png").arg(screen.width()).arg(screen.height())));
  // The frame: dark wherever the picture is not.
  const QPoint frame = placed.left() > 4  ? QPoint(placed.left() / 2, screen.height() / 2)
                       : placed.top() > 4 ? QPoint(screen.width() / 2, placed.top() / 2)
                                          : QPoint(-1, -1);
  if (frame.x() >= 0) {
    EXPECT_LT(shot.pixelColor(frame).value(), 40);
  }
  window.BtnFullscreenClick();
  EXPECT_FALSE(window.FullScreen());
}

}  // namespace
}  // namespace orbelia::test
