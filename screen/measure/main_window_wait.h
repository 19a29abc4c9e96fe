// Waiting for the game's main window to be mapped on the X display in $DISPLAY.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace orbelia::measure {

// The display, told of every top-level window mapped from now on; null (and said why) without one.
inline Display* OpenDisplayWatchingMaps() {
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "no X display\n");
    return nullptr;
  }
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);
  return d;
}

// Whether the window is the main window: the player and settings windows have its size, but
// their titles follow the skin's language, while the main window's is the application title.
inline bool IsMainWindow(Display* d, Window w) {
  char* name = nullptr;
  const bool isMain = XFetchName(d, w, &name) && name && std::strcmp(name, "Orbelia V5.0") == 0;
  if (name) XFree(name);
  return isMain;
}

// Waits for the main window (the first 1024 x 768 top-level window titled as the application)
// to be mapped; returns it or 0. `firstMapped`, when given, is when the first window of the
// program's size was mapped: the player window, which shows before the main window does.
inline Window WaitForMainWindow(Display* d, double timeoutSeconds,
                                std::chrono::steady_clock::time_point* firstMapped = nullptr) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (Clock::now() < deadline) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type != MapNotify) continue;
      XWindowAttributes a;
      if (!XGetWindowAttributes(d, e.xmap.window, &a) || a.width != 1024 || a.height != 768)
        continue;
      if (firstMapped && *firstMapped == Clock::time_point()) *firstMapped = Clock::now();
      if (IsMainWindow(d, e.xmap.window)) return e.xmap.window;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return 0;
}

}  // namespace orbelia::measure
