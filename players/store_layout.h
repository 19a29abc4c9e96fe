// Where the game keeps its values in the per-user store: the program key and one key per player.
#pragma once

#include <string>

namespace orbelia {

// Program-wide settings and the players' names (GrafikError, ECountry, LastUser, User1Name, ...).
inline constexpr const char* kProgramKey = "\\Software\\Orbelia\\";

// A player's scores, upload records and saved game (N0, P0, NP0, WWWScore7, SaveP, Vantor, ...):
// the program key followed by the slot in decimal, "\Software\Orbelia\3" for slot 3.
inline std::string PlayerKey(int slot) {
  return kProgramKey + std::to_string(slot);
}

}  // namespace orbelia
