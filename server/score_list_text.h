// The text answer of the score list request: one line per entry, best first, then the number of
// players online.
#pragma once

#include <string>
#include <vector>

#include "server/score_store.h"

namespace orbelia::scores {

// At most this many entry lines: the game reads a window of ten lines anywhere up to line 998.
inline constexpr int kListLines = 999;

// "rank,score,name,year,cc,date\r\n" per entry, ranks counted from 1.
std::string ScoreListLines(const std::vector<ScoreEntry>& best);

// The entry lines, then "online\r\n".
std::string ScoreListText(const std::vector<ScoreEntry>& best, int online);

}  // namespace orbelia::scores
