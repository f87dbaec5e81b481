// Contour tracing: walks the boundary of the free area once and gives every boundary edge its
// range of the angle ring 0..65535.
//
// The walker stands on wall cells with the free area on its right (ContourDirs). The walk records
// its L steps; then edge c gets the angles c*65535/L .. (c+1)*65535/L and, per edge, an axis slice
// from the free cell beside it, and every convex wall corner a corner fan; the fans are cast
// together with the result of casting them in walk order (corner_fans.h). Cost: one walk of
// L <= 9112 steps plus the rays and fans.
#pragma once

#include <cstdint>

#include "map/grid_map.h"

namespace contournav {

// Clears marks, empties every slot, sets map.ContourLength to the number of boundary edges and
// fills the records of all free cells. Precondition: CheckSimplyConnected passed for this map.
// Every walk stays inside the grid even if that does not hold.
void TraceContour(GridMap& map);

// The ContourDirs row after `row` (clockwise): (row + 1) mod 4.
constexpr int32_t TurnCw(int32_t row) {
  return (row + 1) & 3;
}

// The ContourDirs row before `row` (counter-clockwise): (row - 1) mod 4.
constexpr int32_t TurnCcw(int32_t row) {
  return (row + 3) & 3;
}

}  // namespace contournav
