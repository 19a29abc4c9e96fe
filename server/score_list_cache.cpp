#include "server/score_list_cache.h"

#include "server/score_list_text.h"

namespace orbelia::scores {

std::string ScoreListCache::Lines(int level) {
  const auto index = static_cast<size_t>(level);
  // The version is read before the list: a score stored in between makes the next request read
  // again rather than keep a list newer than its version.
  const std::optional<uint64_t> version = store_.ScoresVersion();
  if (!version) return ScoreListLines(store_.TopList(level, "", kListLines, 0, false));
  const auto kept = [&]() -> std::optional<std::string> {
    std::lock_guard lock(mutex_);
    const Kept& held = kept_.at(index);
    // A list kept at a later version is as good: it holds every score this request may see.
    if (held.version && *held.version >= *version) return held.lines;
    return std::nullopt;
  };
  if (auto lines = kept()) return std::move(*lines);
  // After a score changes, many requests miss at once; one reads the list, the rest wait for it
  // instead of each reading the same list again.
  std::lock_guard reading(reading_.at(index));
  if (auto lines = kept()) return std::move(*lines);
  std::string lines = ScoreListLines(store_.TopList(level, "", kListLines, 0, false));
  std::lock_guard lock(mutex_);
  kept_.at(index) = {version, lines};
  return lines;
}

}  // namespace orbelia::scores
