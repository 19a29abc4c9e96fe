// Cleaning a raw search walk into the route a ball travels: loops cut, free straight runs taken,
// and only the corner points kept.
#pragma once

#include <cstdint>

#include "engine/board.h"

namespace orbelia {

// Cleans entries 1..routeCount-1 of the route in place, reading which cells are free from the
// colour grid, and returns the new next-free index.
uint16_t CleanRoute(RouteTable& route, uint16_t routeCount, const ColorTable& colors);

}  // namespace orbelia
