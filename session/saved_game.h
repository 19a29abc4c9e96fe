// A game as a player's saved game keeps it: what the player finds again on coming back. The
// session captures and restores it whole; the store's text form of it belongs to the players.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "bonuses/bonus_panel.h"
#include "engine/board.h"
#include "engine/game_state.h"

namespace orbelia {

struct SavedGame {
  std::array<uint8_t, kCellCount + 1> board{};  // cell colours, CellIndex 1..81
  std::array<uint8_t, 4> announced{};           // the colours announced in slots 1..3
  UndoSnapshot undo;
  BonusSlots bonuses{};  // slots 1..10; 0: the bonus is not held
  int32_t score = 0;
  int32_t clock = 0;  // seconds left on the game clock; 0 when none runs
  // 0 Normal, 1 Training, 2 Kids; none in saves that did not keep it: the colours tell.
  std::optional<int> level;

  bool operator==(const SavedGame&) const = default;
};

// Whether a game could have come to this: colours the pictures have, scores and clocks within
// the rules' bounds, a panel (and the undo's copy of it) that the bonuses can hold. A saved game
// that is not is damaged, whatever its checksum says.
bool InReach(const SavedGame& game);

}  // namespace orbelia
