// The middle of a handful of samples: what the measurement drivers print, since a shared machine
// makes single starts and their mean noisy.
#pragma once

#include <algorithm>
#include <vector>

namespace orbelia::measure {

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace orbelia::measure
