// A board on which one move strikes exactly the balls a test asks for: the ball at (5, 2) goes
// to the centre (5, 5) and completes up to four runs through it. Each run holds 5 to 9 balls
// (the vertical one only 5, to keep the way down column 5 free), so every count from 5 to 32
// can be played; the count the bonus award sees is the sum of the runs' lengths.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "engine/board.h"

namespace orbelia::test {

struct StrikeMove {
  std::string board;  // 81 digits, as SetBoard takes them
  Point from{5, 2};
  Point to{5, 5};
};

inline constexpr int kMostStruck = 9 + 9 + 9 + 5;

// An empty string when `count` cannot be struck by one move here (1..4 or above kMostStruck);
// a count of 0 gives a move that strikes nothing.
inline StrikeMove StrikeOf(int count) {
  StrikeMove move;
  if (count < 0 || (count > 0 && count < 5) || count > kMostStruck) return move;
  // Runs of colour 1 through the centre: the falling diagonal, the rising one, row 5, and
  // column 5 below the centre. All leave (5, 3) and (5, 4) free.
  constexpr std::array<int, 4> kLongest = {9, 9, 9, 5};
  std::array<int, 4> length{};
  int runs = 0;
  while (runs < 4 && count > 0 && (runs + 1) * 5 <= count) ++runs;
  for (int r = 0; r < runs; ++r) length[r] = 5;
  int rest = count - 5 * runs;
  for (int r = 0; r < runs && rest > 0; ++r) {
    const int more = std::min(rest, kLongest[r] - 5);
    length[r] += more;
    rest -= more;
  }
  std::string board(kCellCount, '0');
  auto put = [&](int col, int row) { board[CellIndex(col, row) - 1] = '1'; };
  for (int i = 10 - length[0]; i <= 9 && length[0]; ++i) put(i, i);
  for (int i = 1; i <= length[1]; ++i) put(i, 10 - i);
  for (int c = 10 - length[2]; c <= 9 && length[2]; ++c) put(c, 5);
  for (int r = 5; r <= 9 && length[3]; ++r) put(5, r);
  board[CellIndex(5, 5) - 1] = '0';
  put(5, 2);
  // The move that strikes nothing: a ball of another colour, far from the runs.
  if (count == 0) board[CellIndex(5, 2) - 1] = '2';
  move.board = board;
  return move;
}

}  // namespace orbelia::test
