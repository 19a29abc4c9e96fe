// Mouse releases on the board surface reach the rules in surface pixels: the 8-pixel margins
// on the left and top belong to the first column and row, those on the right and bottom to no
// cell. The F key, in either case, toggles the frame rate.
#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace orbelia::test {
namespace {

struct ReleaseCase {
  QPoint at;  // surface pixels
  Qt::MouseButton button;
  Point cell;  // (0, 0): no cell
};

class BoardRelease : public ScreenTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(BoardRelease, GivesTheCellUnderThePointer) {
  ShowWithBoard();
  LayBoard(kEmptyBoard);
  state().ClickedCell = {};
  ClickBoard(GetParam().at, GetParam().button);
  EXPECT_EQ(state().ClickedCell, GetParam().cell);
  // An empty cell clicked with nothing selected is refused aloud; outside the cells, silence.
  EXPECT_EQ(Played().size(), GetParam().cell.isSet() ? 1u : 0u);
}

// With a cell size of 56 the cells start at 8, 64, 120, … and the last one ends at 511.
INSTANTIATE_TEST_SUITE_P(Margins, BoardRelease,
                         ::testing::Values(ReleaseCase{{0, 0}, Qt::LeftButton, {1, 1}},
                                           ReleaseCase{{7, 300}, Qt::LeftButton, {1, 6}},
                                           ReleaseCase{{63, 63}, Qt::LeftButton, {1, 1}},
                                           ReleaseCase{{64, 8}, Qt::LeftButton, {2, 1}},
                                           ReleaseCase{{511, 511}, Qt::LeftButton, {9, 9}},
                                           ReleaseCase{{512, 100}, Qt::LeftButton, {}},
                                           ReleaseCase{{100, 519}, Qt::LeftButton, {}},
                                           ReleaseCase{{300, 300}, Qt::RightButton, {6, 6}}));

TEST_F(ScreenTest, ClickOnBallSelectsItAndTheWaveIsDrawn) {
  ShowWithBoard();
  LayBoard(
      "000000000"
      "000000000"
      "000000000"
      "000030000"
      "000000000"
      "000000000"
      "000000000"
      "000000000"
      "000000000");
  ClickBoard(CellCentre(5, 4));
  EXPECT_TRUE(state().KulkaAnim.visible);
  EXPECT_EQ(state().KulkaAnim.Tag, CellIndex(5, 4));
  game().DXTimerTimer();
  const FrameDraw& f = game().lastFrame();
  ASSERT_EQ(f.count, 1);
  EXPECT_EQ(f.sprites[0].kind, SpriteDraw::kWave);
}

struct KeyCase {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool toggles;
};

class FrameRateKey : public ScreenTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FrameRateKey, OnlyFTogglesTheFrameRate) {
  ShowWithBoard();
  window().activateWindow();
  ASSERT_EQ(state().ShowFps, 0);
  QTest::keyClick(window().windowHandle(), GetParam().key, GetParam().modifiers);
  EXPECT_EQ(state().ShowFps, GetParam().toggles ? 1 : 0);
  QTest::keyClick(window().windowHandle(), GetParam().key, GetParam().modifiers);
  EXPECT_EQ(state().ShowFps, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, FrameRateKey,
                         ::testing::Values(KeyCase{Qt::Key_F, Qt::NoModifier, true},
                                           KeyCase{Qt::Key_F, Qt::ShiftModifier, true},
                                           KeyCase{Qt::Key_G, Qt::NoModifier, false},
                                           KeyCase{Qt::Key_Escape, Qt::NoModifier, false}));

}  // namespace
}  // namespace orbelia::test
