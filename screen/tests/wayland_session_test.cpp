// The game in a Wayland session (with_weston.sh provides one, with XWayland). Started as a
// desktop starts it, the game and the editor run through XWayland, where the game places its own
// windows: the settings window opens over the main window. With no X server the game still starts
// on Wayland itself, where the desktop drags the window and a line under the board says that the
// other windows stay behind.
//
// The programs are started as separate processes and driven through XTest on XWayland's display;
// the Wayland case runs in this process (arguments "-platform wayland").
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "apps/desktop_platform.h"
#include "screen/help_window.h"
#include "screen/hint_line.h"
#include "screen/main_window.h"
#include "screen/program.h"
#include "screen/tests/display_session_main.h"
#include "screen/tests/end_to_end_options.h"
#include "screen/tests/recording_output.h"
#include "screen/tests/x_input.h"
#include "screen/window_titles.h"

// Last: Xlib's macros would rename Qt's own names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace orbelia::test {
namespace {

bool OnWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The environment of a program that a Wayland desktop (one that Qt would otherwise run on
// Wayland, unlike GNOME) starts: no platform chosen.
QProcessEnvironment DesktopSession() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
  env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
  return env;
}

// Top-level windows on XWayland's display, found by title, and where their client area lies.
class XWindows {
 public:
  XWindows() : display_(XOpenDisplay(nullptr)) {}
  ~XWindows() {
    if (display_) XCloseDisplay(display_);
  }
  bool Connected() const { return display_ != nullptr; }

  // A mapped window whose title `fits`, or 0.
  Window FindMapped(const std::function<bool(const QString&)>& fits) {
    return Search(DefaultRootWindow(display_), fits);
  }
  // The top left of the window's client area on the screen.
  QPoint Origin(Window w) {
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, w, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y};
  }
  bool Mapped(Window w) {
    XWindowAttributes a;
    return XGetWindowAttributes(display_, w, &a) && a.map_state == IsViewable;
  }

 private:
  Window Search(Window w, const std::function<bool(const QString&)>& fits) {
    if (Mapped(w) && fits(Title(w))) return w;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, w, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) found = Search(children[i], fits);
    if (children) XFree(children);
    return found;
  }
  QString Title(Window w) {
    const Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
    XTextProperty text{};
    if (!XGetTextProperty(display_, w, &text, name) || !text.value) return {};
    const QString title =
        QString::fromUtf8(reinterpret_cast<const char*>(text.value), static_cast<int>(text.nitems));
    XFree(text.value);
    return title;
  }

  Display* display_;
};

// Ends a started program at the end of a test, whatever happened.
struct Started {
  QProcess process;
  ~Started() {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
      process.kill();
      process.waitForFinished(3000);
    }
  }
};

struct PlatformCase {
  const char *chosen, *wayland, *x, *asked;
};

// The user's choice always wins; only a Wayland session that also offers X is steered to it.
TEST(DesktopPlatform, XWaylandOnlyWhenBothAreThereAndNothingWasChosen) {
  const PlatformCase cases[] = {
      {"", "wayland-0", ":0", "xcb;wayland"},
      {"wayland", "wayland-0", ":0", ""},
      {"offscreen", "wayland-0", ":0", ""},
      {"", "wayland-0", "", ""},
      {"", "", ":0", ""},
      {"", "", "", ""},
  };
  for (const PlatformCase& c : cases)
    EXPECT_EQ(DesktopPlatform(c.chosen, c.wayland, c.x), QByteArray(c.asked))
        << "QT_QPA_PLATFORM=" << c.chosen << " WAYLAND_DISPLAY=" << c.wayland << " DISPLAY=" << c.x;
}

struct ProgramCase {
  const char* name;
  const char* binary;
  const char* title;  // the main window's title, or the end of it
};

class ProgramsInAWaylandSession : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramsInAWaylandSession, MapTheirWindowThroughXWayland) {
  XWindows x;
  ASSERT_TRUE(x.Connected()) << "no XWayland display";
  Started program;
  program.process.setProcessEnvironment(DesktopSession());
  program.process.start(QString::fromLocal8Bit(GetParam().binary), {});
  ASSERT_TRUE(program.process.waitForStarted(5000));
  const QString title = QString::fromUtf8(GetParam().title);
  Window w = 0;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return (w = x.FindMapped([&](const QString& t) { return t.endsWith(title); })); },
      10000))
      << GetParam().name << " mapped no window titled \"" << GetParam().title
      << "\" on XWayland's display; it said:\n"
      << program.process.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    GameAndEditor, ProgramsInAWaylandSession,
    ::testing::Values(ProgramCase{"game", ORBELIA_BINARY, "Orbelia V5.0"},
                      ProgramCase{"editor", SKINMAKER_BINARY, "Orbelia - skinmaker 1.0"}),
    [](const ::testing::TestParamInfo<ProgramCase>& info) { return info.param.name; });

// The place of a control in its window, from the game's own dump of its windows.
QRect ControlPlace(const QJsonObject& dump, const char* window, const char* control) {
  const QJsonObject c =
      dump[QStringLiteral("windows")][QLatin1String(window)][QLatin1String(control)].toObject();
  return {c[QStringLiteral("left")].toInt(), c[QStringLiteral("top")].toInt(),
          c[QStringLiteral("width")].toInt(), c[QStringLiteral("height")].toInt()};
}

