// Two programs started in turn on the X server in $DISPLAY, each timed from its start to its
// first mapped top-level window, with the CPU it had used by then and its resident memory some
// seconds later; prints each start, the medians and the ratio of the first program's median to
// the second's. Both are seen the same way (the server's map events), so the ratio holds on a
// slow or a fast machine alike. A start-up figure to read, never a test.
// Usage: orbelia_first_window_race <program> <other program> [starts, default 7] [rss seconds, 5]
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "screen/measure/cpu_time.h"
#include "screen/measure/main_window_wait.h"
#include "screen/measure/median.h"

namespace {

double Milliseconds(const timespec& from, const timespec& to) {
  return double(to.tv_sec - from.tv_sec) * 1e3 + double(to.tv_nsec - from.tv_nsec) / 1e6;
}

long ResidentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// The first top-level window big enough to be a program's window (not a tooltip or a menu).
bool WaitForFirstWindow(Display* d, double timeoutSeconds) {
  timespec start{}, now{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type != MapNotify || e.xmap.override_redirect) continue;
      XWindowAttributes a;
      if (XGetWindowAttributes(d, e.xmap.window, &a) && a.width >= 200 && a.height >= 200)
        return true;
    }
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (Milliseconds(start, now) > timeoutSeconds * 1e3) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

struct Start {
  double ms = 0;
  double cpu = 0;
  long rssKb = 0;
};

bool StartOnce(Display* d, const char* program, int rssSeconds, Start& out) {
  timespec start{}, mapped{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  const pid_t pid = fork();
  if (pid == 0) {
    execlp(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  const bool seen = WaitForFirstWindow(d, 20);
  clock_gettime(CLOCK_MONOTONIC, &mapped);
  out.ms = Milliseconds(start, mapped);
  out.cpu = orbelia::measure::ProcessCpuSeconds(std::to_string(pid));
  std::this_thread::sleep_for(std::chrono::seconds(rssSeconds));
  out.rssKb = ResidentKilobytes(pid);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  // Let the server forget the windows before the next start.
  XSync(d, False);
  while (XPending(d)) {
    XEvent e;
    XNextEvent(d, &e);
  }
  return seen;
}

}  // namespace

using orbelia::measure::Median;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <program> <other program> [starts] [rss seconds]\n", argv[0]);
    return 2;
  }
  const int starts = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
  const int rssSeconds = argc > 4 ? std::max(0, std::atoi(argv[4])) : 5;
  Display* d = orbelia::measure::OpenDisplayWatchingMaps();
  if (!d) return 1;
  const char* programs[2] = {argv[1], argv[2]};
  std::vector<double> ms[2], cpu[2], rss[2];
  // One start of each first, not counted: the file cache warms for both alike.
  for (int i = -1; i < starts; ++i) {
    for (int p = 0; p < 2; ++p) {
      Start s;
      if (!StartOnce(d, programs[p], rssSeconds, s)) {
        std::fprintf(stderr, "%s showed no window\n", programs[p]);
        return 1;
      }
      if (i < 0) continue;
      std::printf("%-40s %7.1f ms  cpu %.3f s  rss %6.1f MB\n", programs[p], s.ms, s.cpu,
                  double(s.rssKb) / 1024);
      ms[p].push_back(s.ms);
      cpu[p].push_back(s.cpu);
      rss[p].push_back(double(s.rssKb) / 1024);
    }
  }
  for (int p = 0; p < 2; ++p)
    std::printf("median %-33s %7.1f ms  cpu %.3f s  rss %6.1f MB\n", programs[p], Median(ms[p]),
                Median(cpu[p]), Median(rss[p]));
  std::printf("first window, %s / %s: %.2f\n", programs[0], programs[1],
              Median(ms[0]) / Median(ms[1]));
  XCloseDisplay(d);
  return 0;
}
