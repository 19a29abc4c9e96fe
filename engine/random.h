// The one pseudo-random generator of the game. Tests seed it, or queue the values that the
// next draws return.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace orbelia {

class Random {
 public:
  explicit Random(uint64_t seed) : engine_(seed) {}
  static Random FromClock();

  void Seed(uint64_t seed);
  // The next draws take these offsets in order: a draw from a..b returns a + v.
  void Script(const std::vector<int>& offsets);
  // A uniform draw from a..b inclusive. Throws std::out_of_range when a scripted offset does
  // not fit the range.
  int Uniform(int a, int b);
  size_t ScriptedLeft() const { return scripted_.size(); }

 private:
  std::mt19937_64 engine_;
  std::deque<int> scripted_;
};

}  // namespace orbelia