// Weston's own X window manager keeps a mapped window where it placed it, whatever the client
// asks (it places a window only when first mapped), unlike the X window managers of GNOME and
// KDE; so a drag by the background cannot be seen here and is left to the tests on Xvfb.
TEST(GameOnXWayland, TheSettingsWindowOpensOverTheMainWindow) {
  XWindows x;
  XInput input;
  ASSERT_TRUE(x.Connected() && input.Connected()) << "no XWayland display with XTest";
  QTemporaryDir work;
  const QString dumpFile = work.filePath(QStringLiteral("controls.json"));
  QProcess dumping;
  dumping.setProcessEnvironment(DesktopSession());
  dumping.start(QStringLiteral(ORBELIA_BINARY), {QStringLiteral("--dump-controls"), dumpFile});
  ASSERT_TRUE(dumping.waitForFinished(30000) && dumping.exitCode() == 0)
      << dumping.readAllStandardError().toStdString();
  QFile file(dumpFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject dump = QJsonDocument::fromJson(file.readAll()).object();
  const QRect settingsButton = ControlPlace(dump, "TForm1", "BtnSetting");
  ASSERT_FALSE(settingsButton.isEmpty());

  Started game;
  game.process.setProcessEnvironment(DesktopSession());
  game.process.start(QStringLiteral(ORBELIA_BINARY), {});
  const QString appTitle = QStringLiteral("Orbelia V5.0");
  const auto titled = [&](bool english, QString WindowTitles::*which) {
    return WindowTitlesIn(english).*which + QStringLiteral(" — ") + appTitle;
  };
  const auto findWindow = [&](QString WindowTitles::*which) {
    return x.FindMapped([&](const QString& t) {
      return which ? t == titled(true, which) || t == titled(false, which) : t == appTitle;
    });
  };
  Window main = 0;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return (main = findWindow(nullptr)) && findWindow(&WindowTitles::players); }, 10000))
      << "the game mapped no main and player window on XWayland; it said:\n"
      << game.process.readAllStandardError().toStdString();
  // The player window shows in front, but Weston without a seat keeps XWayland's frames in the
  // order they were mapped, and XTest input follows that order: the main window, mapped last,
  // takes the pointer.
  QTest::qWait(300);
  const QPoint start = x.Origin(main);

  input.Click(start + settingsButton.center());
  Window settings = 0;
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return (settings = findWindow(&WindowTitles::settings)); }, 5000))
      << "no settings window";
  EXPECT_TRUE(QTest::qWaitFor([&] { return x.Origin(settings) == start; }, 3000))
      << "the settings window opened at " << x.Origin(settings).x() << "," << x.Origin(settings).y()
      << ", the main window is at " << start.x() << "," << start.y();
}

TEST(GameOnWaylandWithoutX, StartsAndShowsItsWindows) {
  QProcessEnvironment env = DesktopSession();
  // A display where no X server answers.
  env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":64999"));
  env.remove(QStringLiteral("XDG_SESSION_TYPE"));
  env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
  QTemporaryDir work;
  const QString dumpFile = work.filePath(QStringLiteral("controls.json"));
  QProcess game;
  game.setProcessEnvironment(env);
  game.start(QStringLiteral(ORBELIA_BINARY), {QStringLiteral("--dump-controls"), dumpFile});
  ASSERT_TRUE(game.waitForFinished(30000));
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
  EXPECT_TRUE(QFile::exists(dumpFile));
}

// On Wayland's own platform (this process, "-platform wayland").
class GameOnWayland : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnWayland()) GTEST_SKIP() << "runs with -platform wayland";
    program.Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.mainWindow(), 5000));
  }
  HintLine* Line() { return program.mainWindow().findChild<HintLine*>(); }

  RecordingOutput output;
  Program program{EndToEndOptions(output)};
};

TEST_F(GameOnWayland, ADragByTheBackgroundSaysTheOtherWindowsStayAndAPressOnAControlDoesNot) {
  TForm1& window = program.mainWindow();
  ASSERT_NE(Line(), nullptr);
  const QWidget* score = window.Control(QStringLiteral("Punkty"));
  ASSERT_NE(score, nullptr);
  QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, score->geometry().center());
  QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, score->geometry().center());
  EXPECT_TRUE(Line()->isHidden()) << Line()->Text().toStdString();

  const QPoint grip(500, 40);
  QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, grip);
  QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, grip);
  EXPECT_FALSE(Line()->isHidden());
  EXPECT_EQ(Line()->Text().toStdString(), CompanionsStayLine(HelpWindow::English()).toStdString());
}

}  // namespace
}  // namespace orbelia::test

// Needs the session of with_weston.sh.
int main(int argc, char** argv) {
  return orbelia::testing::RunTestsInDisplaySession(
      argc, argv, {"WAYLAND_DISPLAY", "DISPLAY"},
      "no Wayland session: run this test through with_weston.sh");
}
