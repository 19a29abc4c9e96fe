// The show of bonuses a strike has just earned (GameState::EarnedBonus): it ages with the
// frames of the board.
#pragma once

namespace orbelia {

struct GameState;
struct FrameDraw;

// One frame: each glow fades by a frame, the names drift up a little and go into the draw list
// while they last.
void AgeEarnedBonus(GameState& s, FrameDraw& f);

// Whether the show still has frames to go.
bool EarnedBonusShowing(const GameState& s);

}  // namespace orbelia
