/*
 * Lets a caller lay out, read and play out a board by direct calls, firing the timer handlers
 * itself. SetBoard checks the whole text before it touches the state, so rejected text leaves the
 * game as it was. Settle advances frames first and fires a timer only when no frame work is left.
 */
#include "engine/headless.h"

#include "engine/board_motion.h"
#include "engine/game.h"

namespace orbelia {

bool SetBoard(Game& game, std::string_view cells) {
  if (cells.size() != kCellCount) return false;
  for (char ch : cells)
    if (ch < '0' || ch > '8') return false;
  GameState& s = game.state;
  for (int i = 1; i <= kCellCount; ++i) {
    BoardCell c;
    c.color = cells[i - 1] - '0';
    c.posX = (CellColumn(i) - 1) * game.view.CellSize + kBallInset;
    c.posY = (CellRow(i) - 1) * game.view.CellSize + kBallInset;
    s.BoardGrid[i] = c;
  }
  s.KulkaAnim.visible = false;
  s.TimerRuch.enabled = false;
  s.TimerZnik.enabled = false;
  s.BoardReady = 1;
  game.Uzup_Tab();
  return true;
}

std::string BoardString(const Game& game) {
  std::string out(kCellCount, '0');
  for (int i = 1; i <= kCellCount; ++i) {
    const int c = game.state.BoardGrid[i].color;
    // A colour outside 0..9 is written as '9', keeping one character per cell; SetBoard stops at
    // '8', so such text cannot be loaded back.
    out[i - 1] = static_cast<char>('0' + (c >= 0 && c <= 9 ? c : 9));
  }
  return out;
}

bool Settle(Game& game) {
  const GameState& s = game.state;
  for (int guard = 0; guard < 100000; ++guard) {
    if (BoardAtRest(s)) return true;
    // A segment in flight is drawn frame after frame; between segments the travel timer runs.
    if (game.DXTimerTimer()) continue;
    if (s.TimerRuch.enabled) {
      game.TimerRuchTimer();
    } else if (s.TimerZnik.enabled) {
      game.TimerZnikTimer();
    }
  }
  return false;
}

}  // namespace orbelia
