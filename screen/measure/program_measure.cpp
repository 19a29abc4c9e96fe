// Measures the game as a player's desktop runs it, on the X server in $DISPLAY:
//   - time from starting the process to its main window being mapped,
//   - resident memory 5 s after the start,
//   - CPU used over 20 s with an idle board, then over 20 s with a selected ball waving
//     (selected with a real click, through XTest, on a cell that shows a ball), for the game
//     and, when $XVFB_PID names it, for the X server.
// Usage: orbelia_program_measure <path to orbelia> [seconds per CPU sample]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstring>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "screen/measure/cpu_time.h"
#include "screen/measure/main_window_wait.h"

namespace {

using Clock = std::chrono::steady_clock;

// Built-in layout: the board's top-left inside the window, the cell size and margin.
constexpr int kBoardLeft = 219, kBoardTop = 126, kCell = 56, kMargin = 8;
// The middle of the player window's play button; that window stands over the main window at start.
constexpr int kPlayX = 824 + 90, kPlayY = 544 + 65;

double CpuSeconds(pid_t pid) {
  return orbelia::measure::ProcessCpuSeconds(std::to_string(pid));
}

long RssKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// The middle of the first cell whose centre looks like a ball: bright and colourful, unlike the
// dark blue of an empty cell.
bool FindBall(Display* d, Window w, int* x, int* y) {
  XImage* img = XGetImage(d, w, kBoardLeft, kBoardTop, 9 * kCell + 2 * kMargin,
                          9 * kCell + 2 * kMargin, AllPlanes, ZPixmap);
  if (!img) return false;
  bool found = false;
  for (int row = 0; row < 9 && !found; ++row) {
    for (int col = 0; col < 9 && !found; ++col) {
      const int cx = kMargin + col * kCell + kCell / 2 + 4,
                cy = kMargin + row * kCell + kCell / 2 + 4;
      const unsigned long p = XGetPixel(img, cx + 8, cy);
      const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      if (r + g > 200 || std::abs(r - b) > 90) {
        *x = kBoardLeft + cx;
        *y = kBoardTop + cy;
        found = true;
      }
    }
  }
  XDestroyImage(img);
  return found;
}

// A real left click at (x, y) of window w, through XTest.
void Click(Display* d, Window w, int x, int y) {
  XTestFakeMotionEvent(d, -1, 0, 0, CurrentTime);
  Window child;
  int rx = 0, ry = 0;
  XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &child);
  XTestFakeMotionEvent(d, -1, rx, ry, CurrentTime);
  XTestFakeButtonEvent(d, 1, True, CurrentTime);
  XTestFakeButtonEvent(d, 1, False, CurrentTime);
  XSync(d, False);
}

unsigned long BoardChecksum(Display* d, Window w) {
  XImage* img = XGetImage(d, w, kBoardLeft, kBoardTop, 520, 520, AllPlanes, ZPixmap);
  if (!img) return 0;
  unsigned long sum = 0;
  for (int y = 0; y < 520; y += 2)
    for (int x = 0; x < 520; x += 2) sum = sum * 31 + XGetPixel(img, x, y);
  XDestroyImage(img);
  return sum;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <orbelia> [seconds]\n", argv[0]);
    return 2;
  }
  const double sample = argc > 2 ? std::atof(argv[2]) : 20.0;
  Display* d = orbelia::measure::OpenDisplayWatchingMaps();
  if (!d) return 1;

  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execl(argv[1], argv[1], static_cast<char*>(nullptr));
    _exit(127);
  }
  const Window w = orbelia::measure::WaitForMainWindow(d, 20);
  const double mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  int status = 0;
  if (!w) {
    std::fprintf(stderr, "the main window was not mapped within 20 s\n");
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return 1;
  }
  std::printf("start-up to main window mapped: %.1f ms\n", mappedMs);

  // Without a window manager nobody gives the window the focus, and the game draws frames only
  // while it is the active application.
  XSetInputFocus(d, w, RevertToParent, CurrentTime);
  XSync(d, False);
  const char* xvfb = std::getenv("XVFB_PID");
  const pid_t server = xvfb ? static_cast<pid_t>(std::atol(xvfb)) : 0;
  auto report = [&](const char* what, double game, double x) {
    std::printf("CPU over %.0f s, %s: game %.3f s (%.2f%%)", sample, what, game,
                100 * game / sample);
    if (server > 0) std::printf(", X server %.3f s (%.2f%%)", x, 100 * x / sample);
    std::printf("\n");
  };

  std::this_thread::sleep_until(start + std::chrono::seconds(5));
  std::printf("resident memory after 5 s: %.1f MB\n", RssKilobytes(pid) / 1024.0);
  // Past the player window to the board, which takes the focus again.
  Click(d, w, kPlayX, kPlayY);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  XSetInputFocus(d, w, RevertToParent, CurrentTime);
  XSync(d, False);

  double before = CpuSeconds(pid);
  double serverBefore = server > 0 ? CpuSeconds(server) : 0;
  std::this_thread::sleep_for(std::chrono::duration<double>(sample));
  report("idle board", CpuSeconds(pid) - before,
         server > 0 ? CpuSeconds(server) - serverBefore : 0);

  int x = 0, y = 0;
  if (FindBall(d, w, &x, &y)) {
    Click(d, w, x, y);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const unsigned long a = BoardChecksum(d, w);
    std::this_thread::sleep_for(std::chrono::milliseconds(130));
    const bool waving = BoardChecksum(d, w) != a;
    before = CpuSeconds(pid);
    serverBefore = server > 0 ? CpuSeconds(server) : 0;
    std::this_thread::sleep_for(std::chrono::duration<double>(sample));
    report(waving ? "one ball waving" : "one ball selected (no waving seen!)",
           CpuSeconds(pid) - before, server > 0 ? CpuSeconds(server) - serverBefore : 0);
  } else {
    std::printf("no ball found on the board to select\n");
  }

  kill(pid, SIGTERM);
  waitpid(pid, &status, 0);
  XCloseDisplay(d);
  return 0;
}
