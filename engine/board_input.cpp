// Mouse releases on the board become cell clicks: select, move or refuse.
#include "engine/game.h"

namespace orbelia {

void Game::DXDrawMouseUp(int x, int y) {
  // The clicked cell is the running effect's (the blast reads it); a release waits like a click.
  if (view.CellSize <= 0 || InLongEffect()) return;
  // Truncating division: the left and top margins belong to the first column and row.
  const int col = (x - kBoardMargin) / view.CellSize + 1;
  const int row = (y - kBoardMargin) / view.CellSize + 1;
  // A release dragged off the left or top edge lands left of column 1: not a cell either.
  if (col > kBoardSide || row > kBoardSide || col < 1 || row < 1) return;
  state.ClickedCell = {static_cast<uint8_t>(col), static_cast<uint8_t>(row)};
  SpeedButtonClick();
}

void Game::SpeedButtonClick() {
  GameState& s = state;
  // While a long effect lets events run the board is in the middle of one of its steps: a ball
  // sent off now would travel through a blast that strikes it on its way.
  if (!s.BoardReady || InLongEffect()) return;
  if (s.BombArmed) {
    bonusRules_->BombClick();
    return;
  }
  if (s.DeletionArmed) {
    bonusRules_->DeleteBallClick();
    return;
  }
  if (!OnBoard(s.ClickedCell.col, s.ClickedCell.row)) return;
  const int k = CellIndex(s.ClickedCell.col, s.ClickedCell.row);
  const int sel = s.KulkaAnim.Tag;
  if (sel >= 1 && sel <= kCellCount) s.BoardGrid[sel].selected = 0;
  if (s.BoardGrid[k].color != 0) {
    s.KulkaAnim.visible = true;
    s.KulkaAnim.Tag = k;
    s.BoardGrid[k].selected = 1;
    s.SelectedCell = k;
  } else if (s.KulkaAnim.visible && sel >= 1 && sel <= kCellCount) {
    Ruch(sel, k);
    s.BoardGrid[k].selected = 0;
    if (s.MoveFailed) {
      PlaySound("SoundError");
      view.Refusal = {k, RefusalState::kFrames, RefusalState::kHintFrames};
      if (s.SelectedCell >= 1 && s.SelectedCell <= kCellCount) {
        s.BoardGrid[s.SelectedCell].selected = 1;
      }
    }
  } else {
    PlaySound("Sounderror");
    s.BoardGrid[k].selected = 0;
  }
}

void Game::FormKeyPress(char32_t ch) {
  if (ch == U'f' || ch == U'F') view.ShowFps = !view.ShowFps;
}

}  // namespace orbelia
