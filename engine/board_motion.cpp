/*
 * Each answer comes from a fresh scan of cells 1..kCellCount that stops at the first match;
 * nothing is cached or changed.
 */
#include "engine/board_motion.h"

#include "engine/earned_bonus.h"
#include "engine/game_state.h"
#include "engine/game_view.h"

namespace orbelia {

bool BallTravelling(const GameState& s) {
  // A ball that ends a segment has moving 0 while the enabled timer waits for its tick, so the
  // flags alone would miss that pause.
  if (s.TimerRuch.enabled) return true;
  for (int i = 1; i <= kCellCount; ++i)
    if (s.BoardGrid[i].moving) return true;
  return false;
}

bool BoardAtRest(const GameState& s) {
  if (s.TimerRuch.enabled || s.TimerZnik.enabled) return false;
  for (int i = 1; i <= kCellCount; ++i)
    if (s.BoardGrid[i].moving || s.BoardGrid[i].vanishSize > 0) return false;
  return true;
}

bool BoardAnimates(const GameState& s, const GameView& v) {
  if (v.ShowFps || (!v.FloatingText.text.empty() && v.FloatingText.framesLeft > 0)) return true;
  if (v.Refusal.framesLeft > 0 || v.Refusal.hintFramesLeft > 0 || EarnedBonusShowing(v))
    return true;
  for (int i = 1; i <= kCellCount; ++i) {
    const BoardCell& c = s.BoardGrid[i];
    if (c.selected || c.moving || c.vanishSize > 0) return true;
  }
  return false;
}

}  // namespace orbelia
