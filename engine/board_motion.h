// Questions about what moves on the board, asked by the rules, the session and the front ends.
#pragma once

namespace orbelia {

struct GameState;
struct GameView;

// A ball is on its way along a route (or the travel timer is about to send it).
bool BallTravelling(const GameState& s);
// Nothing travels or vanishes and neither the travel nor the vanish timer runs.
bool BoardAtRest(const GameState& s);
// The next frame could look different from the last one: a ball waves, travels or vanishes,
// floating text fades, a refused target flashes or its line shows, or the frame rate is shown.
bool BoardAnimates(const GameState& s, const GameView& v);

}  // namespace orbelia
