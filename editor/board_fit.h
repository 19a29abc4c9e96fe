// The editor's board frame: a bevel as wide as the board the game draws (its cells plus an
// 8-pixel margin on each side), square, whose width is 16 plus a multiple of 9. Plain C++.
#pragma once

#include "skins/window_tables.h"

namespace orbelia::editor {

// The width the frame snaps to: 16 plus the largest multiple of 9 that fits in `width` - 16.
int FittedBoardWidth(int width);

// A skin's [Board] rectangle is the frame the game lays its cells in; the editor shows the board
// the game draws from it, margin included, so what the author places is where the game draws.
skin::Rect BevelOfSkinBoard(const skin::Rect& board);
// The [Board] rectangle that makes the game draw the board where the (fitted) bevel is.
skin::Rect SkinBoardOfBevel(const skin::Rect& bevel);

// Where cell (row, column) of the preview starts inside a bevel of that width.
struct CellOrigin {
  int x, y;
};
CellOrigin PreviewCellOrigin(int bevelWidth, int row, int column);

}  // namespace orbelia::editor
