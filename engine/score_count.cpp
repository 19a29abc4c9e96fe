// The animated change of the score: one point per drawn frame, with a tick sound.
#include <algorithm>
#include <cstdlib>

#include "engine/game.h"
#include "engine/long_effect.h"

namespace orbelia {

void Game::ZmienPunkty(int32_t d) {
  GameState& s = state;
  const int sign = d < 0 ? -1 : 1;
  const int n = static_cast<int>(std::min<int64_t>(std::llabs(static_cast<int64_t>(d)), 5000));
  LongEffect effect(*this);
  int i = 0;
  int p = 10;
  for (int k = 0; k < n; ++k) {
    // The count stops at either end of the score.
    if ((sign == -1 && s.score() == 0) || (sign == 1 && s.score() >= kMaxScore)) break;
    // A new game began while the count ran (the Training clock ran out): its score is not ours.
    if (!effect.Live()) break;
    AddScore(sign);
    if (++i == n / 100 + 1) {
      PlaySound("SoundPik");
      i = 0;
    }
    if (n > 100 && --p == 0) p = 10;
    if ((n < 200 && p == 10) || (n > 200 && i == 0)) effect.Pump();
    DXTimerTimer();
  }
  scores_->Kursor_Na_Wynik();
  effects_.StopSimpleSound();
}

}  // namespace orbelia
