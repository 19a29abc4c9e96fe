#include "server/machine_sightings.h"

#include <iterator>

namespace orbelia::scores {

bool MachineSightings::ShouldWrite(const std::string& machine, int64_t unixSeconds) {
  std::lock_guard lock(mutex_);
  // Entries past their refresh time say nothing any more; dropping them keeps the map as small
  // as the machines seen in one refresh period, whatever ids clients make up.
  if (unixSeconds - lastSweep_ >= refreshSeconds_) {
    for (auto it = written_.begin(); it != written_.end();)
      it = unixSeconds - it->second >= refreshSeconds_ ? written_.erase(it) : std::next(it);
    lastSweep_ = unixSeconds;
  }
  auto [it, first] = written_.try_emplace(machine, unixSeconds);
  if (first) return true;
  // A clock set back counts as due, so a machine is never left unwritten.
  if (unixSeconds - it->second < refreshSeconds_ && unixSeconds >= it->second) return false;
  it->second = unixSeconds;
  return true;
}

}  // namespace orbelia::scores
