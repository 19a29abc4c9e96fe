// Random boards and thousands of random clicks, checking the board's invariants at every step.
#include "engine/tests/game_fixture.h"

namespace orbelia::test {
namespace {

// Holds after every click, even with a ball still under way. Cells 0 and 82 and the rim of
// ColorGrid lie outside the 81 playable cells, so a value there means some code wrote past the
// board. A failed ASSERT leaves only this helper, which is why the calls are wrapped in
// ASSERT_NO_FATAL_FAILURE.
void ExpectSound(const GameState& s) {
  ASSERT_EQ(s.BoardGrid[0], BoardCell{});
  ASSERT_EQ(s.BoardGrid[82], BoardCell{});
  ASSERT_EQ(s.Route[0], Point{});
  ASSERT_EQ(s.Route[kRouteCapacity + 1], Point{});
  ASSERT_EQ(s.Waypoints[0], Point{});
  ASSERT_EQ(s.Waypoints[kWaypointCapacity + 1], Point{});
  // One above the capacity is allowed: the travel code ends at Route[RouteCount - 1], which is
  // then still the last real slot.
  ASSERT_LE(s.RouteCount, kRouteCapacity + 1);
  for (int i = 0; i <= 10; ++i) {
    ASSERT_EQ(s.ColorGrid[0][i], 0);
    ASSERT_EQ(s.ColorGrid[10][i], 0);
    ASSERT_EQ(s.ColorGrid[i][0], 0);
    ASSERT_EQ(s.ColorGrid[i][10], 0);
  }
  ASSERT_GE(s.score(), 0);
  for (int i = 1; i <= 81; ++i) {
    ASSERT_GE(s.BoardGrid[i].color, 0);
    ASSERT_LE(s.BoardGrid[i].color, 8);
  }
}

// Valid only once the board has settled, since a travelling ball sets moving on its cell and keeps
// BoardReady at 0.
void ExpectIdleAgreement(const GameState& s) {
  ASSERT_EQ(s.BoardReady, 1);
  for (int i = 1; i <= 81; ++i) {
    ASSERT_EQ(s.ColorGrid[CellColumn(i)][CellRow(i)], s.BoardGrid[i].color) << "cell " << i;
    ASSERT_EQ(s.BoardGrid[i].marked, 0);
    ASSERT_EQ(s.BoardGrid[i].moving, 0);
  }
}

TEST(SoakTest, RandomClicksKeepTheBoardSound) {
  RecordingEffects effects;
  Random random(2024);
  Game game(effects, random);
  // Clicks have their own generator beside the game's, both with fixed seeds, so a failing run
  // repeats.
  std::mt19937 pick(7);
  int moves = 0, games = 0;
  for (int round = 0; round < 60; ++round) {
    std::string board(81, '0');
    const int density = static_cast<int>(pick() % 70);
    for (char& c : board)
      if (static_cast<int>(pick() % 100) < density) c = static_cast<char>('0' + 1 + pick() % 8);
    ASSERT_TRUE(SetBoard(game, board));
    game.state.Level = static_cast<int>(pick() % 3);
    game.state.ColorCount = 7 - 2 * game.state.Level;
    game.Nastepne();
    const uint32_t startGames = game.state.GameNumber;
    for (int step = 0; step < 1500; ++step) {
      // Every other click goes to a ball if nothing is selected, so that many moves are tried.
      int cell = 1 + static_cast<int>(pick() % 81);
      // The search wraps from cell 81 to 1 and takes at most 81 steps, so an empty board cannot
      // trap it.
      if (step % 2 == 0 && !game.state.KulkaAnim.visible) {
        for (int k = 0; k < 81 && game.state.BoardGrid[cell].color == 0; ++k) cell = cell % 81 + 1;
      }
      game.state.ClickedCell = {static_cast<uint8_t>(CellColumn(cell)),
                                static_cast<uint8_t>(CellRow(cell))};
      const bool wasTravelling = game.state.BoardReady == 0;
      game.SpeedButtonClick();
      // Counts just the clicks that set a ball going, not those made while one already travels.
      moves += game.state.BoardReady == 0 && !wasTravelling;
      ASSERT_NO_FATAL_FAILURE(ExpectSound(game.state));
      // About one click in four is left unsettled, so the next may arrive in mid-travel.
      if (pick() % 4 != 0) {
        ASSERT_TRUE(Settle(game));
        ASSERT_NO_FATAL_FAILURE(ExpectSound(game.state));
        ASSERT_NO_FATAL_FAILURE(ExpectIdleAgreement(game.state));
      }
    }
    games += static_cast<int>(game.state.GameNumber - startGames);
  }
  // Guards against a run that passes because the clicks hardly did anything.
  EXPECT_GT(moves, 1000);
  EXPECT_GT(games, 0);
}

}  // namespace
}  // namespace orbelia::test
