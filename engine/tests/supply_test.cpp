/*
 * Checks how new balls are announced and placed: Nastepne draws up to three colours into the KNew
 * slots, and Nowe puts them on free cells and then announces the next ones. The tests fix the
 * board, the announced colours and the scripted random numbers first, as Nowe uses all three. Tag
 * 0 in a slot means no ball. Settle is called before the board is read where a move or a vanishing
 * line has to finish.
 */
#include "engine/tests/game_fixture.h"

namespace orbelia::test {
namespace {

using SupplyTest = GameTest;

// Colour is (column + 2 * row) mod 7 + 1 with both counted from 0, so neighbours differ by 1 along
// a row or one diagonal, 2 down a column and 3 along the other diagonal, and no two adjacent cells
// match. Free cells are taken from the end at string positions 80, 73, 66 and so on, which allows
// at most 12.
std::string FullBoardBut(int freeCells) {
  // Colours that never make five in a row, column or diagonal.
  std::string b(81, '0');
  for (int i = 0; i < 81; ++i) b[i] = static_cast<char>('1' + ((i % 9) + 2 * (i / 9)) % 7);
  for (int i = 0; i < freeCells; ++i) b[80 - i * 7] = '0';
  return b;
}

TEST_F(SupplyTest, AnnouncesNoMoreBallsThanFreeCells) {
  struct Case {
    int free;
    std::vector<bool> filled;
  };
  for (const Case& c :
       {Case{3, {true, true, true}}, Case{2, {true, true, false}}, Case{1, {true, false, false}}}) {
    ASSERT_TRUE(SetBoard(game, FullBoardBut(c.free)));
    game.Nastepne();
    for (int slot = 1; slot <= 3; ++slot) {
      EXPECT_EQ(game.state.KNew(slot).Tag > 0, c.filled[slot - 1]) << c.free << " slot " << slot;
    }
  }
}

TEST_F(SupplyTest, PlacesTheAnnouncedBallsOnScriptedCells) {
  SetUpBoard({"1"});
  game.SetAnnounced(1, 2);
  game.SetAnnounced(2, 3);
  game.SetAnnounced(3, 4);
  // Free cells are counted in CellIndex order: offset 0 is the first free cell.
  random.Script({0, 0, 77, 0, 1, 2});
  // The first three numbers pick cells: with (1, 1) taken, offset 0 is (2, 1), then offset 0 is
  // (3, 1), and 77 is the last of the 78 cells left, (9, 9). The other three draw the next
  // colours, 0, 1 and 2 giving 1, 2 and 3.
  game.Nowe();
  EXPECT_EQ(Color(2, 1), 2);
  EXPECT_EQ(Color(3, 1), 3);
  EXPECT_EQ(Color(9, 9), 4);
  EXPECT_EQ(game.state.KNew1.Tag, 1);
  EXPECT_EQ(game.state.KNew2.Tag, 2);
  EXPECT_EQ(game.state.KNew3.Tag, 3);
}

TEST_F(SupplyTest, LevelLimitsTheColours) {
  game.state.ColorCount = 3;
  for (int i = 0; i < 200; ++i) {
    game.Nastepne();
    for (int slot = 1; slot <= 3; ++slot) {
      ASSERT_GE(game.state.KNew(slot).Tag, 1);
      ASSERT_LE(game.state.KNew(slot).Tag, 3);
    }
  }
}

// A line finished by a placed ball, not by the player's move, leaves the score at 40.
TEST_F(SupplyTest, BallCompletingALineVanishesWithoutPoints) {
  SetUpBoard({"1111"});
  game.SetScore(40);
  game.SetAnnounced(1, 1);
  game.SetAnnounced(2, 0);
  game.SetAnnounced(3, 0);
  random.Script({0});  // the first free cell: (5, 1)
  game.Nowe();
  EXPECT_EQ(game.state.score(), 40);
  EXPECT_EQ(effects.sounds, std::vector<std::string>{"SoundError"});
  EXPECT_EQ(hooks.awards, std::vector<int>{5}) << "the line still earns bonuses";
  ASSERT_TRUE(Settle(game));
  EXPECT_EQ(BoardString(game).substr(0, 9), "000000000");
}

TEST_F(SupplyTest, TwoMovesBonusSkipsTwoPlacements) {
  SetUpBoard({"1"});
  game.state.Bonus3.Tag = 99;
  // A colour is set so that the test can tell that a skipped placement also leaves the
  // announcement alone.
  const int announced = game.state.KNew1.Tag = 5;
  game.Nowe();
  // The tag goes from 99 to 9 to 0, one step for each placement withheld; at 0 the third call
  // places balls again.
  EXPECT_EQ(game.state.Bonus3.Tag, 9);
  game.Nowe();
  EXPECT_EQ(game.state.Bonus3.Tag, 0);
  EXPECT_EQ(BoardString(game), Board({"1"}));
  EXPECT_EQ(game.state.KNew1.Tag, announced);
  game.Nowe();
  EXPECT_NE(BoardString(game), Board({"1"}));
}

TEST_F(SupplyTest, BlackBallAvoidsBlackNeighbours) {
  SetUpBoard({"8"});
  game.SetAnnounced(1, 8);
  game.SetAnnounced(2, 0);
  game.SetAnnounced(3, 0);
  random.Script({0});  // first free cell (2, 1) touches the black ball
  game.Nowe();
  EXPECT_EQ(Color(2, 1), 0);
  EXPECT_EQ(Color(3, 1), 8) << "the next free cell without a black neighbour";
}

TEST_F(SupplyTest, MoveThatStrikesNothingFillsTheLastTwoCellsAndRestarts) {
  std::string b = FullBoardBut(0);
  b[CellIndex(1, 1) - 1] = '0';
  b[CellIndex(3, 1) - 1] = '0';  // the mover goes here
  b[CellIndex(4, 1) - 1] = '6';
  ASSERT_TRUE(SetBoard(game, b));
  game.SetAnnounced(1, 1);
  game.SetAnnounced(2, 2);
  game.SetAnnounced(3, 0);
  // The move from (4, 1) to (3, 1) leaves (1, 1) and (4, 1) empty, just enough for the two
  // announced balls.
  Click(4, 1);
  Click(3, 1);
  ASSERT_TRUE(Settle(game));
  EXPECT_EQ(game.state.GameNumber, 1u) << "the full board started a new game";
  int balls = 0;
  for (int i = 1; i <= 81; ++i) balls += game.state.BoardGrid[i].color > 0;
  // Three balls on the board are those of the fresh game, not remains of the full one.
  EXPECT_EQ(balls, 3);
  EXPECT_EQ(game.state.score(), 0);
}

TEST_F(SupplyTest, PlacementStopsWhenNoCellIsFree) {
  ASSERT_TRUE(SetBoard(game, FullBoardBut(1)));
  game.SetAnnounced(1, 1);
  game.SetAnnounced(2, 2);
  game.SetAnnounced(3, 3);
  game.state.PlacementChecks = 0;
  game.Nowe();  // one ball fits; the board is then full and a new game begins
  EXPECT_EQ(game.state.GameNumber, 1u);
  // Two balls are left without a cell; a search running off either end of the board would show in
  // these border cells.
  EXPECT_EQ(game.state.BoardGrid[0], BoardCell{});
  EXPECT_EQ(game.state.BoardGrid[82], BoardCell{});
}

}  // namespace
}  // namespace orbelia::test
