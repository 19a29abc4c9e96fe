#include "score_list_cache.h"

#include "score_list_text.h"

namespace orbelia::scores {

std::string ScoreListCache::Lines(int level) {
  // The version is read before the list: a score stored in between makes the next request read
  // again rather than keep a list newer than its version.
  const std::optional<uint64_t> version = store_.ScoresVersion();
  if (version) {
    std::lock_guard lock(mutex_);
    const Kept& kept = kept_.at(static_cast<size_t>(level));
    if (kept.version == version) return kept.lines;
  }
  std::string lines = ScoreListLines(store_.TopList(level, "", kListLines, 0, false));
  if (version) {
    std::lock_guard lock(mutex_);
    kept_.at(static_cast<size_t>(level)) = {version, lines};
  }
  return lines;
}

}  // namespace orbelia::scores
