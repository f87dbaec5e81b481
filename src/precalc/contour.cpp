#include "precalc/contour.h"

#include <vector>

#include "precalc/corner_fans.h"
#include "precalc/slices.h"

namespace contournav {
namespace {

// Every boundary edge is a cell side inside the grid: 2 W (H - 1) + ... at most 2 * 68 * 67 on
// the 68 x 68 grid. A walk on a map accepted by the connectivity check takes exactly L <= this
// many steps; the cap only stops a walk around a map that was never checked.
int32_t MaxContourSteps(const GridMap& map) {
  return map.Width() * (map.Height() - 1) + map.Height() * (map.Width() - 1);
}

struct Walker {
  int32_t X;
  int32_t Y;
  int32_t Row;
};

// The end angles of the edges c = 0, 1, ... of a contour of L edges, c * 65535 div L, kept as
// quotient and remainder so that a step adds instead of dividing.
class EdgeAngles {
 public:
  explicit EdgeAngles(int32_t length)
      : length_(length), stepQuotient_(65535 / length), stepRemainder_(65535 % length) {}

  int32_t From() const { return quotient_; }
  int32_t To() const {
    return quotient_ + stepQuotient_ + (remainder_ + stepRemainder_ >= length_ ? 1 : 0);
  }
  void Advance() {
    quotient_ += stepQuotient_;
    remainder_ += stepRemainder_;
    if (remainder_ >= length_) {
      ++quotient_;
      remainder_ -= length_;
    }
  }

 private:
  int32_t length_, stepQuotient_, stepRemainder_;
  int32_t quotient_ = 0, remainder_ = 0;
};

// One step of the walk: the wall cell the walker stands on, its row,
// and whether the wall turns away there in a convex corner.
struct WalkStep {
  int16_t X, Y;
  int8_t Row;
  bool Convex;
};

// Applies the step rule once and records the step.
void StepWalker(const GridMap& map, Walker& w, std::vector<WalkStep>& steps) {
  const TContourDir& d = ContourDirs[w.Row];
  const int32_t aheadX = w.X + d.StepX;
  const int32_t aheadY = w.Y + d.StepY;
  const bool convex = IsFree(map, aheadX, aheadY);
  steps.push_back(
      {static_cast<int16_t>(w.X), static_cast<int16_t>(w.Y), static_cast<int8_t>(w.Row), convex});
  if (convex) {
    // Convex wall corner at the vertex of (x, y) in the direction Step + In: turn on the spot.
    w.Row = TurnCcw(w.Row);
  } else if (!IsFree(map, aheadX + d.InX, aheadY + d.InY)) {
    // Inner corner: pass over the cell ahead onto the wall beyond it.
    w.Row = TurnCw(w.Row);
    w.X = aheadX + d.InX;
    w.Y = aheadY + d.InY;
  } else {
    w.X = aheadX;
    w.Y = aheadY;
  }
}

// Walks from the start until the walker is back on the start cell with row 0, or `limit` steps,
// and returns the steps taken.
std::vector<WalkStep> Walk(const GridMap& map, const Walker& start, int32_t limit) {
  std::vector<WalkStep> steps;
  steps.reserve(static_cast<std::size_t>(limit));
  Walker w = start;
  do {
    StepWalker(map, w, steps);
  } while (static_cast<int32_t>(steps.size()) < limit &&
           !(w.X == start.X && w.Y == start.Y && w.Row == 0));
  return steps;
}

// The casts, replayed from the walk's steps: the axis slice of every edge at once, the
// corner fans listed in walk order for CastCornerFans. They write only the corner slots, which no
// axis slice touches, and CastCornerFans keeps the walk order's result.
void CastSlices(GridMap& map, const std::vector<WalkStep>& steps) {
  EdgeAngles angles(static_cast<int32_t>(steps.size()));
  std::vector<CornerFan> fans;
  for (const WalkStep& step : steps) {
    const TContourDir& d = ContourDirs[step.Row];
    const int32_t angleTo = angles.To();
    CastAxisSlice(map, step.X + d.InX, step.Y + d.InY, step.X, step.Y, angles.From(), angleTo,
                  d.AxisKind);
    angles.Advance();
    if (step.Convex) {
      fans.push_back({step.X + d.InX + d.StepX, step.Y + d.InY + d.StepY, step.X, step.Y, angleTo,
                      d.CornerKind});
    }
  }
  CastCornerFans(map, fans);
}

}  // namespace

void TraceContour(GridMap& map) {
  ClearMarks(map);
  ResetCells(map);
  // The start's free cell: the topmost free cell, and of those the leftmost.
  for (int32_t y = 0; y < map.Height(); ++y) {
    for (int32_t x = 0; x < map.Width(); ++x) {
      if (map.CellStates[x][y] == csWall) continue;
      const Walker start{x - 1, y, 0};
      const std::vector<WalkStep> steps = Walk(map, start, MaxContourSteps(map));
      map.ContourLength = static_cast<int32_t>(steps.size());
      CastSlices(map, steps);
      return;
    }
  }
}

}  // namespace contournav
