// The board and score of round n of the game kill test: whoever loads a save can tell from the
// score which board belongs to it.
#pragma once

#include <string>

#include "engine/game.h"
#include "engine/headless.h"

namespace orbelia::testing {

inline std::string KillBoard(int32_t round) {
  std::string cells(81, '0');
  for (int i = 0; i < 20; ++i)
    cells[(round * 7 + i * 4) % 81] = static_cast<char>('1' + (round + i) % 7);
  return cells;
}

inline void LayKillBoard(Game& game, int32_t round) {
  SetBoard(game, KillBoard(round));
  game.SetScore(round);
}

}  // namespace orbelia::testing
