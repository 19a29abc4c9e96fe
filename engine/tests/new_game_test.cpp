/*
 * Checks what a new game clears, deals and records, and how the levels and the Training clock lead
 * into one. Restart records a qualifying score first, then clears the old board while events run,
 * and deals three balls from the level's colours. JudgeScore decides beforehand whether the score
 * qualifies. The level buttons restart only when called with true, and the clock restarts the game
 * when it reaches zero.
 */
#include "engine/tests/game_fixture.h"

namespace orbelia::test {
namespace {

class NewGameTest : public GameTest {
 protected:
  int Balls() const {
    int n = 0;
    for (int i = 1; i <= 81; ++i) n += game.state.BoardGrid[i].color > 0;
    return n;
  }
};

TEST_F(NewGameTest, RestartDealsThreeBallsOnACleanBoard) {
  SetUpBoard({"11112", "3", "4"});
  game.SetScore(77);
  game.state.KulkaAnim.visible = true;
  // Leftovers of a strike in progress: a marked ball, a half-shrunk one and the running vanish
  // timer. If any of them outlived the restart, it could remove a ball of the new game.
  game.state.BoardGrid[1].marked = 1;
  game.state.BoardGrid[1].vanishSize = 40;
  game.state.TimerZnik.enabled = true;
  game.Restart();
  EXPECT_EQ(Balls(), 3);
  EXPECT_EQ(game.state.score(), 0);
  EXPECT_EQ(game.view.ScoreCaption, "0");
  EXPECT_FALSE(game.state.KulkaAnim.visible);
  EXPECT_FALSE(game.state.TimerZnik.enabled);
  EXPECT_EQ(game.view.FloatingText.text, "RESTART");
  EXPECT_EQ(game.view.FloatingText.framesLeft, 50);
  EXPECT_EQ(game.view.FloatingText.size, 10);
  // The middle of the surface, which is 9 * 56 + 16 = 520 pixels wide.
  EXPECT_EQ(game.view.FloatingText.centerX, 260);
  EXPECT_EQ(hooks.resets, 1);
  EXPECT_EQ(hooks.recordedResults, 0);
  EXPECT_TRUE(game.state.MainWindowEnabled);
  EXPECT_EQ(game.state.PlacementChecks, 1);
  for (int i = 1; i <= 81; ++i) {
    EXPECT_EQ(game.state.BoardGrid[i].marked, 0);
    EXPECT_EQ(game.state.BoardGrid[i].vanishSize, 0);
    // The working copy must already hold the dealt balls, since the next move is searched in it.
    EXPECT_EQ(game.state.ColorGrid[CellColumn(i)][CellRow(i)], game.state.BoardGrid[i].color);
  }
  ASSERT_TRUE(Settle(game));
  EXPECT_EQ(Balls(), 3) << "no vanish of the old game eats a new ball";
}

TEST_F(NewGameTest, QualifyingScoreIsRecordedWithMessageOne) {
  SetUpBoard({"12"});
  game.SetScore(500);
  game.state.ScoreQualifies = 1;
  // The label shows "0" as soon as the result is recorded, while the old board still clears
  // and the score is still the recorded one.
  std::string shownWhileClearing;
  // No score is negative, so -1 marks that nothing has been noted yet; only the first event pump
  // of the restart is kept.
  int32_t scoreWhileClearing = -1;
  effects.onProcessMessages = [&] {
    if (scoreWhileClearing >= 0) return;
    shownWhileClearing = game.view.ScoreCaption;
    scoreWhileClearing = game.state.score();
  };
  game.Restart();
  // The hook refers to locals of this test, while the effects belong to the fixture and outlive
  // them.
  effects.onProcessMessages = nullptr;
  EXPECT_EQ(shownWhileClearing, "0");
  EXPECT_EQ(scoreWhileClearing, 500);
  EXPECT_EQ(game.state.LastScore, 500);
  EXPECT_EQ(game.view.FloatingText.text, "Gratulacje!");
  EXPECT_EQ(hooks.recordedResults, 1);
  EXPECT_EQ(hooks.listShows, 1);
}

// The tables' judgement decides whether the end of the game records the score: only a score
// above the table's lowest row enters it, and a judgement withdrawn records nothing.
TEST_F(NewGameTest, TheEndRecordsTheScoreOnlyWhenItBeatsTheTablesLowestRow) {
  struct Case {
    const char* what;
    int32_t score, lowest;
    bool withdrawn;
    int recorded;
  };
  const Case cases[] = {{"above the lowest row", 51, 50, false, 1},
                        {"equal to it", 50, 50, false, 0},
                        {"below it", 0, 50, false, 0},
                        {"at the top of the score", kMaxScore, kMaxScore - 1, false, 1},
                        {"withdrawn after a record", 51, 50, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hooks.recordedResults = 0;
    // The judgement works on the numbers passed in, so the game's own score need not be set.
    game.JudgeScore(c.score, c.lowest);
    if (c.withdrawn) game.WithdrawQualifyingScore();
    game.Restart();
    EXPECT_EQ(hooks.recordedResults, c.recorded);
  }
}

TEST_F(NewGameTest, LevelButtons) {
  struct Case {
    int level;
    int colors;
    bool clock;
  };
  // Button numbers are one above the level: BtnLevel1Click selects level 0. Training (level 1)
  // comes first, so the next case also shows that leaving it stops the clock and clears its Tag.
  for (const Case& c : {Case{1, 5, true}, Case{2, 3, false}, Case{0, 7, false}}) {
    SCOPED_TRACE(c.level);
    if (c.level == 0) game.BtnLevel1Click(true);
    if (c.level == 1) game.BtnLevel2Click(true);
    if (c.level == 2) game.BtnLevel3Click(true);
    EXPECT_EQ(game.state.Level, c.level);
    EXPECT_EQ(game.state.ColorCount, c.colors);
    EXPECT_EQ(game.state.TimerTrening.enabled, c.clock);
    EXPECT_EQ(game.state.TimerTrening.Tag, c.clock ? 600 : 0);
    EXPECT_EQ(game.state.Bonus1.enabled, c.clock);
    EXPECT_EQ(game.state.BtnLevel1.down, c.level == 0);
    EXPECT_EQ(game.state.BtnLevel2.down, c.level == 1);
    EXPECT_EQ(game.state.BtnLevel3.down, c.level == 2);
    // The colour count must change before the deal, or the first balls of a three-colour game
    // could still have colours up to 7.
    for (int i = 1; i <= 81; ++i) EXPECT_LE(game.state.BoardGrid[i].color, c.colors);
    // Cleared by hand, so the false expected in the next case says only that the click does not
    // turn it on.
    game.state.Bonus1.enabled = false;
  }
}

TEST_F(NewGameTest, LevelFromCodeDoesNotRestart) {
  SetUpBoard({"12345"});
  game.BtnLevel3Click(false);
  EXPECT_EQ(game.state.Level, 2);
  // The level changes at once, but the colours of the running game stay.
  EXPECT_EQ(game.state.ColorCount, 7) << "the colours change with the next game";
  EXPECT_EQ(BoardString(game), Board({"12345"}));
}

TEST_F(NewGameTest, TrainingClock) {
  game.BtnLevel2Click(true);
  struct Step {
    int ticks;
    const char* caption;
    int beeps;
  };
  // The ticks add up to 600, one whole game. Each second from 0:10 to 0:01 beeps: one in the
  // second step, one in the third and eight in the last. The tick that reaches zero plays the
  // error sound instead, and the new game replaces the caption with "?".
  const Step steps[] = {{1, "9:59", 0}, {589, "0:10", 1}, {1, "0:09", 1}, {9, "0:00", 8}};
  for (const Step& s : steps) {
    effects.sounds.clear();
    for (int i = 0; i < s.ticks; ++i) game.TimerTreningTimer();
    const auto beeps = std::count(effects.sounds.begin(), effects.sounds.end(), "SoundBeep");
    if (std::string(s.caption) == "0:00") {
      EXPECT_EQ(beeps, 8) << "0:08 down to 0:01";
      EXPECT_EQ(effects.sounds.back(), "Sounderror");
      EXPECT_EQ(game.view.PanelCaptions.Bonus1, "?");
      EXPECT_EQ(game.state.TimerTrening.Tag, 600);
      EXPECT_TRUE(game.state.TimerTrening.enabled);
      EXPECT_EQ(game.state.GameNumber, 2u);
    } else {
      EXPECT_EQ(game.view.PanelCaptions.Bonus1, s.caption);
      EXPECT_EQ(beeps, s.beeps);
    }
  }
}

}  // namespace
}  // namespace orbelia::test
