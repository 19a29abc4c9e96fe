// Marks on the way to the first window, for the start-up measurement. When the environment
// variable ORBELIA_START_PHASES holds the CLOCK_MONOTONIC time (in ns) at which the measuring
// program started the game, each mark prints "start-phase <name> <ms since then>" to stderr;
// otherwise a mark costs one look at a cached flag.
#pragma once

namespace orbelia {

void MarkStartPhase(const char* name);

}  // namespace orbelia
