// Questions about what moves on the board, asked by the rules, the session and the front ends.
#pragma once

namespace orbelia {

struct GameState;

// A ball is on its way along a route (or the travel timer is about to send it).
bool BallTravelling(const GameState& s);
// Nothing travels or vanishes and neither the travel nor the vanish timer runs.
bool BoardAtRest(const GameState& s);
// The next frame could look different from the last one: a ball waves, travels or vanishes,
// floating text fades, or the frame rate is shown.
bool BoardAnimates(const GameState& s);

}  // namespace orbelia
