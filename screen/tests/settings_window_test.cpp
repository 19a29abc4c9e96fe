// The settings window: built from its table, its switches and slider acting on the game at once,
// opened at the main window's place, the clear buttons asking first, and dragging all windows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <functional>
#include <vector>

#include "controls/picture_slider.h"
#include "controls/vt_png_button.h"
#include "players/players.h"
#include "players/window/player_window.h"
#include "screen/settings_window.h"
#include "screen/tests/screen_fixture.h"
#include "skins/window_tables.h"

namespace orbelia::test {
namespace {

// Drives the settings window inside a whole program built afresh for each test, and checks both
// what the window shows and what the game then holds. Controls are found by name, clicked or set,
// and the effect is read from the sound list, the game state, the score grid or the window
// positions. The link is tested both ways: a control changes the state, and a changed state
// reaches the control after a notification.
class SettingsWindowTest : public ScreenTest {
 protected:
  TFrmSet& settings() { return program.settingsWindow(); }
  TVtPngButton* Button(const char* name) {
    // Gives null for an unknown name and also for a control of another class.
    return qobject_cast<TVtPngButton*>(settings().Control(QString::fromLatin1(name)));
  }
};

TEST_F(SettingsWindowTest, HasEveryControlOfItsTableAndStartsHidden) {
  EXPECT_FALSE(settings().isVisible());
  for (const skin::ControlSpec& spec : skin::SettingsWindowTable().controls) {
    QWidget* w = settings().Control(QString::fromLatin1(spec.name));
    ASSERT_NE(w, nullptr) << spec.name;
    EXPECT_EQ(w->geometry(), QRect(spec.place.x, spec.place.y, spec.place.width, spec.place.height))
        << spec.name;
  }
  EXPECT_TRUE(Button("BtnSSound")->Down());
  EXPECT_EQ(settings().Slider()->value(), 7);
}

TEST_F(SettingsWindowTest, SwitchesAndSliderActAtOnce) {
  Button("BtnSSound")->Click();
  EXPECT_FALSE(program.sounds().Enabled());
  EXPECT_EQ(output.stops, 1);  // what still played is silenced
  // With sounds off the call must stop in the sound list, so nothing new reaches the recording
  // output.
  program.sounds().KPlaySound("SoundBonus");
  EXPECT_TRUE(output.played.empty());
  Button("BtnSSound")->Click();
  EXPECT_TRUE(program.sounds().Enabled());

  Button("BtnSGrafikError")->Click();
  EXPECT_TRUE(state().BtnSGrafikErrorDown);
  EXPECT_TRUE(Button("BtnSGrafikError")->Down());

  settings().Slider()->setValue(3);
  EXPECT_EQ(state().SliderBallSpeed, 3);
  // Written past the slider, which still stands at 3; only NotifyViews makes it read the state
  // again and move to 9.
  state().SliderBallSpeed = 9;  // read from the store at start
  program.session().NotifyViews();
  EXPECT_EQ(settings().Slider()->value(), 9);
}

// A switch shows the state it stands for and nothing else: whenever its Down changes, the sound
// list or the session has already taken the click.
TEST_F(SettingsWindowTest, SwitchesNeverShowAStateTheGameDoesNotHave) {
  const struct {
    const char* name;
    std::function<bool()> state;
  } switches[] = {
      {"BtnSSound", [this] { return program.sounds().Enabled(); }},
      {"BtnSGrafikError", [this] { return state().BtnSGrafikErrorDown; }},
  };
  for (const auto& s : switches) {
    TVtPngButton* button = Button(s.name);
    ASSERT_NE(button, nullptr) << s.name;
    // Holds one entry for each DownChanged, judged inside the signal: true means the state already
    // agreed with the new Down at that moment.
    std::vector<bool> shownAgainstState;
    QObject::connect(button, &TVtPngButton::DownChanged, button,
                     [&](bool down) { shownAgainstState.push_back(down == s.state()); });
    // Two clicks flip the switch and flip it back, so the next check wants exactly two entries; a
    // missing or repeated signal fails as well as a late state.
    for (int click = 0; click < 2; ++click) QTest::mouseClick(button, Qt::LeftButton);
    // The handler refers to this round's locals, so it must not outlive the round.
    QObject::disconnect(button, &TVtPngButton::DownChanged, button, nullptr);
    EXPECT_EQ(shownAgainstState, std::vector<bool>(2, true)) << s.name;
    EXPECT_EQ(button->Down(), s.state()) << s.name;
  }
}

TEST_F(SettingsWindowTest, OpensAtTheMainWindowAndClosesByItsButtons) {
  window().move(40, 30);
  auto* open = qobject_cast<TVtPngButton*>(window().Control(QStringLiteral("BtnSetting")));
  ASSERT_NE(open, nullptr);
  open->Click();
  EXPECT_TRUE(settings().isVisible());
  EXPECT_EQ(settings().pos(), QPoint(40, 30));
  for (const char* close : {"BtnSSave", "BtnSClose"}) {
    // The first close hides the window, so it is shown again before the second button is tried.
    settings().ShowAt(window().pos());
    Button(close)->Click();
    EXPECT_FALSE(settings().isVisible()) << close;
  }
}

TEST_F(SettingsWindowTest, ClearButtonsAskAndClearTheCurrentTable) {
  ScoreList& scores = program.players().scores();
  std::vector<std::string> asked;
  bool answer = false;
  // Takes the place of the question to the player; it reads `answer` at each call, so the reply
  // can change between clicks.
  scores.confirm = [&](const std::string& text) {
    asked.push_back(text);
    return answer;
  };
  state().LastScore = 900;
  scores.Zapisz_Wynik();
  Button("BtnSClearScore7")->Click();
  // The question was answered no, so the score stays.
  EXPECT_EQ(scores.grid().Score(1), 900);
  answer = true;
  Button("BtnSClearScore5")->Click();
  // Answered yes this time, yet 900 stays: the table cleared is not the one in the grid.
  EXPECT_EQ(scores.grid().Score(1), 900);
  Button("BtnSClearScoreALL")->Click();
  EXPECT_EQ(scores.grid().Score(1), 450);
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].substr(asked[0].size() - 1), "7");
}

