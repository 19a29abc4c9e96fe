#include "engine/earned_bonus.h"

#include <algorithm>
#include <iterator>

#include "engine/frame_draw.h"
#include "engine/game_view.h"

namespace orbelia {

void AgeEarnedBonus(GameView& v, int frameRate, FrameDraw& f) {
  EarnedBonusState& e = v.EarnedBonus;
  for (auto it = e.glow.begin(); it != e.glow.end();)
    it = --it->second > 0 ? std::next(it) : e.glow.erase(it);
  FloatingTextState& t = e.text;
  if (t.text.empty() || t.framesLeft <= 0) return;
  --t.framesLeft;
  if (frameRate < 10) t.framesLeft = 0;  // as the points' text: too slow to float
  if (t.framesLeft <= 0) return;
  if (t.framesLeft % 2 == 0) --t.centerY;
  f.bonusText = t.text;
  f.bonusTextSize = t.size;
  f.bonusTextX = t.centerX;
  f.bonusTextY = t.centerY;
  // Full strength for the first two thirds, then fading out.
  f.bonusTextAlpha = std::min(255, 255 * 3 * t.framesLeft / EarnedBonusState::kFrames);
}

bool EarnedBonusShowing(const GameView& v) {
  const EarnedBonusState& e = v.EarnedBonus;
  return !e.glow.empty() || (!e.text.text.empty() && e.text.framesLeft > 0);
}

}  // namespace orbelia
