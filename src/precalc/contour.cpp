#include "precalc/contour.h"

#include <vector>

#include "precalc/corner_fans.h"
#include "precalc/slices.h"

namespace contournav {
namespace {

// Every boundary edge is a cell side inside the grid: 2 * 68 * 67 of them at most. A walk on a
// map accepted by the connectivity check takes exactly L <= this many steps; the cap only stops a
// walk around a map that was never checked.
constexpr int32_t kMaxContourSteps = 2 * MapSize * (MapSize - 1);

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

// What the second walk casts: the axis slices at once, the corner fans listed for CastCornerFans.
struct Casting {
  std::vector<CornerFan> Fans;
  EdgeAngles Angles;
};

// Applies the step rule once. When `cast` is given, casts the axis slice of the current edge
// before the step and lists the corner fan of a convex corner before turning at it.
void StepWalker(GridMap& map, Walker& w, Casting* cast) {
  const TContourDir& d = ContourDirs[w.Row];
  const int32_t angleTo = cast ? cast->Angles.To() : 0;
  if (cast) {
    CastAxisSlice(map, w.X + d.InX, w.Y + d.InY, w.X, w.Y, cast->Angles.From(), angleTo,
                  d.AxisKind);
    cast->Angles.Advance();
  }
  const int32_t aheadX = w.X + d.StepX;
  const int32_t aheadY = w.Y + d.StepY;
  if (IsFree(map, aheadX, aheadY)) {
    // Convex wall corner at the vertex of (x, y) in the direction Step + In: turn on the spot.
    if (cast) {
      cast->Fans.push_back(
          {w.X + d.InX + d.StepX, w.Y + d.InY + d.StepY, w.X, w.Y, angleTo, d.CornerKind});
    }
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

// Walks from the start until the walker is back on the start cell with row 0, or `limit` steps.
// Returns the number of steps.
int32_t Walk(GridMap& map, const Walker& start, Casting* cast, int32_t limit) {
  Walker w = start;
  int32_t steps = 0;
  do {
    StepWalker(map, w, cast);
    ++steps;
  } while (steps < limit && !(w.X == start.X && w.Y == start.Y && w.Row == 0));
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
      const int32_t length = Walk(map, start, nullptr, kMaxContourSteps);
      map.ContourLength = length;
      // The fans are cast together after the walk: they write only the corner slots, which no
      // axis slice touches, and CastCornerFans keeps the walk order's result.
      Casting cast{{}, EdgeAngles(length)};
      Walk(map, start, &cast, length);
      CastCornerFans(map, cast.Fans);
      return;
    }
  }
}

}  // namespace contournav
