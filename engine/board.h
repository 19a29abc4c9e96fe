// The board's coordinates and cell records.
#pragma once

#include <array>
#include <cstdint>

namespace orbelia {

constexpr int kBoardSide = 9;
constexpr int kCellCount = 81;
constexpr int kRouteCapacity = 1000;
constexpr int kWaypointCapacity = 18;
// Pixels between the board surface's edge and the first cell, and between a cell's corner and
// the ball drawn in it.
constexpr int kBoardMargin = 8;
constexpr int kBallInset = 12;

enum BallColor : int32_t { kEmpty = 0, kBlack = 8 };

// A (column, row) pair of bytes; (0, 0) stands for no point.
struct Point {
  uint8_t col = 0;
  uint8_t row = 0;
  bool operator==(const Point&) const = default;
  bool isSet() const { return col != 0; }
};

// CellIndex 1..81 numbers the cells row by row.
constexpr int CellIndex(int col, int row) {
  return (row - 1) * kBoardSide + col;
}
constexpr int CellColumn(int index) {
  return (index - 1) % kBoardSide + 1;
}
constexpr int CellRow(int index) {
  return (index - 1) / kBoardSide + 1;
}
constexpr bool OnBoard(int col, int row) {
  return col >= 1 && col <= kBoardSide && row >= 1 && row <= kBoardSide;
}

struct BoardCell {
  int32_t posX = 0;  // drawing position of the sprite on the board surface
  int32_t posY = 0;
  int32_t stepX = 0;  // movement per frame while travelling
  int32_t stepY = 0;
  int32_t targetX = 0;  // segment target; while vanishing, the spin countdown
  int32_t targetY = 0;
  int32_t color = 0;
  uint8_t selected = 0;
  uint8_t marked = 0;  // struck: vanishes when the vanish timer fires
  uint8_t moving = 0;
  int32_t vanishSize = 0;  // half-size of the shrinking sprite, 0 when not vanishing
  bool operator==(const BoardCell&) const = default;
};

// Index 0 and 82 are never used by the rules; they stay zero (tests watch them).
using BoardCells = std::array<BoardCell, kCellCount + 2>;
// Indexed [column][row], 1..9; index 0 and 10 stay zero.
using ColorTable = std::array<std::array<uint8_t, kBoardSide + 2>, kBoardSide + 2>;
// Entries 1..1000 are the route; 0 and 1001 stay zero.
using RouteTable = std::array<Point, kRouteCapacity + 2>;
// Entries 1..18; 0 and 19 stay zero.
using WaypointTable = std::array<Point, kWaypointCapacity + 2>;

}  // namespace orbelia
