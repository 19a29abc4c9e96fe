// The move search: a greedy walk towards waypoints on the L-shaped line from the ball to its
// destination, following an obstacle's edge (wall on the right hand) where a ball blocks it.
#include "engine/game.h"

namespace orbelia {

namespace {

// Headings in clockwise order on the screen, where rows grow downward.
enum Heading { kUp, kRight, kDown, kLeft };
constexpr int kDx[] = {0, 1, 0, -1};
constexpr int kDy[] = {-1, 0, 1, 0};
constexpr Heading kAttemptStart[] = {kLeft, kDown, kRight, kUp};
constexpr int kAttempts = 4;
constexpr int kLegsPerAttempt = 50;

Heading RightOf(Heading h) {
  return static_cast<Heading>((h + 1) % 4);
}
Heading LeftOf(Heading h) {
  return static_cast<Heading>((h + 3) % 4);
}
Heading Reverse(Heading h) {
  return static_cast<Heading>((h + 2) % 4);
}

Point Step(Point p, Heading h) {
  return {static_cast<uint8_t>(p.col + kDx[h]), static_cast<uint8_t>(p.row + kDy[h])};
}

}  // namespace

bool Game::RouteFull() const {
  return state.RouteCount > kRouteCapacity;
}

void Game::virtualkulka_do(uint8_t col, uint8_t row) {
  // A walk that would overflow the Route gives up instead (only failing searches get here).
  if (RouteFull()) {
    state.MoveFailed = 1;
    return;
  }
  state.Route[state.RouteCount] = {col, row};
  ++state.RouteCount;
}

bool Game::doszedl(uint8_t col, uint8_t row) {
  if (state.WaypointIndex > kWaypointCapacity) return false;
  for (int i = state.WaypointIndex; i <= kWaypointCapacity; ++i) {
    if (state.Waypoints[i] == Point{col, row}) {
      state.WaypointIndex = static_cast<uint8_t>(i);
      return true;
    }
  }
  return false;
}

void Game::Ruch(int from, int to) {
  GameState& s = state;
  s.MoveFailed = 0;
  const Point source{static_cast<uint8_t>(CellColumn(from)), static_cast<uint8_t>(CellRow(from))};
  const Point dest{static_cast<uint8_t>(CellColumn(to)), static_cast<uint8_t>(CellRow(to))};
  s.WalkerPos = source;
  Uzup_Tab();
  s.MovingColor = s.colorAt(source);
  // The selected ball may be gone or on its way out (struck, spinning away): such a ball
  // would never arrive, and the board would wait for it forever.
  const BoardCell& ball = s.BoardGrid[from];
  if (s.MovingColor == 0 || ball.vanishSize > 0 || ball.marked) {
    s.MoveFailed = 1;
    return;
  }

  if (s.MovingColor == kBlack) {
    s.colorAt(source) = 0;
    const int tc = dest.col, tr = dest.row;
    const bool blackNeighbour = Jest_Czarna(tc + 1, tr) || Jest_Czarna(tc - 1, tr) ||
                                Jest_Czarna(tc, tr - 1) || Jest_Czarna(tc, tr + 1) ||
                                Jest_Czarna(tc - 1, tr - 1) || Jest_Czarna(tc + 1, tr + 1) ||
                                Jest_Czarna(tc - 1, tr + 1) || Jest_Czarna(tc + 1, tr - 1);
    if (blackNeighbour) {
      s.MoveFailed = 1;
      // Keep the working copy in step with the board: the ball did not move.
      s.colorAt(source) = s.MovingColor;
      return;
    }
  }

  s.colorAt(source) = 0;
  s.Waypoints = {};
  s.WaypointIndex = 1;
  Point cursor = source;
  int filled = 0;
  while (!(cursor == dest)) {
    if (Sprawdz_poz(cursor.col, cursor.row)) s.Waypoints[++filled] = cursor;
    if (cursor.row != dest.row) {
      cursor.row = static_cast<uint8_t>(cursor.row + (dest.row > cursor.row ? 1 : -1));
    } else {
      cursor.col = static_cast<uint8_t>(cursor.col + (dest.col > cursor.col ? 1 : -1));
    }
  }
  s.Waypoints[++filled] = dest;

  s.WalkerPos = source;
  s.WaypointIndex = 1;
  // A failed leg does not stop the loop: the remaining waypoints are still walked to.
  while (s.WaypointIndex <= kWaypointCapacity && s.Waypoints[s.WaypointIndex].col != 0) {
    const Point w = s.Waypoints[s.WaypointIndex];
    idz_do(w.col, w.row);
    ++s.WaypointIndex;
  }

  if (s.MoveFailed) {
    s.colorAt(source) = s.MovingColor;
    return;
  }
  bonusRules_->ZapiszCofnij();
  s.AnimPos = source;
  Sortuj_Droge();
  s.BoardReady = 0;
  s.TimerRuch.Tag = 2;
  s.TimerRuch.enabled = true;
}

void Game::idz_do(uint8_t wx, uint8_t wy) {
  GameState& s = state;
  // Greedy phase: straight towards the waypoint while the way is free.
  for (;;) {
    if (RouteFull()) {
      s.MoveFailed = 1;
      return;
    }
    virtualkulka_do(s.WalkerPos.col, s.WalkerPos.row);
    if (doszedl(s.WalkerPos.col, s.WalkerPos.row)) return;
    const Point p = s.WalkerPos;
    const Point up{p.col, static_cast<uint8_t>(p.row - 1)};
    const Point down{p.col, static_cast<uint8_t>(p.row + 1)};
    const Point left{static_cast<uint8_t>(p.col - 1), p.row};
    const Point right{static_cast<uint8_t>(p.col + 1), p.row};
    if (p.row > wy && Sprawdz_poz(up.col, up.row)) {
      s.WalkerPos = up;
    } else if (p.row < wy && Sprawdz_poz(down.col, down.row)) {
      s.WalkerPos = down;
    } else if (p.col > wx && Sprawdz_poz(left.col, left.row)) {
      s.WalkerPos = left;
    } else if (p.col < wx && Sprawdz_poz(right.col, right.row)) {
      s.WalkerPos = right;
    } else {
      break;
    }
  }
  ObstaclePhase();
}

// Edge following from the current point; ends at a waypoint or gives up after four attempts.
void Game::ObstaclePhase() {
  GameState& s = state;
  const Point start = s.WalkerPos;
  const uint16_t startCount = s.RouteCount;
  int attempt = 1;
  Heading heading = kAttemptStart[0];
  int legs = 0;
  auto free = [this](Point p) { return Sprawdz_poz(p.col, p.row); };
  // Records the walker; true when the walk must end here (a waypoint or a full Route).
  auto recordAndCheck = [&]() {
    if (RouteFull()) {
      s.MoveFailed = 1;
      return true;
    }
    virtualkulka_do(s.WalkerPos.col, s.WalkerPos.row);
    return doszedl(s.WalkerPos.col, s.WalkerPos.row);
  };

  for (;;) {
    if (++legs > kLegsPerAttempt) {
      legs = 0;
      if (++attempt > kAttempts) {
        s.MoveFailed = 1;
        return;
      }
      heading = kAttemptStart[attempt - 1];
      s.WalkerPos = start;
      s.RouteCount = startCount;
    }
    if (recordAndCheck()) return;

    while (free(Step(s.WalkerPos, heading)) && !free(Step(s.WalkerPos, RightOf(heading)))) {
      s.WalkerPos = Step(s.WalkerPos, heading);
      if (recordAndCheck()) return;
    }
    if (free(Step(s.WalkerPos, RightOf(heading)))) {
      heading = RightOf(heading);
      s.WalkerPos = Step(s.WalkerPos, heading);
    } else if (free(Step(s.WalkerPos, LeftOf(heading)))) {
      heading = LeftOf(heading);
      s.WalkerPos = Step(s.WalkerPos, heading);
    } else {
      heading = Reverse(heading);
    }
  }
}

}  // namespace orbelia
