/*
 * Draws come from the scripted queue while it holds offsets, and from the seeded engine once it is
 * empty; seeding also drops queued offsets.
 */
#include "engine/random.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace orbelia {

Random Random::FromClock() {
  return Random(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void Random::Seed(uint64_t seed) {
  engine_.seed(seed);
  scripted_.clear();
}

void Random::Script(const std::vector<int>& offsets) {
  scripted_.insert(scripted_.end(), offsets.begin(), offsets.end());
}

int Random::Uniform(int a, int b) {
  if (b < a) throw std::out_of_range("empty range " + std::to_string(a) + ".." + std::to_string(b));
  if (!scripted_.empty()) {
    const int v = scripted_.front();
    // Checked before the pop, so a rejected offset stays at the front of the queue. For 2..5,
    // offset 3 gives 5 and offset 4 throws.
    if (v < 0 || v > b - a) {
      throw std::out_of_range("scripted value " + std::to_string(v) + " outside 0.." +
                              std::to_string(b - a));
    }
    scripted_.pop_front();
    return a + v;
  }
  return std::uniform_int_distribution<int>(a, b)(engine_);
}

}  // namespace orbelia
