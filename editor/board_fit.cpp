/*
 * Converts between widths, skin rectangles and bevels by taking the 8-pixel margin off both sides
 * and dividing by nine.
 */
#include "editor/board_fit.h"

namespace orbelia::editor {

namespace {
constexpr int kMargin = 8;
}

int FittedBoardWidth(int width) {
  const int cells = width - 2 * kMargin;
  // Width 300 leaves 284 pixels for cells; 284 / 9 is 31, so the result is 279 + 16 = 295.
  return cells % 9 == 0 ? width : (cells / 9) * 9 + 2 * kMargin;
}

skin::Rect BevelOfSkinBoard(const skin::Rect& board) {
  return skin::BoardSurfacePlace(board);
}

skin::Rect SkinBoardOfBevel(const skin::Rect& bevel) {
  const int side = 9 * ((bevel.width - 2 * kMargin) / 9);
  return {bevel.x + kMargin, bevel.y + kMargin, side, side};
}

CellOrigin PreviewCellOrigin(int bevelWidth, int row, int column) {
  const int cell = (bevelWidth - 2 * kMargin) / 9;
  return {kMargin + cell * column, kMargin + cell * row};
}

}  // namespace orbelia::editor
