// The bonus panel driven through the headless driver's commands, and a long random soak.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "apps/orbelia-cli/bonus_commands.h"
#include "apps/orbelia-cli/script_runner.h"
#include "engine/game.h"
#include "session/game_session.h"

namespace orbelia {
namespace {

// One runner lives as long as the test, so a second Run in the same test goes on with the game the
// first one left. `status` and `error` hold the outcome of the latest Run only.
class BonusScriptTest : public ::testing::Test {
 protected:
  BonusScriptTest() { AddBonusCommands(runner); }

  // Returns the last JSON line the script printed; earlier `state` lines are parsed and dropped. A
  // script that prints nothing gives a null value, and a printed line that is not JSON throws.
  nlohmann::json Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    status = runner.Run(in, out, err);
    error = err.str();
    std::istringstream lines(out.str());
    nlohmann::json last;
    for (std::string line; std::getline(lines, line);) last = nlohmann::json::parse(line);
    return last;
  }

  ScriptRunner runner;
  int status = 0;
  std::string error;
};

TEST_F(BonusScriptTest, SuperBonusFillsThePanel) {
  const nlohmann::json s = Run("award 19\nstate\npress SuperBonus\nrand 0\nstate\n");
  ASSERT_EQ(status, 0) << error;
  EXPECT_EQ(s["sounds"], nlohmann::json::parse(R"(["SoundBonus"])")) << "the press";
  const nlohmann::json& b = s["bonuses"];
  for (const char* name : {"Bonus1", "Bonus2", "Bonus3", "Bonus4", "Bonus5", "Bonus6", "Bonus7",
                           "Bonus8", "Bonus9", "BonusBomba"}) {
    EXPECT_EQ(b[name]["enabled"], true) << name;
  }
  EXPECT_EQ(b["SuperBonus"]["enabled"], false);
  EXPECT_EQ(b["BonusBomba"]["caption"], "9");
  EXPECT_EQ(b["BonusBomba"]["style"], "btSpeed");
  EXPECT_EQ(b["Bonus1"]["cursor"], "crHelp");
  // The label shows the remaining time as minutes and seconds: 180 ticks read "(3:00)".
  EXPECT_EQ(b["LBonus4"]["caption"], "(3:00)");
  EXPECT_EQ(b["LBonus6"]["visible"], true);
  EXPECT_EQ(b["TimerBonusBlack"]["tag"], 180);
  EXPECT_EQ(b["ImageBonus7"]["visible"], true);
  // Colour 8 is the black ball, which the black-ball bonus puts in the first announced slot.
  EXPECT_EQ(s["next"][0], 8);
}

TEST_F(BonusScriptTest, BombArmsThroughTheSpeedButton) {
  const nlohmann::json s = Run("board 1" + std::string(80, '0') +
                               "\naward 6\naward 6\naward 6\nrand 0\npress BonusBomba\nstate\n");
  ASSERT_EQ(status, 0) << error;
  EXPECT_EQ(s["bonuses"]["BonusBomba"]["down"], true);
  EXPECT_EQ(s["bonuses"]["BonusBomba"]["tag"], 2);
  EXPECT_EQ(s["bombColor"], 1);
  EXPECT_EQ(s["boardCursor"], "crSizeAll");
  EXPECT_EQ(s["bonuses"]["ImageBonusBomba"]["visible"], true);
  // The second script continues on the same runner, so this click lands while the bomb button is
  // still down. It releases the button, brings the score to 20 and leaves the button disabled.
  const nlohmann::json after = Run("click 9 9\nstate\n");
  EXPECT_EQ(after["bonuses"]["BonusBomba"]["down"], false);
  EXPECT_EQ(after["score"], 20);
  EXPECT_EQ(after["bonuses"]["BonusBomba"]["enabled"], false);
}

TEST_F(BonusScriptTest, UndoBytesAndDisabledButtonsTakeNoPress) {
  // Bonus9 is disabled here, and pressing it is no error: the script goes on with status 0,
  // without a sound or a marked cell.
  const nlohmann::json s = Run("board 1" + std::string(80, '0') +
                               "\nnext 2 3 4\npress Bonus9\nclick 1 1\nclick 2 1\nstate\n");
  ASSERT_EQ(status, 0) << error;
  EXPECT_EQ(s["undo"].size(), 94u);
  // Bytes 0 to 80 are the cells as they stood before the move: the ball is still in cell 1
  // although it was sent to 2 1. The first announced colour, 2, follows at byte 81.
  EXPECT_EQ(s["undo"][0], 1);
  EXPECT_EQ(s["undo"][81], 2);
  EXPECT_EQ(s["undoScore"], 0);
  EXPECT_EQ(s["sounds"], nlohmann::json::array());
  EXPECT_EQ(s["marked"], std::string(81, '0'));
}

// A count of ticks that outlasts the timer is a bad line: the ticks past its end would run a
// countdown the game has stopped.
TEST_F(BonusScriptTest, TicksStopWithTheirTimer) {
  nlohmann::json s = Run("award 12\ntick TimerBonusX3 180\nstate\n");
  ASSERT_EQ(status, 0) << error;
  EXPECT_EQ(s["bonuses"]["TimerBonusX3"]["enabled"], false);
  EXPECT_EQ(s["bonuses"]["Bonus4"]["enabled"], false);

  Run("award 12\ntick TimerBonusX3 181\n");
  EXPECT_EQ(status, 2);
  EXPECT_NE(error.find("line 2: tick: TimerBonusX3 is stopped (after 180 of 181 ticks)"),
            std::string::npos)
      << error;
  s = Run("state\n");
  EXPECT_EQ(s["bonuses"]["TimerBonusX3"]["tag"], 180) << "the line changed nothing";
}

TEST_F(BonusScriptTest, BadAwardIsAnError) {
  Run("award 300\n");
  EXPECT_EQ(status, 2);
  EXPECT_NE(error.find("line 1"), std::string::npos);
}

// Random clicks on the board and every bonus button, with timers ticked, checking that the
// panel's widgets always agree with its state.
void ExpectPanelAgrees(const GameState& s, const GameView& v) {
  // Cells count from 1, so 0 and 82 lie just outside the 81 playable ones and must keep their
  // default value.
  ASSERT_EQ(s.BoardGrid[0], BoardCell{});
  ASSERT_EQ(s.BoardGrid[82], BoardCell{});
  ASSERT_GE(s.score(), 0);
  ASSERT_GE(s.BonusBomba.Tag, 0);
  ASSERT_EQ(s.BonusBomba.enabled, s.BonusBomba.Tag != 0);
  for (int i = 1; i <= kCellCount; ++i) {
    // 0 is an empty cell and 8 the black ball, the highest colour.
    ASSERT_GE(s.BoardGrid[i].color, 0);
    ASSERT_LE(s.BoardGrid[i].color, 8);
  }
  using PC = BonusPanelCursors;
  // A button whose panel cursor is crSizeAll may be enabled without its timer or label, so the
  // checks below leave it out. The pointer to member lets one lambda read the cursor of whichever
  // button is asked about.
  auto offered = [&](Cursor PC::*cursor) { return v.PanelCursors.*cursor == Cursor::crSizeAll; };
  auto held = [&](const ButtonState& b, Cursor PC::*cursor) {
    return b.enabled && !offered(cursor);
  };
  // Equality checks both directions: a button left enabled after its timer stopped fails, and so
  // does a timer still running behind a disabled button.
  if (!offered(&PC::Bonus4)) {
    ASSERT_EQ(s.Bonus4.enabled, s.TimerBonusX3.enabled);
  }
  if (!offered(&PC::Bonus6)) {
    ASSERT_EQ(s.Bonus6.enabled, s.TimerBonusOOOO.enabled);
  }
  if (held(s.Bonus4, &PC::Bonus4)) {
    ASSERT_TRUE(s.LBonus4.visible);
  }
  if (held(s.Bonus6, &PC::Bonus6)) {
    ASSERT_TRUE(s.LBonus6.visible);
  }
  if (held(s.Bonus8, &PC::Bonus8)) {
    ASSERT_TRUE(s.LBonus8.visible);
  }
  if (held(s.Bonus5, &PC::Bonus5)) {
    ASSERT_GT(s.Bonus5.Tag, 0);
    ASSERT_TRUE(s.LBonus5.visible);
    ASSERT_EQ(v.PanelCaptions.LBonus5, "x" + std::to_string(s.Bonus5.Tag));
  }
  if (held(s.Bonus7, &PC::Bonus7)) {
    ASSERT_TRUE(s.ImageBonus7.visible);
    ASSERT_GE(s.Bonus7.Tag, 1);
    ASSERT_LE(s.Bonus7.Tag, 7);
  }
  // This holds one way only: a pressed bomb needs its picture, but a visible picture with the
  // button up is not a failure here.
  if (s.BonusBomba.down) {
    ASSERT_TRUE(s.ImageBonusBomba.visible);
  }
  ASSERT_GE(s.Bonus5.Tag, 0);
}

TEST_F(BonusScriptTest, Soak) {
  const char* buttons[] = {"Bonus1", "Bonus2", "Bonus3", "Bonus4",     "Bonus5",    "Bonus6",
                           "Bonus7", "Bonus8", "Bonus9", "BonusBomba", "SuperBonus"};
  const char* timers[] = {"TimerBonusX3", "TimerBonusOOOO", "TimerBonusBlack", "TimerTrening"};
  // Two fixed seeds, one for the picks here and one for the game's own draws, let a failing step
  // be met again by running the test again.
  std::mt19937 pick(5);
  Run("seed 11\nrestart\n");
  int presses = 0;
  for (int step = 0; step < 20000; ++step) {
    std::string line;
    // Ten equal chances: two press a bonus button, one each ticks, awards, settles or may change
    // level, and four click a cell. Ticking, and usually the level case, leave `line` empty; a
    // blank line is accepted, and the panel is still checked after it.
    switch (pick() % 10) {
      case 0:
      case 1:
        line = std::string("press ") + buttons[pick() % 11];
        ++presses;
        break;
      case 2: {
        // Up to 39 ticks of a timer, as many as it runs for.
        const SessionTimer* timer = GameSession::FindTimer(timers[pick() % 4]);
        const int ticks = static_cast<int>(pick() % 40);
        int run = 0;
        // One tick per Run, with the timer looked at before each, because a tick of a stopped
        // timer is a bad line and would fail the step.
        while (run < ticks && (runner.game().state.*timer->state).enabled) {
          Run("tick " + std::string(timer->name) + "\n");
          ASSERT_EQ(status, 0) << "step " << step << ": " << timer->name << ": " << error;
          ++run;
        }
        break;
      }
      case 3:
        line = "award " + std::to_string(pick() % 22);
        break;
      case 4:
        line = "settle";
        break;
      case 5:
        // One in fifty of a tenth of the steps, so about 40 level presses in the whole soak. They
        // are not counted in `presses`.
        if (pick() % 50 == 0) line = "press BtnLevel" + std::to_string(1 + pick() % 3);
        break;
      default:
        line = "click " + std::to_string(1 + pick() % 9) + " " + std::to_string(1 + pick() % 9);
    }
    Run(line + "\n");
    ASSERT_EQ(status, 0) << "step " << step << ": " << line << ": " << error;
    // A failed ASSERT inside the helper returns from the helper only; this wrapper is what ends
    // the test at the first bad step.
    ASSERT_NO_FATAL_FAILURE(ExpectPanelAgrees(runner.game().state, runner.game().view))
        << "after " << line;
  }
  // Two cases in ten give about 4000 presses in 20000 steps, so 3000 leaves room for chance while
  // still failing if the presses stop being made.
  EXPECT_GT(presses, 3000);
}

}  // namespace
}  // namespace orbelia
