// Which machines need their last-seen time written: a player's game asks for the list often,
// and writing the store on every request would make each list a write. A machine's time is
// written when it is first seen and again once `refreshSeconds` have passed, so the online count
// (machines seen in the last ten minutes) is late by at most that long.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace orbelia::scores {

class MachineSightings {
 public:
  explicit MachineSightings(int64_t refreshSeconds) : refreshSeconds_(refreshSeconds) {}

  // Whether the sighting at `unixSeconds` should reach the store; safe from several threads.
  bool ShouldWrite(const std::string& machine, int64_t unixSeconds);

 private:
  int64_t refreshSeconds_;
  std::mutex mutex_;
  std::unordered_map<std::string, int64_t> written_;  // machine -> when its time was written
  int64_t lastSweep_ = 0;
};

}  // namespace orbelia::scores
