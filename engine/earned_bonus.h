// The show of bonuses a strike has just earned (GameView::EarnedBonus): it ages with the
// frames of the board.
#pragma once

namespace orbelia {

struct GameView;
struct FrameDraw;

// One frame: each glow fades by a frame, the names drift up a little and go into the draw list
// while they last.
void AgeEarnedBonus(GameView& v, int frameRate, FrameDraw& f);

// Whether the show still has frames to go.
bool EarnedBonusShowing(const GameView& v);

}  // namespace orbelia
