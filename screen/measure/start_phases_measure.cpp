// Where the start goes: starts the game N times on the X server in $DISPLAY, each time until its
// main window is mapped, and prints for every phase the game marks on the way (see
// screen/start_phases.h) its median length and its share of the time to the mapped window, then
// the median CPU time the start used. Run it after a change that slows the start: the phase
// that grew is where to look.
// Usage: orbelia_start_phases <path to orbelia> [starts, default 7]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "screen/measure/cpu_time.h"
#include "screen/measure/main_window_wait.h"
#include "screen/measure/median.h"

namespace {

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

struct Start {
  std::vector<std::pair<std::string, double>> marks;  // phase, ms since the fork, in order
  double mappedMs = 0;
  double firstMappedMs = 0;  // the first window, the player window
  double cpuSeconds = 0;
};

// One start: the game told when it was started, its stderr read for the marks.
bool MeasureOneStart(Display* d, const char* game, Start& out) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  const long long origin = MonotonicNanoseconds();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeEnds[1], 2);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    setenv("ORBELIA_START_PHASES", std::to_string(origin).c_str(), 1);
    execl(game, game, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  std::chrono::steady_clock::time_point first;
  const Window w = orbelia::measure::WaitForMainWindow(d, 20, &first);
  out.mappedMs = double(MonotonicNanoseconds() - origin) / 1e6;
  out.firstMappedMs =
      double(
          std::chrono::duration_cast<std::chrono::nanoseconds>(first.time_since_epoch()).count() -
          origin) /
      1e6;
  out.cpuSeconds = orbelia::measure::ProcessCpuSeconds(std::to_string(pid));
  kill(pid, SIGTERM);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("start-phase ", 0) != 0) continue;
    const size_t last = line.rfind(' ');
    out.marks.emplace_back(line.substr(12, last - 12), std::atof(line.c_str() + last + 1));
  }
  return w != 0;
}

}  // namespace

using orbelia::measure::Median;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <orbelia> [starts]\n", argv[0]);
    return 2;
  }
  const int starts = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
  Display* d = orbelia::measure::OpenDisplayWatchingMaps();
  if (!d) return 1;

  std::vector<std::string> order;                    // phases as the first start marked them
  std::map<std::string, std::vector<double>> spans;  // phase -> its length in each start
  std::vector<double> mapped, firstMapped, cpu;
  for (int i = 0; i < starts; ++i) {
    Start start;
    if (!MeasureOneStart(d, argv[1], start)) {
      std::fprintf(stderr, "start %d: the main window was not mapped within 20 s\n", i + 1);
      return 1;
    }
    double previous = 0;
    for (const auto& [phase, at] : start.marks) {
      if (at > start.mappedMs) break;  // marked after the window was already up
      if (i == 0) order.push_back(phase);
      spans[phase].push_back(at - previous);
      previous = at;
    }
    if (i == 0) order.push_back("showing the windows until mapped");
    spans["showing the windows until mapped"].push_back(start.mappedMs - previous);
    mapped.push_back(start.mappedMs);
    firstMapped.push_back(start.firstMappedMs);
    cpu.push_back(start.cpuSeconds);
    // Lets the X server settle between starts.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }

  const double total = Median(mapped);
  std::printf("%d starts; medians. Each phase ends at its mark; the first one begins at fork().\n",
              starts);
  std::printf("%-44s %9s %7s\n", "phase", "ms", "share");
  for (const std::string& phase : order) {
    const double ms = Median(spans[phase]);
    std::printf("%-44s %9.1f %6.1f%%\n", phase.c_str(), ms, total > 0 ? 100 * ms / total : 0);
  }
  std::printf("%-44s %9.1f\n", "to the main window mapped", total);
  std::printf("%-44s %9.1f\n", "to the first window mapped", Median(firstMapped));
  std::printf("%-44s %9.3f s\n", "CPU used by then", Median(cpu));
  XCloseDisplay(d);
  return 0;
}
