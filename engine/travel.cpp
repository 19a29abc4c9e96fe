// The travel of a moved ball along its cleaned route, one straight segment at a time.
#include <algorithm>

#include "engine/game.h"

namespace orbelia {

void Game::kulka_do(uint8_t col, uint8_t row) {
  GameState& s = state;
  s.TimerRuch.enabled = false;
  BoardCell& from = s.cell(s.AnimPos.col, s.AnimPos.row);
  from.targetX = (col - 1) * view.CellSize + kBallInset;
  from.targetY = (row - 1) * view.CellSize + kBallInset;
  from.stepX = 0;
  from.stepY = 0;
  const int speed = std::clamp(s.SliderBallSpeed, 0, 10);
  const int step = view.CellSize / (12 - speed);
  if (col > s.AnimPos.col) {
    from.stepX = step;
  } else if (col < s.AnimPos.col) {
    from.stepX = -step;
  } else if (row > s.AnimPos.row) {
    from.stepY = step;
  } else if (row < s.AnimPos.row) {
    from.stepY = -step;
  }
  from.moving = 1;
  const Point target{col, row};
  if (!(target == s.AnimPos)) {
    s.cell(col, row) = from;
    from.moving = 0;
    from.color = 0;
  }
  s.AnimPos = target;
}

void Game::TimerRuchTimer() {
  GameState& s = state;
  if (s.TimerRuch.Tag < s.RouteCount) {
    s.KulkaAnim.visible = false;
    const int tag = std::clamp(s.TimerRuch.Tag, 0, kRouteCapacity + 1);
    const Point p = s.Route[tag];
    if (p.col != 0) kulka_do(p.col, p.row);
    ++s.TimerRuch.Tag;
    return;
  }
  // Arrived. Should the route have been emptied meanwhile, the ball ends where it stands.
  Point last = s.Route[std::clamp<int>(s.RouteCount - 1, 0, kRouteCapacity)];
  if (!last.isSet()) last = s.AnimPos;
  s.TimerRuch.enabled = false;
  s.BoardReady = 1;
  if (!last.isSet()) return;
  s.colorAt(last) = s.MovingColor;
  s.AnimPos = last;
  if (Trafiony(last.col, last.row, s.MovingColor) == 0) Nowe();
}

}  // namespace orbelia
