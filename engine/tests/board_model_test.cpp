/*
 * Checks the two forms of the board: BoardGrid, numbered 1 to 81 row by row, and the working copy
 * ColorGrid, addressed by column and row. Uzup_Tab carries the first into the second and empties
 * the route.
 */
#include "engine/tests/game_fixture.h"

namespace orbelia::test {
namespace {

TEST(CellIndexTest, NumbersCellsRowByRow) {
  struct Case {
    int index, col, row;
  };
  for (const Case& c : {Case{1, 1, 1}, Case{9, 9, 1}, Case{10, 1, 2}, Case{81, 9, 9}}) {
    EXPECT_EQ(CellIndex(c.col, c.row), c.index);
    EXPECT_EQ(CellColumn(c.index), c.col);
    EXPECT_EQ(CellRow(c.index), c.row);
  }
}

using BoardModelTest = GameTest;

TEST_F(BoardModelTest, FreeAndBlackTestsStayOnTheBoard) {
  SetUpBoard({"8........", "....3...."});
  struct Case {
    int col, row;
    bool free, black;
  };
  // Column 255 is what -1 becomes in an unsigned byte; like 0 and 10 it must count as off the
  // board, neither free nor black.
  const Case cases[] = {
      {0, 5, false, false}, {10, 5, false, false}, {5, 10, false, false},
      {5, 0, false, false}, {1, 1, false, true},   {5, 2, false, false},
      {2, 1, true, false},  {9, 9, true, false},   {255, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.col << "," << c.row);
    EXPECT_EQ(game.Sprawdz_poz(c.col, c.row), c.free);
    EXPECT_EQ(game.Jest_Czarna(c.col, c.row), c.black);
  }
}

TEST_F(BoardModelTest, RebuildCopiesColoursAndEmptiesTheRoute) {
  SetUpBoard({"12.......", ".........", "........7"});
  game.state.Route[5] = {3, 3};
  game.state.RouteCount = 6;
  // Cell (4, 4) is empty on the board, so this 5 exists only in the working copy and the rebuild
  // must overwrite it.
  game.state.ColorGrid[4][4] = 5;
  game.Uzup_Tab();
  EXPECT_EQ(game.state.ColorGrid[1][1], 1);
  EXPECT_EQ(game.state.ColorGrid[2][1], 2);
  EXPECT_EQ(game.state.ColorGrid[9][3], 7);
  EXPECT_EQ(game.state.ColorGrid[4][4], 0);
  // RouteCount is the next slot to fill, so 1 means no points.
  EXPECT_EQ(game.state.RouteCount, 1);
  EXPECT_EQ(game.state.Route[5], Point{});
}

TEST_F(BoardModelTest, StartUpAnnouncesThreeBallsWithChecksOn) {
  game.StartUp();
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_GE(game.state.KNew(slot).Tag, 1);
    EXPECT_LE(game.state.KNew(slot).Tag, 7);
  }
  EXPECT_EQ(game.state.PlacementChecks, 1);
  EXPECT_EQ(game.state.BoardReady, 1);
  EXPECT_EQ(BoardString(game), std::string(81, '0'));
}

}  // namespace
}  // namespace orbelia::test
