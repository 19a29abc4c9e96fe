// The supply of new balls: announcing the next three and placing them on random free cells.
#include "engine/game.h"

namespace orbelia {

namespace {
int CountFree(const BoardCells& grid, int stopAt) {
  int k = 0;
  for (int i = 1; i <= kCellCount && k < stopAt; ++i)
    if (grid[i].color == 0) ++k;
  return k;
}
}  // namespace

void Game::Nastepne() {
  GameState& s = state;
  const int k = CountFree(s.BoardGrid, 3);
  if (k == 0) {
    Restart();
    view.GameOver.visible = true;  // the board filled up: the game ended on its own
    return;
  }
  for (int slot = 1; slot <= 3; ++slot) {
    SetAnnounced(slot, slot <= k ? random_.Uniform(1, s.ColorCount) : 0);
  }
}

void Game::Nowe() {
  GameState& s = state;
  // The two-moves bonus skips two placements, keeping the announcement.
  if (s.Bonus3.Tag == kTwoMovesSkipTwo) {
    s.Bonus3.Tag = kTwoMovesSkipOne;
    return;
  }
  if (s.Bonus3.Tag == kTwoMovesSkipOne) {
    s.Bonus3.Tag = 0;
    return;
  }
  const int balls = s.KNew3.Tag > 0 ? 3 : s.KNew2.Tag > 0 ? 2 : 1;
  for (int slot = 1; slot <= balls; ++slot) {
    const int color = s.KNew(slot).Tag;
    const int freeCells = CountFree(s.BoardGrid, kCellCount);
    if (freeCells == 0) break;  // only extra balls from bonuses can meet a full board
    int r = random_.Uniform(1, freeCells);
    int j = 1;
    for (; j <= kCellCount; ++j) {
      if (s.BoardGrid[j].color == 0 && --r == 0) break;
    }
    if (color == kBlack) {
      auto blackNeighbour = [this](int index) {
        const int c = CellColumn(index), r = CellRow(index);
        for (int dc = -1; dc <= 1; ++dc)
          for (int dr = -1; dr <= 1; ++dr)
            if ((dc || dr) && Jest_Czarna(c + dc, r + dr)) return true;
        return false;
      };
      if (blackNeighbour(j)) {
        for (int k = j % kCellCount + 1; k != j; k = k % kCellCount + 1) {
          if (s.BoardGrid[k].color == 0 && !blackNeighbour(k)) {
            j = k;
            break;
          }
        }
      }
    }
    BoardCell& cell = s.BoardGrid[j];
    cell.color = color;
    // A blast still fading on an empty cell must not take the new ball with it.
    cell.vanishSize = 0;
    cell.targetX = 0;
    cell.marked = 0;
    s.MovingColor = static_cast<uint8_t>(color);
    // The working copy learns of the ball even when no line test follows.
    s.ColorGrid[CellColumn(j)][CellRow(j)] = static_cast<uint8_t>(color);
    if (s.PlacementChecks) {
      const int32_t before = s.score();
      s.AnimPos = {static_cast<uint8_t>(CellColumn(j)), static_cast<uint8_t>(CellRow(j))};
      Uzup_Tab();
      if (Trafiony(CellColumn(j), CellRow(j), color) == 1) {
        PlaySound("SoundError");
        SetScore(before);
        scores_->Kursor_Na_Wynik();
      }
    }
  }
  Nastepne();
}

}  // namespace orbelia
