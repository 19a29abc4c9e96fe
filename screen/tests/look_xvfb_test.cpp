// The look a player starts in, on a real X server: a first start speaks the system's language
// (the English skin unless the system is Polish), and a skin chosen in the settings window is
// the one the game comes back in after a restart. Each run leaves screenshots in the build tree.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "players/players.h"
#include "players/window/player_window.h"
#include "screen/main_window.h"
#include "screen/program.h"
#include "screen/settings_window.h"
#include "screen/tests/xvfb_screenshots.h"

namespace orbelia::test {
namespace {

using orbelia::testing::Grab;
using orbelia::testing::ScreenshotPath;

class LookOnXvfb : public ::testing::Test {
 protected:
  // A home of its own for each test: a first start finds no store.
  LookOnXvfb() {
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home_.path() + "/data").toLocal8Bit());
    // The player's own ball sets: the test program does not sit beside the shipped ones.
    const QString balls = home_.path() + "/data/Orbelia/Balls";
    QDir().mkpath(balls);
    QFile::copy(QStringLiteral(SHIPPED_BALLS_DIR "/Kontrast.png"), balls + "/Kontrast.png");
  }

  static std::unique_ptr<Program> StartProgram() {
    Program::Options options;
    options.skinRoots = {std::filesystem::path(SHIPPED_SKINS_DIR)};
    auto program = std::make_unique<Program>(options);
    program->Start();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&program->mainWindow(), 5000));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&program->playerWindow(), 5000));
    QTest::qWait(150);
    return program;
  }
  static QString ShownSkin(Program& program) {
    return program.settingsWindow().SkinList()->currentText();
  }

  QTemporaryDir home_;
};

TEST_F(LookOnXvfb, AFirstStartSpeaksTheSystemLanguage) {
  const bool polish = QLocale::system().language() == QLocale::Polish;
  std::unique_ptr<Program> program = StartProgram();
  EXPECT_EQ(ShownSkin(*program), polish ? QStringLiteral("Domyślna") : QStringLiteral("English"))
      << "system locale " << QLocale::system().name().toStdString();
  const QString locale = QLocale::system().name();
  Grab(program->mainWindow())
      .save(ScreenshotPath(QStringLiteral("first_start_%1.png").arg(locale)));

  // The player's own choice wins from then on.
  const int own =
      program->SkinIndexOf(polish ? QStringLiteral("English") : QStringLiteral("Domyślna"));
  ASSERT_TRUE(program->ApplySkin(own).isEmpty());
  program->players().roster().ProgramClose();
  program.reset();
  program = StartProgram();
  EXPECT_EQ(program->settingsWindow().SkinList()->currentIndex(), own);
}

TEST_F(LookOnXvfb, TheGameRestartsInTheChosenSkin) {
  std::unique_ptr<Program> program = StartProgram();
  const int morska = program->SkinIndexOf(QStringLiteral("Morska"));
  ASSERT_GE(morska, 0);
  const int contrast = program->settingsWindow().BallsList()->findText(QStringLiteral("Kontrast"),
                                                                       Qt::MatchStartsWith);
  ASSERT_GT(contrast, 0);
  // Chosen in the settings window's lists, as the player does; the game closes.
  emit program->settingsWindow().SkinChosen(morska);
  emit program->settingsWindow().BallSetChosen(contrast);
  ASSERT_EQ(ShownSkin(*program), QStringLiteral("Morska"));
  program->players().roster().ProgramClose();
  program.reset();

  program = StartProgram();
  EXPECT_EQ(ShownSkin(*program), QStringLiteral("Morska"));
  EXPECT_EQ(program->settingsWindow().BallsList()->currentIndex(), contrast);
  Grab(program->mainWindow())
      .save(ScreenshotPath(
          QStringLiteral("restarted_in_chosen_skin_%1.png").arg(QLocale::system().name())));
}

QImage WholeScreen() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, screen.x(), screen.y(), screen.width(), screen.height())
      .toImage();
}

