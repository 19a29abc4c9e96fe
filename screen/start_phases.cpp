/*
 * Subtracts a start time, parsed from the environment once per process, from the monotonic clock.
 */
#include "screen/start_phases.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace orbelia {

namespace {

long long NowNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// The measuring program's start time, or -1 when nobody measures.
long long Origin() {
  // Set on the first call, so later changes to the variable have no effect; an empty value counts
  // as unset.
  static const long long origin = [] {
    const char* value = std::getenv("ORBELIA_START_PHASES");
    return value && *value ? std::atoll(value) : -1LL;
  }();
  return origin;
}

}  // namespace

void MarkStartPhase(const char* name) {
  const long long origin = Origin();
  if (origin < 0) return;
  // An origin of 1'000'000'000 and a clock at 1'012'500'000 print 12.50.
  std::fprintf(stderr, "start-phase %s %.2f\n", name, double(NowNanoseconds() - origin) / 1e6);
}

}  // namespace orbelia
