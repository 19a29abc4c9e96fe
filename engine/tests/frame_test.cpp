#include "engine/tests/game_fixture.h"

namespace orbelia::test {
namespace {

using FrameTest = GameTest;

TEST_F(FrameTest, StruckBallShrinksOverElevenFrames) {
  for (bool noGraphics : {false, true}) {
    SCOPED_TRACE(noGraphics);
    SetUpBoard({"11111"});
    game.state.BtnSGrafikErrorDown = noGraphics;
    game.Trafiony(1, 1, 1);
    game.TimerZnikTimer();
    std::vector<int> widths;
    int frames = 0;
    while (Color(1, 1) != 0 && frames < 100) {
      game.DXTimerTimer();
      ++frames;
      const FrameDraw& f = game.lastFrame();
      for (int i = 0; i < f.count; ++i)
        if (f.sprites[i].kind == SpriteDraw::kStretched && f.sprites[i].x < 56)
          widths.push_back(f.sprites[i].w);
    }
    EXPECT_EQ(frames, 11);
    if (noGraphics) {
      EXPECT_TRUE(widths.empty());
    } else {
      // vanishSize 50, 48, ... 30: from 0.8 of the cell, 4 pixels narrower a frame.
      std::vector<int> expected;
      for (int v = 50; v >= 30; v -= 2) expected.push_back(2 * v - 56);
      EXPECT_EQ(widths, expected);
    }
    EXPECT_EQ(game.state.ColorGrid[1][1], 0);
  }
}

TEST_F(FrameTest, SpinCountdownPrecedesTheShrink) {
  SetUpBoard({"3"});
  BoardCell& c = game.state.BoardGrid[1];
  c.vanishSize = 50;
  c.targetX = 500;
  int rotated = 0;
  while (game.state.BoardGrid[1].targetX > 10) {
    game.DXTimerTimer();
    rotated += game.lastFrame().sprites[0].kind == SpriteDraw::kRotated;
  }
  EXPECT_EQ(rotated, 49);
  EXPECT_EQ(game.lastFrame().sprites[0].w, 28);
}

TEST_F(FrameTest, FloatingTextGrowsByATenthAndCanBeDropped) {
  game.view.FloatingText = {"10", 15, 15, 100, 100};
  std::vector<int> sizes;
  for (int i = 0; i < 20; ++i) {
    game.DXTimerTimer();
    if (!game.lastFrame().text.empty()) sizes.push_back(game.lastFrame().textSize);
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 17, 18, 19, 20, 22, 24, 26, 28, 30, 33, 36, 39, 42, 46}));

  game.view.FloatingText = {"RESTART", 50, 10, 100, 100};
  game.view.FrameRate = 9;
  game.DXTimerTimer();
  EXPECT_TRUE(game.lastFrame().text.empty());
  EXPECT_EQ(game.view.FloatingText.framesLeft, 0);
}

TEST_F(FrameTest, TravellingBallSnapsOntoItsTarget) {
  SetUpBoard({"1"});
  game.Ruch(CellIndex(1, 1), CellIndex(2, 1));
  game.TimerRuchTimer();  // segment to (2, 1): 56 pixels at 11 a frame
  std::vector<int> xs;
  while (game.DXTimerTimer()) xs.push_back(game.state.BoardGrid[2].posX);
  EXPECT_EQ(xs, (std::vector<int>{23, 34, 45, 56, 68}));
  EXPECT_TRUE(game.state.TimerRuch.enabled);
  EXPECT_EQ(game.state.BoardGrid[2].moving, 0);
}

TEST_F(FrameTest, SelectedBallWavesAtHome) {
  SetUpBoard({"", ".4"});
  Click(2, 2);
  game.DXTimerTimer();
  const FrameDraw& f = game.lastFrame();
  ASSERT_EQ(f.count, 1);
  EXPECT_EQ(f.sprites[0].kind, SpriteDraw::kWave);
  EXPECT_EQ(f.sprites[0].x, 68);
  EXPECT_EQ(f.sprites[0].w, 50);
}

// A window refreshes its other controls after a frame only when the frame changed more than the
// picture: the frame a ball arrives in (the travel timer runs again) and the one that empties a
// struck cell. Waving, travelling and shrinking frames change nothing else.
TEST_F(FrameTest, OnlyArrivalsAndEmptiedCellsChangeTheGame) {
  auto changedFrames = [&](int frames) {
    std::vector<int> changed;
    for (int i = 1; i <= frames; ++i) {
      game.DXTimerTimer();
      if (game.lastFrameChangedGame()) changed.push_back(i);
    }
    return changed;
  };
  SetUpBoard({"1", ".4"});
  Click(2, 2);
  EXPECT_EQ(changedFrames(30), std::vector<int>{}) << "waving";

  SetUpBoard({"1"});
  game.Ruch(CellIndex(1, 1), CellIndex(2, 1));
  game.TimerRuchTimer();  // four frames in flight, the fifth snaps onto the target
  EXPECT_EQ(changedFrames(10), std::vector<int>{5}) << "travelling";

  SetUpBoard({"11111"});
  game.Trafiony(1, 1, 1);
  game.TimerZnikTimer();  // eleven shrinking frames, the last empties the cells
  EXPECT_EQ(changedFrames(15), std::vector<int>{11}) << "vanishing";
}

TEST_F(FrameTest, NothingHappensWithoutASurface) {
  SetUpBoard({"11111"});
  game.Trafiony(1, 1, 1);
  game.TimerZnikTimer();
  game.surfaceReady = false;
  EXPECT_FALSE(game.DXTimerTimer());
  EXPECT_EQ(game.state.BoardGrid[1].vanishSize, 50);
  EXPECT_EQ(effects.frames, 0);
}

}  // namespace
}  // namespace orbelia::test