// Resting the pointer on a level button shows its hint: in the player window that stands in
// front of the board at a start, whichever window has the keys, then in the main window.
TEST_F(LookOnXvfb, LevelButtonsShowTheirHintsOnHover) {
  std::unique_ptr<Program> program = StartProgram();
  auto hover = [](QWidget* window, const char* name) {
    QWidget* button = window->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(button->toolTip().isEmpty()) << name;
    QCursor::setPos(window->mapToGlobal(QPoint(500, 60)));
    QTest::qWait(50);
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QToolTip::isVisible() && QToolTip::text() == button->toolTip(); }, 4000))
        << name;
    QTest::qWait(300);  // the hint drawn on the screen
  };
  TFormUser& players = program->playerWindow();
  ASSERT_TRUE(players.isVisible());
  for (const char* name : {"BtnULevel3", "BtnULevel2", "BtnULevel1"}) hover(&players, name);
  WholeScreen().save(ScreenshotPath(QStringLiteral("hint_player_window_level.png")));

  program->players().roster().BtnUPlayClick();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !players.isVisible(); }, 3000));
  for (const char* name : {"BtnLevel3", "BtnLevel2", "BtnLevel1"})
    hover(&program->mainWindow(), name);
  WholeScreen().save(ScreenshotPath(QStringLiteral("hint_main_window_level.png")));
}

// The ball-set list, dropped down: the built-in set in each skin's language, the files' names
// without their extension.
TEST_F(LookOnXvfb, TheBallSetListShowsNamesInTheSkinsLanguage) {
  std::unique_ptr<Program> program = StartProgram();
  TFrmSet& settings = program->settingsWindow();
  program->players().roster().BtnUPlayClick();  // the player window stays away from now on
  settings.ShowAt(program->mainWindow().pos());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&settings, 5000));
  QComboBox& balls = *settings.BallsList();
  const std::pair<QString, QString> cases[] = {
      {QStringLiteral("English"), QStringLiteral("Built-in")},
      {QStringLiteral("Domyślna"), QStringLiteral("WBUDOWANE")}};
  for (const auto& [skin, builtIn] : cases) {
    ASSERT_TRUE(program->ApplySkin(program->SkinIndexOf(skin)).isEmpty());
    EXPECT_EQ(balls.itemText(0), builtIn);
    EXPECT_GE(balls.findText(QStringLiteral("Kontrast")), 1);
    balls.showPopup();
    QTest::qWait(300);
    WholeScreen().save(ScreenshotPath(QStringLiteral("ball_set_list_%1.png").arg(builtIn)));
    balls.hidePopup();
  }
}

// The photo dialog offers PNG pictures beside JPEG ones; a PNG chosen there is kept as the
// player's JPEG photo.
TEST_F(LookOnXvfb, ThePhotoDialogTakesAPngAndKeepsItAsJpeg) {
  std::unique_ptr<Program> program = StartProgram();
  const QString png = home_.path() + "/me.png";
  QImage me(60, 60, QImage::Format_ARGB32);
  me.fill(Qt::darkGreen);
  ASSERT_TRUE(me.save(png, "PNG"));
  QStringList offered;
  // The dialog runs its own loop: a timer looks for it there, answers it, and gives up (closing
  // it) after a few seconds so that nothing hangs.
  QTimer answer;
  int tries = 0;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QFileDialog* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) dialog = d;
    if (!dialog) return;
    if (++tries < 5) return;  // let it draw
    answer.stop();
    offered = dialog->nameFilters();
    dialog->selectNameFilter(offered.value(offered.size() - 1));
    dialog->selectFile(png);
    // The name box may still be empty while the folder is being read: type the name there.
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
      name->setText(png);
    QTest::qWait(300);
    WholeScreen().save(ScreenshotPath(QStringLiteral("photo_dialog_offers_png.png")));
    static_cast<QDialog*>(dialog)->accept();  // the dialog's own Open
  });
  answer.start(100);
  QTimer::singleShot(15000, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) d->reject();
  });
  QWidget* photo = program->playerWindow().Control(QStringLiteral("UserPhoto"));
  ASSERT_NE(photo, nullptr);
  QTest::mouseClick(photo, Qt::LeftButton);
  ASSERT_FALSE(offered.isEmpty()) << "no file dialog came up";
  EXPECT_TRUE(offered.last().contains(QStringLiteral("*.png"))) << offered.join(";;").toStdString();
  QImageReader stored(home_.path() + "/data/Orbelia/Users/1.jpg");
  EXPECT_EQ(stored.format(), "jpeg");
  EXPECT_NEAR(stored.read().pixelColor(30, 30).green(), QColor(Qt::darkGreen).green(), 8);
}

}  // namespace
}  // namespace orbelia::test
