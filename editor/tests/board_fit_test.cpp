// The editor's board frame: the snap to 16 plus a multiple of 9, and the way between a skin's
// [Board] rectangle and the board the game draws from it.
#include <gtest/gtest.h>

#include "editor/board_fit.h"

namespace orbelia::editor {
namespace {

TEST(BoardFit, SnapsTheWidthToSixteenPlusAMultipleOfNine) {
  const struct {
    int width, fitted;
  } cases[] = {{500, 493}, {511, 511}, {520, 520}, {519, 511}, {16, 16}, {24, 16}, {25, 25}};
  for (const auto& c : cases) EXPECT_EQ(FittedBoardWidth(c.width), c.fitted) << c.width;
}

TEST(BoardFit, TheFrameOfASkinComesBackFromTheBoardTheGameDraws) {
  // Whole cells: the game's board is the frame grown by 8 pixels each way.
  const skin::Rect frame{227, 134, 504, 504};
  const skin::Rect bevel = BevelOfSkinBoard(frame);
  EXPECT_EQ(bevel, (skin::Rect{219, 126, 520, 520}));
  EXPECT_EQ(FittedBoardWidth(bevel.width), bevel.width);
  EXPECT_EQ(SkinBoardOfBevel(bevel), frame);

  // A frame of 500 lays out cells of 55: the game draws 511 and a save writes 495.
  const skin::Rect odd = BevelOfSkinBoard({100, 100, 500, 500});
  EXPECT_EQ(odd, (skin::Rect{92, 92, 511, 511}));
  EXPECT_EQ(SkinBoardOfBevel(odd), (skin::Rect{100, 100, 495, 495}));
  EXPECT_EQ(BevelOfSkinBoard(SkinBoardOfBevel(odd)), odd);
}

TEST(BoardFit, CellsStartAfterTheMarginOneNinthApart) {
  EXPECT_EQ(PreviewCellOrigin(520, 0, 0).x, 8);
  EXPECT_EQ(PreviewCellOrigin(520, 8, 3).x, 8 + 3 * 56);
  EXPECT_EQ(PreviewCellOrigin(520, 8, 3).y, 8 + 8 * 56);
}

}  // namespace
}  // namespace orbelia::editor
