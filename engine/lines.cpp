// Line detection through a ball, the vanish of struck balls, and scoring.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/game.h"

namespace orbelia {

namespace {
// The four directions as (dcol, drow) of their positive sense: horizontal, vertical, falling
// and rising diagonal.
constexpr int kDirCol[] = {1, 0, 1, -1};
constexpr int kDirRow[] = {0, 1, 1, 1};
}  // namespace

// Strikes one cell: its colour leaves ColorGrid at once, while the board cell is only marked for
// TimerZnikTimer. A kBlack ball fails the test and stays, so it can count again in another line.
void Game::Kulka_Trafiona(int col, int row) {
  if (!OnBoard(col, row)) return;
  uint8_t& c = state.ColorGrid[col][row];
  if (c < kBlack) {
    c = 0;
    state.cell(col, row).marked = 1;
  }
}

uint8_t Game::Trafiony(int col, int row, int color) {
  GameState& s = state;
  if (color == 0) {
    s.KulkaAnim.visible = false;
    return 1;
  }
  // A black ball tries colours 1..7 in turn, since it can complete a line of any of them.
  const int firstColor = color == kBlack ? 1 : color;
  const int lastColor = color == kBlack ? 7 : color;
  // The length must exceed this: five in a row strike, or four while TimerBonusOOOO runs.
  const int threshold = s.TimerBonusOOOO.enabled ? 3 : 4;
  // Wider than a byte: a row of jokers could count towards every colour.
  int n = 0;
  for (int c = firstColor; c <= lastColor; ++c) {
    auto holds = [&](int x, int y) {
      return OnBoard(x, y) && (s.ColorGrid[x][y] == c || s.ColorGrid[x][y] == kBlack);
    };
    for (int d = 0; d < 4; ++d) {
      int length = 1;
      for (int sense : {1, -1}) {
        for (int j = 1; holds(col + sense * j * kDirCol[d], row + sense * j * kDirRow[d]); ++j) {
          ++length;
        }
      }
      if (length <= threshold) continue;
      for (int sense : {1, -1}) {
        for (int j = 1;; ++j) {
          const int x = col + sense * j * kDirCol[d], y = row + sense * j * kDirRow[d];
          if (!holds(x, y)) break;
          Kulka_Trafiona(x, y);
        }
      }
      // The centre ball counts in every line: two crossing lines of five add 10 though they cover
      // nine cells, which scores 20 points, or 60 with TimerBonusX3.
      n += length;
    }
  }

  int m = n;
  if (s.TimerBonusX3.enabled) m *= 3;
  if (s.TimerBonusOOOO.enabled) m *= 2;
  if (m > 0) {
    AddScore(2 * m);
    view.FloatingText.text = std::to_string(2 * m);
    view.FloatingText.size = 15;
    view.FloatingText.framesLeft = 15;
    view.FloatingText.centerX = view.CellMiddle(col);
    view.FloatingText.centerY = view.CellMiddle(row);
    scores_->Kursor_Na_Wynik();
  }
  // The bonus rules get the count before the multipliers, capped to fit a byte, even when it is 0.
  if (s.ColorCount > 3) bonusRules_->AwardBonus(static_cast<uint8_t>(std::min(n, 255)));
  if (m > 0) {
    Kulka_Trafiona(col, row);
    if (n > 10) PlaySound("SoundClap");
    s.TimerZnik.enabled = true;
    return 1;
  }
  return 0;
}

// Switches its own timer off, then gives marked cells a vanishSize of 90% of the cell, such as 36
// for a CellSize of 40.
void Game::TimerZnikTimer() {
  GameState& s = state;
  s.TimerZnik.enabled = false;
  PlaySound("SoundZnik");
  const int size = static_cast<int>(std::lround(view.CellSize * 0.9));
  for (int i = 1; i <= kCellCount; ++i) {
    if (s.BoardGrid[i].marked) {
      s.BoardGrid[i].targetX = 0;
      s.BoardGrid[i].vanishSize = size;
    }
  }
}

}  // namespace orbelia
