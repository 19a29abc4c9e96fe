// The score list answer is the same 999 lines for every player until a score changes; reading
// and writing them is most of a request's cost, so they are kept per level while the store says
// its scores are unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "server/score_store.h"

namespace orbelia::scores {

class ScoreListCache {
 public:
  explicit ScoreListCache(ScoreStore& store) : store_(store) {}

  // The entry lines of a level's list (level 0..2), as ScoreListLines writes them. Safe from
  // several threads.
  std::string Lines(int level);

 private:
  struct Kept {
    std::optional<uint64_t> version;
    std::string lines;
  };

  ScoreStore& store_;
  std::mutex mutex_;  // guards kept_
  std::array<Kept, 3> kept_;
  std::array<std::mutex, 3> reading_;  // held while a level's list is read from the store
};

}  // namespace orbelia::scores
