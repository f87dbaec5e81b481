#include "precalc/contour.h"

#include "precalc/slices.h"

namespace contournav {
namespace {

// Every boundary edge is a cell side inside the grid: 2 * 68 * 67 of them at most. A walk on a
// map accepted by the connectivity check takes exactly L <= this many steps; the cap only stops a
// walk around a map that was never checked.
constexpr int32_t kMaxContourSteps = 2 * MapSize * (MapSize - 1);

struct Walker {
  int32_t x;
  int32_t y;
  int32_t row;
};

// Applies the step rule once. When `cast` is set, casts the axis slice of edge c before the step
// and the corner fan of a convex corner before turning at it; angles use the contour length L.
void StepWalker(GridMap& map, Walker& w, bool cast, int32_t c, int32_t length) {
  const TContourDir& d = ContourDirs[w.row];
  const int32_t angleFrom = cast ? c * 65535 / length : 0;
  const int32_t angleTo = cast ? (c + 1) * 65535 / length : 0;
  if (cast) {
    CastAxisSlice(map, w.x + d.InX, w.y + d.InY, w.x, w.y, angleFrom, angleTo, d.AxisKind);
  }
  const int32_t aheadX = w.x + d.StepX;
  const int32_t aheadY = w.y + d.StepY;
  if (IsFree(map, aheadX, aheadY)) {
    // Convex wall corner at the vertex of (x, y) in the direction Step + In: turn on the spot.
    if (cast) {
      CastCornerSlice(map, w.x + d.InX + d.StepX, w.y + d.InY + d.StepY, w.x, w.y, angleTo,
                      d.CornerKind);
    }
    w.row = TurnCcw(w.row);
  } else if (!IsFree(map, aheadX + d.InX, aheadY + d.InY)) {
    // Inner corner: pass over the cell ahead onto the wall beyond it.
    w.row = TurnCw(w.row);
    w.x = aheadX + d.InX;
    w.y = aheadY + d.InY;
  } else {
    w.x = aheadX;
    w.y = aheadY;
  }
}

// Walks from the start until the walker is back on the start cell with row 0, or `limit` steps.
// Returns the number of steps.
int32_t Walk(GridMap& map, const Walker& start, bool cast, int32_t length, int32_t limit) {
  Walker w = start;
  int32_t steps = 0;
  do {
    StepWalker(map, w, cast, steps, length);
    ++steps;
  } while (steps < limit && !(w.x == start.x && w.y == start.y && w.row == 0));
  return steps;
}

}  // namespace

void TraceContour(GridMap& map) {
  ClearMarks(map);
  ResetCells(map);
  // The start's free cell: the topmost free cell, and of those the leftmost.
  for (int32_t y = 0; y < MapSize; ++y) {
    for (int32_t x = 0; x < MapSize; ++x) {
      if (map.CellStates[x][y] == csWall) continue;
      const Walker start{x - 1, y, 0};
      const int32_t length = Walk(map, start, false, 1, kMaxContourSteps);
      map.ContourLength = length;
      Walk(map, start, true, length, length);
      return;
    }
  }
}

}  // namespace contournav
