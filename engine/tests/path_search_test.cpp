/*
 * Checks the way from a click to a travelling ball. Ruch lifts the ball out of ColorGrid, lays
 * waypoints, walks between them into Route and has CleanRoute reduce the walk to its corners;
 * TimerRuchTimer then starts one straight segment at a time. A failed search must put the ball
 * back and leave the board, the timer and the undo snapshot untouched. Route is filled from slot
 * 1, and RouteCount is one past its last point.
 */
#include "engine/route_cleanup.h"
#include "engine/tests/game_fixture.h"

namespace orbelia::test {
namespace {

using PathSearchTest = GameTest;

struct RouteCase {
  const char* name;
  std::vector<std::string> board;
  Point from, to;
  std::vector<Point> route;  // empty: the move fails
};

TEST_F(PathSearchTest, CleanedRoutes) {
  // Routes list only the start, the corners and the target. In the third case the wall fills rows
  // 1 to 8 of column 5, so (5, 9) is the only gap and the ball has to go down to row 9 and back
  // up.
  const RouteCase cases[] = {
      {"diagonal across an empty board goes down first",
       {"1"},
       {1, 1},
       {9, 9},
       {{1, 1}, {1, 9}, {9, 9}}},
      {"adjacent cell", {"1"}, {1, 1}, {2, 1}, {{1, 1}, {2, 1}}},
      {"wall in column 5 is circled along the edge",
       {"....2", ".1..2", "....2", "....2", "....2", "....2", "....2", "....2"},
       {2, 2},
       {8, 2},
       {{2, 2}, {2, 9}, {8, 9}, {8, 2}}},
      {"straight up a free column",
       {".........", ".........", "....", "", "", "", "", "", "3"},
       {1, 9},
       {1, 1},
       {{1, 9}, {1, 1}}},
      {"around a short wall",
       {".........", "..2222...", "..2.....", "...1....."},
       {4, 4},
       {4, 1},
       {{4, 4}, {2, 4}, {2, 1}, {4, 1}}},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> rows = c.board;
    SetUpBoard(rows);
    const int color = Color(c.from.col, c.from.row);
    game.Ruch(CellIndex(c.from.col, c.from.row), CellIndex(c.to.col, c.to.row));
    if (c.route.empty()) {
      EXPECT_EQ(game.state.MoveFailed, 1);
      continue;
    }
    ASSERT_EQ(game.state.MoveFailed, 0);
    EXPECT_EQ(Route(), c.route);
    EXPECT_EQ(game.state.BoardReady, 0);
    EXPECT_TRUE(game.state.TimerRuch.enabled);
    // Slot 1 holds the start, so the first segment leads to the point in slot 2.
    EXPECT_EQ(game.state.TimerRuch.Tag, 2);
    ASSERT_TRUE(Settle(game));
    EXPECT_EQ(Color(c.to.col, c.to.row), color);
    EXPECT_EQ(Color(c.from.col, c.from.row), 0);
  }
}

TEST_F(PathSearchTest, EmptyBoardDiagonalLaysSeventeenWaypoints) {
  SetUpBoard({"1"});
  game.Ruch(CellIndex(1, 1), CellIndex(9, 9));
  // Nine cells down column 1 and eight more along row 9 make 17 waypoints; cleaning later leaves
  // just three points of them.
  std::vector<Point> expected;
  for (uint8_t r = 1; r <= 9; ++r) expected.push_back({1, r});
  for (uint8_t c = 2; c <= 9; ++c) expected.push_back({c, 9});
  std::vector<Point> laid;
  // Reading up to 18 lets one waypoint too many show up as a difference.
  for (int i = 1; i <= 18 && game.state.Waypoints[i].isSet(); ++i)
    laid.push_back(game.state.Waypoints[i]);
  EXPECT_EQ(laid, expected);
}

TEST_F(PathSearchTest, EnclosedDestinationFailsAndLeavesEverythingAlone) {
  // The four balls close (5, 5) orthogonally while its diagonals stay open, so the refusal also
  // shows that a ball cannot slip through diagonally.
  SetUpBoard({"1........", ".........", ".........", "....2....", "...2.2...", "....2...."});
  const std::string before = BoardString(game);
  game.Ruch(CellIndex(1, 1), CellIndex(5, 5));
  EXPECT_EQ(game.state.MoveFailed, 1);
  EXPECT_EQ(BoardString(game), before);
  EXPECT_EQ(game.state.ColorGrid[1][1], 1) << "the source is restored in the working copy";
  // The snapshot belongs to moves that succeed; one taken here would give undo a move that never
  // happened.
  EXPECT_EQ(hooks.undoSnapshots, 0);
  EXPECT_EQ(game.state.BoardReady, 1);
  EXPECT_FALSE(game.state.TimerRuch.enabled);
  EXPECT_LE(game.state.RouteCount, kRouteCapacity + 1);
}

TEST_F(PathSearchTest, WalkThatWouldOverflowTheRouteFails) {
  // Boards where the walk towards later waypoints, after an earlier one failed, records more
  // than the Route holds.
  struct Case {
    const char* board;
    int from, to;
  };
  const Case cases[] = {
      {"420650005000551124070100106472307000304056400027700520000000603560062700000050642", 5, 60},
      {"030011110245507127000006500300007406100000440000160030555030606406212010027715034", 2, 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    ASSERT_TRUE(SetBoard(game, c.board));
    game.Ruch(c.from, c.to);
    EXPECT_EQ(game.state.MoveFailed, 1);
    // The exact count tells this failure from a walled-in target: the route is full, and the slot
    // behind it must not have been written.
    EXPECT_EQ(game.state.RouteCount, kRouteCapacity + 1);
    EXPECT_EQ(game.state.Route[kRouteCapacity + 1], Point{});
    EXPECT_EQ(BoardString(game), c.board);
    // Cells count from 1 and characters from 0, so cell 5 of the first board is c.board[4], a 5.
    EXPECT_EQ(game.state.ColorGrid[CellColumn(c.from)][CellRow(c.from)], c.board[c.from - 1] - '0');
  }
}

TEST_F(PathSearchTest, SuccessfulMoveTakesTheUndoSnapshot) {
  SetUpBoard({"1"});
  game.Ruch(CellIndex(1, 1), CellIndex(3, 1));
  // No timer has run yet, so the snapshot is taken as the move starts, not on arrival.
  EXPECT_EQ(hooks.undoSnapshots, 1);
}

TEST_F(PathSearchTest, BlackBallNeverLandsNextToAnotherBlack) {
  struct Case {
    const char* name;
    std::vector<std::string> board;
    Point to;
    bool fails;
  };
  // The second black ball is at (5, 9). (6, 8) touches it by a corner and (5, 8) by a side, while
  // (7, 7) is two cells off. Moving to (2, 1) works only if the ball is lifted from (1, 1) before
  // its neighbours are tested; otherwise it would block itself.
  const Case cases[] = {
      {"diagonal neighbour", {"8", "", "", "", "", "", "", "", "....8"}, {6, 8}, true},
      {"orthogonal neighbour", {"8", "", "", "", "", "", "", "", "....8"}, {5, 8}, true},
      {"next to its own former cell", {"8"}, {2, 1}, false},
      {"two cells away", {"8", "", "", "", "", "", "", "", "....8"}, {7, 7}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpBoard(c.board);
    game.Ruch(CellIndex(1, 1), CellIndex(c.to.col, c.to.row));
    EXPECT_EQ(game.state.MoveFailed, c.fails ? 1 : 0);
    EXPECT_EQ(game.state.ColorGrid[1][1], c.fails ? 8 : 0);
  }
}

TEST_F(PathSearchTest, BallOnItsWayOutCannotMove) {
  struct Case {
    const char* name;
    void (*prepare)(BoardCell&);
  };
  const Case cases[] = {
      {"spinning away", [](BoardCell& c) { c.vanishSize = 50, c.targetX = 500; }},
      {"struck", [](BoardCell& c) { c.marked = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpBoard({"1"});
    // The ball is selected while still whole and only then starts to go. The way to (5, 1) is
    // free, so the refusal can come only from the ball's own state.
    Click(1, 1);
    c.prepare(game.state.BoardGrid[1]);
    effects.sounds.clear();
    Click(5, 1);
    EXPECT_EQ(game.state.MoveFailed, 1);
    EXPECT_EQ(effects.sounds, std::vector<std::string>{"SoundError"});
    EXPECT_EQ(game.state.BoardReady, 1);
    EXPECT_TRUE(Settle(game));
  }
}

TEST_F(PathSearchTest, SegmentStepFollowsTheBallSpeed) {
  struct Case {
    int slider, step;
  };
  // The steps fit 56 / (12 - slider) rounded down, 56 being the cell size: 56 / 2 = 28, 56 / 12 =
  // 4 and 56 / 5 = 11. They do not grow with the segment, which is four cells long here.
  for (const Case& c : {Case{10, 28}, Case{0, 4}, Case{7, 11}}) {
    SetUpBoard({"1"});
    game.state.SliderBallSpeed = c.slider;
    game.Ruch(CellIndex(1, 1), CellIndex(5, 1));
    game.TimerRuchTimer();
    // The ball already belongs to the end cell of the segment while it is drawn on its way there,
    // so the start cell is empty from the first step.
    EXPECT_EQ(game.state.BoardGrid[CellIndex(5, 1)].stepX, c.step) << "slider " << c.slider;
    EXPECT_EQ(game.state.BoardGrid[CellIndex(5, 1)].moving, 1);
    EXPECT_EQ(Color(1, 1), 0);
    EXPECT_FALSE(game.state.TimerRuch.enabled) << "the frame loop re-enables it on arrival";
  }
}

TEST(RouteCleanupTest, CutsLoopsAndKeepsCorners) {
  ColorTable colors{};
  RouteTable route{};
  // A walk (1,1)->(2,1)->(2,2)->(1,2)->(1,1)->(1,2)->(1,3) with a loop back to the start.
  const std::vector<Point> walk = {{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {1, 2}, {1, 3}};
  for (size_t i = 0; i < walk.size(); ++i) route[i + 1] = walk[i];
  // Seven points go in with a count of 8. Cutting from the first (1, 1) to its second visit leaves
  // (1, 1), (1, 2), (1, 3); the middle point is no corner, so two points remain and the count is
  // 3.
  const uint16_t count = CleanRoute(route, static_cast<uint16_t>(walk.size() + 1), colors);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(route[1], (Point{1, 1}));
  EXPECT_EQ(route[2], (Point{1, 3}));
  EXPECT_EQ(route[3], Point{}) << "squeezed entries are cleared";
}

TEST(RouteCleanupTest, TakesAFreeRowStraight) {
  ColorTable colors{};
  // The table is indexed by column, then row: the ball is at (3, 2), which the walk goes around.
  colors[3][2] = 1;  // blocks nothing on row 1
  RouteTable route{};
  // A detour through row 2 between two points of row 1.
  const std::vector<Point> walk = {{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {4, 3}, {4, 2}, {4, 1}};
  for (size_t i = 0; i < walk.size(); ++i) route[i + 1] = walk[i];
  const uint16_t count = CleanRoute(route, static_cast<uint16_t>(walk.size() + 1), colors);
  // (2, 1) and (3, 1) are empty, so the ends join directly and the six points between them drop
  // out.
  ASSERT_EQ(count, 3);
  EXPECT_EQ(route[1], (Point{1, 1}));
  EXPECT_EQ(route[2], (Point{4, 1}));
}

}  // namespace
}  // namespace orbelia::test
