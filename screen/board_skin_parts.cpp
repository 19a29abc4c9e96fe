/*
 * Loads the built-in board pictures and derives the cell size from the frame's width alone.
 */
#include "screen/board_skin_parts.h"

#include "assets/builtin_look.h"
#include "engine/board.h"
#include "screen/main_controls.h"

namespace orbelia {

BoardSkinParts::BoardSkinParts()
    : frame_(BoardFrame()),
      cellTile_(look::readPicture(look::kCellTile)),
      ballStrip_(look::readPicture(look::kBallStrip)) {}

int BoardSkinParts::LayOutCells(bool margin) {
  const int cellSize = frame_.width() / kBoardSide;
  if (margin) {
    // A 400-pixel width gives 44-pixel cells and a 412-pixel square; each further call with the
    // margin moves the frame out again.
    const int side = kBoardSide * cellSize + 2 * kBoardMargin;
    frame_ = QRect(frame_.left() - kBoardMargin, frame_.top() - kBoardMargin, side, side);
  }
  return cellSize;
}

}  // namespace orbelia
