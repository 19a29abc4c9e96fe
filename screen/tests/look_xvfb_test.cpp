// The look a player starts in, on a real X server: a first start speaks the system's language
// (the English skin unless the system is Polish), and a skin chosen in the settings window is
// the one the game comes back in after a restart. Each run leaves screenshots in the build tree.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include "main_window.h"
#include "player_window.h"
#include "players.h"
#include "program.h"
#include "settings_window.h"
#include "xvfb_screenshots.h"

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
  const int contrast = program->settingsWindow().BallsList()->findText(
      QStringLiteral("Kontrast"), Qt::MatchStartsWith);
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

}  // namespace
}  // namespace orbelia::test
