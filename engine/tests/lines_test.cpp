/*
 * Checks how a strike is found, scored and cleared, and how the score moves. Trafiony tests the
 * runs through one cell, adds the points, reports the ball count to the bonus rules and empties
 * the struck cells in ColorGrid at once. The balls stay in BoardGrid, marked, until TimerZnikTimer
 * and the frames that follow shrink them away. ZmienPunkty counts the score up or down step by
 * step and lets events run meanwhile, so a new game can begin in the middle of it.
 */
#include <functional>
#include <limits>

#include "engine/tests/game_fixture.h"

namespace orbelia::test {
namespace {

using LinesTest = GameTest;

struct StrikeCase {
  const char* name;
  std::vector<std::string> board;
  Point at;
  bool x3, oooo;
  int points;               // added to the score
  int count;                // ball count handed to the award
  std::vector<Point> left;  // cells that keep their ball in ColorGrid
};

TEST_F(LinesTest, StrikesAndScores) {
  // A ball is worth 2 points, doubled by the OOOO timer and tripled by X3: four balls give 4 * 2 *
  // 2 = 16, five with both timers 5 * 2 * 2 * 3 = 60. A ball shared by two runs counts in each, so
  // the cross of nine balls counts 10. The joker (8) extends runs of either colour but stays on
  // the board: with four red and four yellow around it, it makes two runs of five.
  const StrikeCase cases[] = {
      {"five in a row", {"11111"}, {3, 1}, false, false, 10, 5, {}},
      {"four in a row scores nothing", {"1111"}, {4, 1}, false, false, 0, 0, {{1, 1}}},
      {"four with the four-ball bonus", {"1111"}, {4, 1}, false, true, 16, 4, {}},
      {"five with x3", {"11111"}, {1, 1}, true, false, 30, 5, {}},
      {"five with both timers", {"11111"}, {5, 1}, true, true, 60, 5, {}},
      {"column", {"2", "2", "2", "2", "2"}, {1, 5}, false, false, 10, 5, {}},
      {"falling diagonal", {"3", ".3", "..3", "...3", "....3"}, {3, 3}, false, false, 10, 5, {}},
      {"rising diagonal", {"....4", "...4", "..4", ".4", "4"}, {1, 5}, false, false, 10, 5, {}},
      {"plus-shaped cross",
       {"..1", "..1", "11111", "..1", "..1"},
       {3, 3},
       false,
       false,
       20,
       10,
       {}},
      {"six and five",
       {"...1", "...1", "111111", "...1", "...1"},
       {4, 3},
       false,
       false,
       22,
       11,
       {}},
      {"joker inside a line stays", {"11811"}, {1, 1}, false, false, 10, 5, {{3, 1}}},
      {"joker between 3 red and 2 yellow", {"11182"}, {4, 1}, false, false, 0, 0, {{1, 1}}},
      {"joker between 4 red and 4 yellow", {"111182222"}, {5, 1}, false, false, 20, 10, {{5, 1}}},
  };
  for (const StrikeCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpBoard(c.board);
    game.SetScore(100);
    game.state.TimerBonusX3.enabled = c.x3;
    game.state.TimerBonusOOOO.enabled = c.oooo;
    hooks.awards.clear();
    effects.sounds.clear();
    const int color = Color(c.at.col, c.at.row);
    const uint8_t hit = game.Trafiony(c.at.col, c.at.row, color);
    EXPECT_EQ(hit, c.points > 0 ? 1 : 0);
    EXPECT_EQ(game.state.score(), 100 + c.points);
    EXPECT_EQ(game.view.ScoreCaption, std::to_string(100 + c.points));
    // The award is called once even on a miss, with a count of 0.
    EXPECT_EQ(hooks.awards, std::vector<int>{c.count});
    EXPECT_EQ(game.state.TimerZnik.enabled, c.points > 0);
    const bool clap = !effects.sounds.empty() && effects.sounds[0] == "SoundClap";
    EXPECT_EQ(clap, c.count > 10);
    if (c.points > 0) {
      EXPECT_EQ(game.view.FloatingText.text, std::to_string(c.points));
    }
    for (const Point& p : c.left) EXPECT_NE(game.state.ColorGrid[p.col][p.row], 0) << p;
    // Struck balls stay on the board (marked) until they have vanished.
    for (int i = 1; i <= 81; ++i) {
      if (game.state.BoardGrid[i].marked) {
        EXPECT_NE(game.state.BoardGrid[i].color, 0);
      }
    }
    game.state.TimerBonusX3.enabled = game.state.TimerBonusOOOO.enabled = false;
  }
}

TEST_F(LinesTest, StruckBallsVanishAfterTheTimer) {
  SetUpBoard({"11111", "2"});
  game.Trafiony(1, 1, 1);
  EXPECT_EQ(Color(3, 1), 1) << "still on the board while it vanishes";
  EXPECT_EQ(game.state.ColorGrid[3][1], 0) << "but already gone from the working copy";
  game.TimerZnikTimer();
  EXPECT_EQ(effects.sounds.back(), "SoundZnik");
  EXPECT_EQ(game.state.BoardGrid[1].vanishSize, 50);
  ASSERT_TRUE(Settle(game));
  EXPECT_EQ(BoardString(game), Board({".....", "2"}));
}

TEST_F(LinesTest, ColourZeroOnlyHidesTheMarker) {
  game.state.KulkaAnim.visible = true;
  // With colour 0 the result is 1 although nothing was struck, so a 1 alone does not prove a
  // strike.
  EXPECT_EQ(game.Trafiony(4, 4, 0), 1);
  EXPECT_FALSE(game.state.KulkaAnim.visible);
  EXPECT_TRUE(hooks.awards.empty());
}

TEST_F(LinesTest, KidsLevelAwardsNothing) {
  SetUpBoard({"11111"});
  // With three colours the points still count, but the award is not called at all, unlike a miss
  // on the other levels, which reports 0.
  game.state.ColorCount = 3;
  game.Trafiony(1, 1, 1);
  EXPECT_EQ(game.state.score(), 10);
  EXPECT_TRUE(hooks.awards.empty());
}

struct CountCase {
  int start, d, end, piks;
};

TEST_F(LinesTest, AnimatedScoreChange) {
  // The intervals fit |d| / 100 + 1, taken from the requested change after the cap and not from
  // the distance really counted: -300 gives 4, so the 120 points down to zero make 120 / 4 = 30
  // ticks.
  const CountCase cases[] = {
      {120, -300, 0, 30},   // stops at zero; a tick every 4 points
      {0, 7000, 5000, 98},  // capped at 5000; a tick every 51 points
      {10, 100, 110, 50},   // a tick every 2 points
      {10, 0, 10, 0},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.d);
    game.SetScore(c.start);
    effects.sounds.clear();
    effects.enabledChanges.clear();
    game.ZmienPunkty(c.d);
    EXPECT_EQ(game.state.score(), c.end);
    EXPECT_EQ(std::count(effects.sounds.begin(), effects.sounds.end(), "SoundPik"), c.piks);
    // The window is disabled once and enabled again even for a change of 0.
    EXPECT_EQ(effects.enabledChanges, (std::vector<bool>{false, true}));
    EXPECT_TRUE(game.state.MainWindowEnabled);
  }
}

// The Training clock running out while the score counts must neither hang nor add the old
// game's points to the new one.
Game* gCounting = nullptr;
TEST_F(LinesTest, ClockEndDuringScoreCountStartsACleanGame) {
  game.state.Level = 1;
  game.Restart();
  // One second is left, so the first tick during the count ends the game.
  game.state.TimerTrening.Tag = 1;
  gCounting = &game;
  effects.onProcessMessages = [] {
    if (gCounting->state.TimerTrening.enabled) gCounting->TimerTreningTimer();
  };
  game.ZmienPunkty(150);
  effects.onProcessMessages = nullptr;
  // A full 600 shows that no tick reached the new clock after it was set: the count stopped along
  // with the old game.
  EXPECT_EQ(game.state.TimerTrening.Tag, 600);
  EXPECT_EQ(game.state.score(), 0);
  EXPECT_TRUE(game.state.MainWindowEnabled);
}

// The score stops at the most its label shows, however it grows. A score written past the top
// (the driver took any int) overflowed into a negative score at the next strike.
TEST_F(LinesTest, ScoreStopsAtItsMaximum) {
  struct Case {
    const char* name;
    int32_t start;
    std::function<void()> grow;
  };
  // The board is laid after SetScore, so these cases also need SetUpBoard to keep the score. The
  // strike must report 1 even when no point can be added.
  const auto strikeFive = [&] {
    SetUpBoard({"11111"});
    ASSERT_EQ(game.Trafiony(3, 1, 1), 1);
  };
  const Case cases[] = {
      {"a strike", kMaxScore - 4, strikeFive},
      {"a strike at the top", kMaxScore, strikeFive},
      {"a strike past the top", std::numeric_limits<int32_t>::max(), strikeFive},
      {"the counting change", kMaxScore - 10, [&] { game.ZmienPunkty(100); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.SetScore(c.start);
    c.grow();
    EXPECT_EQ(game.state.score(), kMaxScore);
    EXPECT_EQ(game.view.ScoreCaption, "9999999");
  }
}

}  // namespace
}  // namespace orbelia::test
