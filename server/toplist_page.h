// The world list as a web page: works without scripts, fits a phone and a desktop screen.
#pragma once

#include <string>
#include <vector>

#include "server/score_store.h"

namespace orbelia::scores {

struct ToplistView {
  int level = 0;
  std::string country;  // empty: all countries
  int firstRank = 1;    // rank of entries[0]
  std::vector<ScoreEntry> entries;
  std::vector<std::string> countries;  // codes, for the filter
  bool hasNextPage = false;
  int page = 0;
};

std::string ToplistPage(const ToplistView& view);

}  // namespace orbelia::scores
