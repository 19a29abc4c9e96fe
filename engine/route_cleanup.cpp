#include "engine/route_cleanup.h"

#include <algorithm>
#include <cstdlib>

#include "engine/game.h"

namespace orbelia {

namespace {

// Works on positions 1..n; a deleted position holds (0, 0) until the pass ends.
class RouteCleaner {
 public:
  RouteCleaner(RouteTable& route, int n, const ColorTable& colors)
      : r_(route), n_(n), colors_(colors) {}

  int Run() {
    CutLoops();
    Squeeze();
    Shortcuts(/*sameRow=*/true);
    Squeeze();
    Shortcuts(/*sameRow=*/false);
    Squeeze();
    // Runs right, down, left, up.
    DropRunPoints(1, 0);
    Squeeze();
    DropRunPoints(0, 1);
    Squeeze();
    DropRunPoints(-1, 0);
    Squeeze();
    DropRunPoints(0, -1);
    Squeeze();
    return n_;
  }

 private:
  bool live(int i) const { return r_[i].col != 0; }
  void erase(int i) { r_[i] = {}; }
  int nextLive(int i) const {
    for (++i; i <= n_; ++i)
      if (live(i)) return i;
    return 0;
  }

  void Squeeze() {
    int out = 1;
    for (int i = 1; i <= n_; ++i)
      if (live(i)) r_[out++] = r_[i];
    for (int i = out; i <= n_; ++i) erase(i);
    n_ = out - 1;
  }

  // A point met again later closes a loop: everything after it up to the repeat goes.
  void CutLoops() {
    for (int f = 1; f < n_; ++f) {
      if (!live(f)) continue;
      int last = 0;
      for (int i = n_; i > f; --i) {
        if (r_[i] == r_[f]) {
          last = i;
          break;
        }
      }
      for (int i = f + 1; i <= last; ++i) erase(i);
    }
  }

  // Replaces a detour between two points of one row (or column) by the straight run between
  // them when every cell of that run is free.
  void Shortcuts(bool sameRow) {
    for (int i = 1; i <= n_; ++i) {
      if (!live(i)) continue;
      const Point a = r_[i];
      for (int j = n_; j >= i + 2; --j) {
        if (!live(j)) continue;
        const Point b = r_[j];
        if (sameRow ? b.row != a.row : b.col != a.col) continue;
        const int from = sameRow ? a.col : a.row;
        const int to = sameRow ? b.col : b.row;
        const int dir = to > from ? 1 : -1;
        bool clear = true;
        for (int k = from + dir; k != to && clear; k += dir) {
          clear = sameRow ? colors_[k][a.row] == 0 : colors_[a.col][k] == 0;
        }
        if (!clear) continue;
        int pos = i + 1;
        for (int k = from + dir; k != to && pos < j; k += dir, ++pos) {
          r_[pos] = sameRow ? Point{static_cast<uint8_t>(k), a.row}
                            : Point{a.col, static_cast<uint8_t>(k)};
        }
        for (; pos < j; ++pos) erase(pos);
        break;
      }
    }
  }

  // Drops the points inside a straight run in direction (dx, dy), keeping its ends.
  void DropRunPoints(int dx, int dy) {
    for (int o = 1; o <= n_; ++o) {
      if (!live(o)) continue;
      for (;;) {
        const int p = nextLive(o);
        if (p == 0) break;
        const int q = nextLive(p);
        if (q == 0) break;  // p is the last entry
        const Point po = r_[o], pp = r_[p], pq = r_[q];
        bool inside;
        if (dx != 0) {
          inside = pp.row == po.row && (pp.col - po.col) * dx > 0 && (pq.col - pp.col) * dx > 0;
        } else {
          inside = pp.col == po.col && (pp.row - po.row) * dy > 0 && (pq.row - pp.row) * dy > 0;
        }
        if (!inside) break;
        erase(p);
      }
    }
  }

  RouteTable& r_;
  int n_;
  const ColorTable& colors_;
};

}  // namespace

uint16_t CleanRoute(RouteTable& route, uint16_t routeCount, const ColorTable& colors) {
  const int n = routeCount > 0 ? routeCount - 1 : 0;
  RouteCleaner cleaner(route, n > kRouteCapacity ? kRouteCapacity : n, colors);
  return static_cast<uint16_t>(cleaner.Run() + 1);
}

void Game::Sortuj_Droge() {
  state.RouteCount = CleanRoute(state.Route, state.RouteCount, state.ColorGrid);
  cleanedRouteLength_ = state.RouteCount - 1;
  std::copy_n(state.Route.begin(), state.RouteCount, cleanedRoute_.begin());
}

}  // namespace orbelia