TEST_F(SettingsWindowTest, DraggingTheBackgroundCarriesTheOtherWindows) {
  settings().ShowAt(QPoint(0, 0));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&settings()));
  const QPoint empty(700, 100);  // background, no control
  // A control under this point would take the press instead of the window.
  ASSERT_EQ(settings().childAt(empty), nullptr);
  QTest::mousePress(settings().windowHandle(), Qt::RightButton, {}, empty);
  QTest::mouseMove(settings().windowHandle(), empty + QPoint(30, 20));
  EXPECT_EQ(settings().pos(), QPoint(0, 0)) << "the right button does not drag";
  QTest::mouseRelease(settings().windowHandle(), Qt::RightButton, {}, empty);

  QMouseEvent press(QEvent::MouseButtonPress, empty, settings().mapToGlobal(empty), Qt::LeftButton,
                    Qt::LeftButton, {});
  QApplication::sendEvent(&settings(), &press);
  const QPoint to = empty + QPoint(30, 20);
  // The global position is the press point plus (30, 20), worked out before the window moves; a
  // move names no button of its own and reports the left one as held.
  QMouseEvent move(QEvent::MouseMove, to, settings().mapToGlobal(empty) + QPoint(30, 20),
                   Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(&settings(), &move);
  EXPECT_EQ(settings().pos(), QPoint(30, 20));
  // Only the settings window was sent events, so the other two got here through its drag.
  EXPECT_EQ(window().pos(), QPoint(30, 20));
  EXPECT_EQ(program.playerWindow().pos(), QPoint(30, 20));
}

}  // namespace
}  // namespace orbelia::test
