// Contour tracing: walks the boundary of the free area once and gives every boundary edge its
// range of the angle ring 0..65535.
//
// The walker stands on wall cells with the free area on its right (ContourDirs). The walk records
// its L steps; then edge c gets the angles c*65535/L .. (c+1)*65535/L and, per edge, an axis slice
// from the free cell beside it, and every convex wall corner a corner fan; the fans are cast
// together with the result of casting them in walk order (corner_fans.h). Cost: one walk of
// L steps (L <= 9112 on the 68 x 68 grid) plus the rays and fans.
//
// The ring has 65536 places. Up to 65535 edges every edge end has an angle of its own; a longer
// contour (grids of several hundred cells a side) puts consecutive ends on one place, and the walk
// cannot tell such points apart: their angle gap is 0, as if they were one point.
#pragma once

#include <cstdint>

#include "map/grid_map.h"

namespace contournav {

// Clears marks, empties every slot, sets map.ContourLength to the number of boundary edges and
// fills the records of all free cells. Precondition: CheckSimplyConnected passed for this map.
// Every walk stays inside the grid even if that does not hold.
void TraceContour(GridMap& map);

// How many of the L edge ends c * 65535 div L (c = 0..L - 1) share their angle with the end
// before them: L - 65535 once L passes 65535, else none.
constexpr int32_t PointsSharingAnAngle(int32_t contourLength) {
  return contourLength > 65535 ? contourLength - 65535 : 0;
}

// The ContourDirs row after `row` (clockwise): (row + 1) mod 4.
constexpr int32_t TurnCw(int32_t row) {
  return (row + 1) & 3;
}

// The ContourDirs row before `row` (counter-clockwise): (row - 1) mod 4.
constexpr int32_t TurnCcw(int32_t row) {
  return (row + 3) & 3;
}

}  // namespace contournav
