/*
 * Keeps a sliding window of upload times for each key. Under one lock, Allow sweeps out idle keys,
 * drops the key's own expired times and compares the number left with the limit.
 */
#include "server/upload_limit.h"

namespace orbelia::scores {

namespace {

constexpr int64_t kWindowSeconds = 60;

}  // namespace

bool UploadLimit::Allow(const std::string& key, int64_t now) {
  if (perMinute_ <= 0) return true;
  std::lock_guard lock(mutex_);
  // The sweep runs before the reference below is taken, because it may erase this very key's
  // entry.
  Sweep(now);
  std::deque<int64_t>& times = recent_[key];
  while (!times.empty() && times.front() <= now - kWindowSeconds) times.pop_front();
  if (static_cast<int>(times.size()) >= perMinute_) return false;
  // Only accepted uploads are recorded, so refused attempts do not lengthen the wait. One accepted
  // at 100 stops counting at 160.
  times.push_back(now);
  return true;
}

size_t UploadLimit::KeysKept() {
  std::lock_guard lock(mutex_);
  return recent_.size();
}

void UploadLimit::Sweep(int64_t now) {
  // The first sweep is recognised by INT64_MIN before subtracting, as now - INT64_MIN would
  // overflow.
  if (lastSweep_ != INT64_MIN && now - lastSweep_ < kWindowSeconds) return;
  lastSweep_ = now;
  std::erase_if(recent_, [&](const auto& entry) {
    return entry.second.empty() || entry.second.back() <= now - kWindowSeconds;
  });
}

}  // namespace orbelia::scores
