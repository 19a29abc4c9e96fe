// Two programs started in turn on the X server in $DISPLAY, each timed from its start to its
// first mapped top-level window and to the first drawing into that window, with the CPU it had
// used by the map and its resident memory some seconds later; prints each start, the medians and
// the ratios of the first program's medians to the second's. Both are seen the same way (the
// server's map and damage events), so the ratios hold on a slow or a fast machine alike. A
// start-up figure to read, never a test.
// Usage: orbelia_first_window_race <program> <other program> [starts, default 7] [rss seconds, 5]
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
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

// Windows come and go under the tool's feet (and input-only ones take no damage record): a
// request about one that is gone is no fault of the measurement.
int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

// Watches every top-level window from its creation for drawing into it.
class DrawingWatch {
 public:
  explicit DrawingWatch(Display* d) : d_(d) {
    int error = 0;
    available_ = XDamageQueryExtension(d, &event_, &error);
  }
  bool Available() const { return available_; }
  // The damage event's type, or -1 without the extension.
  int EventType() const { return available_ ? event_ + XDamageNotify : -1; }
  void Created(Window w) {
    if (available_) records_[w] = XDamageCreate(d_, w, XDamageReportNonEmpty);
  }
  // From now on: drawing before the map (into an unmapped window) is not what shows.
  void Restart(Window w) {
    const auto found = records_.find(w);
    if (found != records_.end()) XDamageSubtract(d_, found->second, None, None);
  }
  void Forget() {
    for (const auto& [window, record] : records_) XDamageDestroy(d_, record);
    records_.clear();
  }

 private:
  Display* d_;
  bool available_ = false;
  int event_ = 0;
  std::map<Window, Damage> records_;
};

// The first top-level window big enough to be a program's window (not a tooltip or a menu), when
// it is mapped and when the program first draws into it; `drawn` stays 0 without the damage
// extension or when nothing is drawn within the time.
bool WaitForFirstWindow(Display* d, DrawingWatch& watch, double timeoutSeconds,
                        const timespec& start, double& mapped, double& drawn) {
  timespec now{};
  Window first = 0;
  mapped = drawn = 0;
  for (;;) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      clock_gettime(CLOCK_MONOTONIC, &now);
      if (e.type == CreateNotify && !e.xcreatewindow.override_redirect) {
        watch.Created(e.xcreatewindow.window);
      } else if (e.type == MapNotify && !e.xmap.override_redirect && first == 0) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, e.xmap.window, &a) && a.width >= 200 && a.height >= 200) {
          first = e.xmap.window;
          mapped = Milliseconds(start, now);
          if (!watch.Available()) return true;
          watch.Restart(first);
        }
      } else if (e.type == watch.EventType() && first != 0 &&
                 reinterpret_cast<XDamageNotifyEvent&>(e).drawable == first) {
        drawn = Milliseconds(start, now);
        return true;
      }
    }
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (Milliseconds(start, now) > timeoutSeconds * 1e3) return first != 0;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

struct Start {
  double ms = 0;
  double drawnMs = 0;
  double cpu = 0;
  long rssKb = 0;
};

bool StartOnce(Display* d, DrawingWatch& watch, const char* program, int rssSeconds, Start& out) {
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  const pid_t pid = fork();
  if (pid == 0) {
    execlp(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  const bool seen = WaitForFirstWindow(d, watch, 20, start, out.ms, out.drawnMs);
  out.cpu = orbelia::measure::ProcessCpuSeconds(std::to_string(pid));
  std::this_thread::sleep_for(std::chrono::seconds(rssSeconds));
  out.rssKb = ResidentKilobytes(pid);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  // Let the server forget the windows before the next start.
  watch.Forget();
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
  XSetErrorHandler(IgnoreXError);
  DrawingWatch watch(d);
  const char* programs[2] = {argv[1], argv[2]};
  std::vector<double> ms[2], drawn[2], cpu[2], rss[2];
  // One start of each first, not counted: the file cache warms for both alike.
  for (int i = -1; i < starts; ++i) {
    for (int p = 0; p < 2; ++p) {
      Start s;
      if (!StartOnce(d, watch, programs[p], rssSeconds, s)) {
        std::fprintf(stderr, "%s showed no window\n", programs[p]);
        return 1;
      }
      if (i < 0) continue;
      std::printf("%-40s %7.1f ms  drawn %7.1f ms  cpu %.3f s  rss %6.1f MB\n", programs[p], s.ms,
                  s.drawnMs, s.cpu, double(s.rssKb) / 1024);
      ms[p].push_back(s.ms);
      drawn[p].push_back(s.drawnMs);
      cpu[p].push_back(s.cpu);
      rss[p].push_back(double(s.rssKb) / 1024);
    }
  }
  for (int p = 0; p < 2; ++p)
    std::printf("median %-33s %7.1f ms  drawn %7.1f ms  cpu %.3f s  rss %6.1f MB\n", programs[p],
                Median(ms[p]), Median(drawn[p]), Median(cpu[p]), Median(rss[p]));
  std::printf("first window, %s / %s: %.2f\n", programs[0], programs[1],
              Median(ms[0]) / Median(ms[1]));
  if (watch.Available() && Median(drawn[1]) > 0)
    std::printf("first window drawn, %s / %s: %.2f\n", programs[0], programs[1],
                Median(drawn[0]) / Median(drawn[1]));
  XCloseDisplay(d);
  return 0;
}
