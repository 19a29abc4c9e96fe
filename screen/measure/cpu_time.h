// The CPU time of a process, summed over its threads from the scheduler's own nanosecond count:
// the clock ticks of /proc/<pid>/stat are too coarse for a sample of a few hundred milliseconds.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace orbelia::measure {

inline double ProcessCpuSeconds(const std::string& pid = "self") {
  std::error_code error;
  unsigned long long nanoseconds = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + pid + "/task", error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    unsigned long long onCpu = 0;
    if (schedstat >> onCpu) nanoseconds += onCpu;
  }
  return double(nanoseconds) / 1e9;
}

}  // namespace orbelia::measure
