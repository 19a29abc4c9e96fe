// How often one sender may upload: at most a number of uploads in any 60 seconds, counted per
// key (a client's address, a machine id). Past it the service answers 429 and stores nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace orbelia::scores {

inline constexpr int kUploadsPerMinute = 10;

class UploadLimit {
 public:
  // 0 or less: no limit.
  explicit UploadLimit(int perMinute) : perMinute_(perMinute) {}

  // Whether `key` may upload at `now` (seconds); an upload that may is counted. Safe from
  // several threads.
  bool Allow(const std::string& key, int64_t now);

  // Keys still remembered, for tests: the ones that uploaded in the last minute, and a few more
  // until the next sweep.
  size_t KeysKept();

 private:
  // Forgets the keys whose last upload is a minute old, so the memory follows the senders of
  // the last minute rather than all senders ever.
  void Sweep(int64_t now);

  std::mutex mutex_;
  int perMinute_;
  std::unordered_map<std::string, std::deque<int64_t>> recent_;  // upload times, oldest first
  int64_t lastSweep_ = INT64_MIN;
};

}  // namespace orbelia::scores
