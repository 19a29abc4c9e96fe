// Driving the rules without a window: laying out a board and running the travel and vanish
// timers and the frames until the board is at rest.
#pragma once

#include <string>
#include <string_view>

namespace orbelia {

class Game;

// Sets the 81 cell colours from digits '0'..'8' in CellIndex order; clears selection, travel,
// marks and vanishing. Returns false (changing nothing) when the text is not 81 such digits.
bool SetBoard(Game& game, std::string_view cells);
std::string BoardString(const Game& game);

// Runs frames and the travel and vanish timers until no ball travels or vanishes and both
// timers are off. Returns false if the board did not come to rest within a generous bound.
bool Settle(Game& game);

}  // namespace orbelia
