#include "engine/tests/game_fixture.h"

#include <set>

#include "engine/board_motion.h"

namespace orbelia::test {
namespace {

class BoardInputTest : public GameTest {
 protected:
  // Bomb and deletion clicks go to the bonus rules; count them.
  struct ArmedHooks : RecordingHooks {
    void BombClick() override { ++bomb; }
    void DeleteBallClick() override { ++deletion; }
    int bomb = 0, deletion = 0;
  };
};

TEST_F(BoardInputTest, ReleasePositionToCell) {
  struct Case {
    int x, y;
    int col, row;  // 0: ignored
  };
  // CellSize 56: the surface is 9 * 56 + 16 = 520 pixels wide.
  const Case cases[] = {
      {0, 0, 1, 1},     {7, 7, 1, 1},     {8, 8, 1, 1},     {63, 63, 1, 1},   {64, 64, 2, 2},
      {511, 511, 9, 9}, {512, 100, 0, 0}, {100, 519, 0, 0}, {-60, 100, 0, 0}, {100, -70, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    game.state.ClickedCell = {};
    game.DXDrawMouseUp(c.x, c.y);
    EXPECT_EQ(game.state.ClickedCell, (Point{uint8_t(c.col), uint8_t(c.row)}));
  }
}

TEST_F(BoardInputTest, SelectMoveAndRefuse) {
  SetUpBoard({"1.2", "", "", "", "....2", "...2.2", "....2"});
  Click(3, 3);  // empty cell, nothing selected
  EXPECT_EQ(effects.sounds, std::vector<std::string>{"Sounderror"});
  EXPECT_FALSE(game.state.KulkaAnim.visible);

  effects.sounds.clear();
  Click(1, 1);
  EXPECT_TRUE(game.state.KulkaAnim.visible);
  EXPECT_EQ(game.state.KulkaAnim.Tag, 1);
  Click(3, 1);  // another ball moves the selection
  EXPECT_EQ(game.state.KulkaAnim.Tag, 3);
  EXPECT_EQ(game.state.BoardGrid[1].selected, 0);
  EXPECT_EQ(game.state.BoardGrid[3].selected, 1);
  Click(3, 1);  // the selected ball again: still selected
  EXPECT_EQ(game.state.BoardGrid[3].selected, 1);
  EXPECT_TRUE(effects.sounds.empty());

  const std::string before = BoardString(game);
  Click(5, 6);  // enclosed: refused
  EXPECT_EQ(effects.sounds, std::vector<std::string>{"SoundError"});
  EXPECT_EQ(BoardString(game), before);
  EXPECT_TRUE(game.state.KulkaAnim.visible);
  EXPECT_EQ(game.state.BoardGrid[3].selected, 1);

  effects.sounds.clear();
  Click(9, 9);
  EXPECT_EQ(game.state.BoardReady, 0);
  Click(1, 1);  // ignored while the ball travels
  EXPECT_EQ(game.state.KulkaAnim.Tag, 3);
  ASSERT_TRUE(Settle(game));
  EXPECT_FALSE(game.state.KulkaAnim.visible);
  EXPECT_EQ(Color(9, 9), 2);
  EXPECT_EQ(Color(3, 1), 0);
}

// A target the ball cannot reach flashes and the ball shakes for a few frames, then the board is
// as before; a refused click on an empty cell with nothing selected shows nothing new.
TEST_F(BoardInputTest, UnreachableTargetFlashesAndTheBallShakes) {
  SetUpBoard({"1", "", "", "", "....2", "...2.2", "....2"});
  Click(3, 3);  // nothing selected: only the sound
  game.DXTimerTimer();
  EXPECT_EQ(game.lastFrame().flashCell, 0);
  EXPECT_FALSE(BoardAnimates(game.state, game.view));

  Click(1, 1);
  game.DXTimerTimer();
  const auto waveX = [&] {
    const FrameDraw& f = game.lastFrame();
    for (int i = 0; i < f.count; ++i)
      if (f.sprites[i].kind == SpriteDraw::kWave) return f.sprites[i].x;
    return -1;
  };
  const int rest = waveX();
  Click(5, 6);  // enclosed
  std::set<int> shakes;
  for (int i = 0; i < RefusalState::kFrames; ++i) {
    game.DXTimerTimer();
    EXPECT_EQ(game.lastFrame().flashCell, CellIndex(5, 6)) << i;
    EXPECT_EQ(game.lastFrame().flashLevel, RefusalState::kFrames - i) << i;
    shakes.insert(waveX() - rest);
  }
  EXPECT_EQ(shakes, (std::set<int>{-3, 3}));
  game.DXTimerTimer();
  EXPECT_EQ(game.lastFrame().flashCell, 0);
  EXPECT_EQ(waveX(), rest);
  EXPECT_EQ(game.view.Refusal.framesLeft, 0);
}

TEST_F(BoardInputTest, ArmedBonusesTakeTheClick) {
  ArmedHooks armed;
  game.PlugBonusRules(&armed);
  SetUpBoard({"1"});
  game.state.BombArmed = true;
  Click(1, 1);
  EXPECT_EQ(armed.bomb, 1);
  EXPECT_FALSE(game.state.KulkaAnim.visible);
  game.state.BombArmed = false;
  game.state.DeletionArmed = true;
  Click(1, 1);
  EXPECT_EQ(armed.deletion, 1);
  EXPECT_FALSE(game.state.KulkaAnim.visible);
  game.state.BoardReady = 0;
  Click(1, 1);
  EXPECT_EQ(armed.deletion, 1) << "no click reaches a bonus while a ball travels";
}

TEST_F(BoardInputTest, FKeyTogglesTheFrameRate) {
  game.FormKeyPress(U'f');
  EXPECT_EQ(game.view.ShowFps, 1);
  game.FormKeyPress(U'F');
  EXPECT_EQ(game.view.ShowFps, 0);
  game.FormKeyPress(U'g');
  EXPECT_EQ(game.view.ShowFps, 0);
}

}  // namespace
}  // namespace orbelia::test
