// The settings window opened from the player window leads back to it when closed, so that the
// player still loads the game by play or close; opened from the main window it leads nowhere new.
// The walk over every short sequence of buttons runs on the model (players tests); these check
// the windows' joints with the real windows.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "controls/vt_png_button.h"
#include "players/player_roster.h"
#include "players/players.h"
#include "players/window/player_window.h"
#include "screen/settings_window.h"
#include "screen/tests/screen_fixture.h"

namespace orbelia::test {
namespace {

enum class Where { Main, Player, Settings };

// Both ways of closing the settings window, on the program with its real windows.
class SettingsDetour : public ScreenTest, public ::testing::WithParamInterface<const char*> {
 protected:
  QWidget& Window(Where where) {
    switch (where) {
      case Where::Main:
        return program.mainWindow();
      case Where::Player:
        return program.playerWindow();
      case Where::Settings:
        return program.settingsWindow();
    }
    return program.mainWindow();
  }
  // A click on the named button of a window, as the player gives it.
  void Press(Where where, const char* name) {
    const QString control = QString::fromLatin1(name);
    QWidget* button = where == Where::Main     ? program.mainWindow().Control(control)
                      : where == Where::Player ? program.playerWindow().Control(control)
                                               : program.settingsWindow().Control(control);
    ASSERT_NE(qobject_cast<TVtPngButton*>(button), nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  bool Shows(Where where) { return Window(where).isVisible(); }
};

TEST_P(SettingsDetour, FromThePlayerWindowLeadsBackToItAsItWas) {
  program.Start();
  Press(Where::Player, "BtnUSetting");  // at start, before any game was played
  Press(Where::Settings, GetParam());
  EXPECT_TRUE(Shows(Where::Player));
  Press(Where::Player, "BtnUPlay");
  ASSERT_EQ(state().BoardReady, 1);

  Press(Where::Main, "BtnUserChange");
  Press(Where::Player, "BtnUser3");
  Press(Where::Player, "BtnUSetting");
  EXPECT_FALSE(Shows(Where::Player));
  EXPECT_TRUE(Shows(Where::Settings));
  Press(Where::Settings, GetParam());
  EXPECT_FALSE(Shows(Where::Settings));
  EXPECT_TRUE(Shows(Where::Player));
  EXPECT_EQ(program.players().roster().slot(), 3);
  EXPECT_EQ(
      qobject_cast<QLineEdit*>(program.playerWindow().Control(QStringLiteral("EUserName")))->text(),
      "Player3");
  Press(Where::Player, "BtnUClose");
  EXPECT_FALSE(Shows(Where::Player));

  // The board plays: a click on a ball selects it.
  ShowWithBoard();
  LayBoard(kSomeBalls);
  ClickBoard(CellCentre(5, 3));
  EXPECT_TRUE(state().KulkaAnim.visible);
  EXPECT_EQ(state().KulkaAnim.Tag, CellIndex(5, 3));
}

TEST_P(SettingsDetour, FromTheMainWindowLeavesThePlayerWindowAlone) {
  program.Start();
  Press(Where::Player, "BtnUPlay");
  Press(Where::Main, "BtnSetting");
  Press(Where::Settings, GetParam());
  EXPECT_FALSE(Shows(Where::Settings));
  EXPECT_FALSE(Shows(Where::Player));
  EXPECT_EQ(state().BoardReady, 1);

  // Played while the settings stayed open: closing them later does not bring the window back.
  Press(Where::Main, "BtnUserChange");
  Press(Where::Player, "BtnUSetting");
  Press(Where::Main, "BtnUserChange");
  Press(Where::Player, "BtnUPlay");
  Press(Where::Settings, GetParam());
  EXPECT_FALSE(Shows(Where::Player));
  EXPECT_EQ(state().BoardReady, 1);
}

INSTANTIATE_TEST_SUITE_P(Closes, SettingsDetour, ::testing::Values("BtnSSave", "BtnSClose"));

}  // namespace
}  // namespace orbelia::test
