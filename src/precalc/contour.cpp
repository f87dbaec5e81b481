#include "precalc/contour.h"

#include <vector>

#include "precalc/axis_sweep.h"
#include "precalc/column_writes.h"
#include "precalc/corner_fans.h"
#include "precalc/slices.h"

namespace contournav {
namespace {

// Every boundary edge is a cell side inside the grid: W * (H - 1) + H * (W - 1) of them at most
// (9112 on 68 x 68). A walk on a map accepted by the connectivity check takes exactly L <= this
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

// The walk's reads of the cell states. With the ring of wall intact every cell the walk looks at
// lies inside the grid (the walker stands on walls beside free cells, which lie inside the ring,
// and looks one step ahead and one step in), so the reads need no bounds check; a map whose ring
// is broken gets checked reads, with cells outside the grid as walls.
struct RingReads {
  explicit RingReads(const GridMap& map) : States(map.CellStates[0]), Height(map.Height()) {}
  // The grid's states and height, held here so that the walk's own stores cannot make the
  // compiler read them again.
  const uint8_t* States;
  std::ptrdiff_t Height;
  bool Free(int32_t x, int32_t y) const { return States[x * Height + y] != csWall; }
};
struct CheckedReads {
  const GridMap& Map;
  bool Free(int32_t x, int32_t y) const { return IsFree(Map, x, y); }
};

bool RingIsWall(const GridMap& map) {
  const int32_t w = map.Width(), h = map.Height();
  for (int32_t x = 0; x < w; ++x) {
    if (map.CellStates[x][0] != csWall || map.CellStates[x][h - 1] != csWall) return false;
  }
  for (int32_t y = 0; y < h; ++y) {
    if (map.CellStates[0][y] != csWall || map.CellStates[w - 1][y] != csWall) return false;
  }
  return true;
}

// Walks from the start by the step rule until the walker is back on the start cell with row 0,
// or `limit` steps, calling onStep(walker, convex) before each step; returns the steps taken.
// `convex`: the cell ahead is free, so the wall ends in a convex corner here.
template <typename Reads, typename OnStep>
int32_t Walk(const Reads& reads, const Walker& start, int32_t limit, OnStep&& onStep) {
  Walker w = start;
  int32_t steps = 0;
  do {
    const TContourDir& d = ContourDirs[w.Row];
    const int32_t aheadX = w.X + d.StepX;
    const int32_t aheadY = w.Y + d.StepY;
    const bool convex = reads.Free(aheadX, aheadY);
    onStep(w, convex);
    if (convex) {
      // Convex wall corner at the vertex of (x, y) in the direction Step + In: turn on the spot.
      w.Row = TurnCcw(w.Row);
    } else if (!reads.Free(aheadX + d.InX, aheadY + d.InY)) {
      // Inner corner: pass over the cell ahead onto the wall beyond it.
      w.Row = TurnCw(w.Row);
      w.X = aheadX + d.InX;
      w.Y = aheadY + d.InY;
    } else {
      w.X = aheadX;
      w.Y = aheadY;
    }
    ++steps;
  } while (steps < limit && !(w.X == start.X && w.Y == start.Y && w.Row == 0));
  return steps;
}

// CastAxisSlice for one ray kind, direction (Dx, Dy), with the walk's reads: the wall coordinate
// and the edge's two angles into every free cell from (x, y) on.
template <int32_t Dx, int32_t Dy, int16_t TCellSlices::*Wall, uint16_t TCellSlices::*Angle1,
          uint16_t TCellSlices::*Angle2, typename Reads>
void Ray(GridMap& map, const Reads& reads, int32_t x, int32_t y, int16_t wall, uint16_t angle1,
         uint16_t angle2) {
  for (; reads.Free(x, y); x += Dx, y += Dy) {
    TCellSlices& c = map.CellSlices[x][y];
    c.*Wall = wall;
    c.*Angle1 = angle1;
    c.*Angle2 = angle2;
  }
}

// The axis ray of one walk step: CastAxisSlice(map, free cell beside the edge, walker's cell,
// angles, the row's AxisKind), its kind fixed by the row.
template <typename Reads>
void CastEdgeRay(GridMap& map, const Reads& reads, const Walker& w, int32_t from, int32_t to) {
  const TContourDir& d = ContourDirs[w.Row];
  const auto a1 = static_cast<uint16_t>(from), a2 = static_cast<uint16_t>(to);
  const auto wx = static_cast<int16_t>(w.X), wy = static_cast<int16_t>(w.Y);
  const int32_t x = w.X + d.InX, y = w.Y + d.InY;
  switch (w.Row) {
    case 0:  // walking north: the ray goes east and records the wall west
      return Ray<1, 0, &TCellSlices::WallW, &TCellSlices::WallWAngleS, &TCellSlices::WallWAngleN>(
          map, reads, x, y, wx, a1, a2);
    case 1:  // walking east: the ray goes south and records the wall north
      return Ray<0, 1, &TCellSlices::WallN, &TCellSlices::WallNAngleW, &TCellSlices::WallNAngleE>(
          map, reads, x, y, wy, a1, a2);
    case 2:  // walking south: the ray goes west and records the wall east
      return Ray<-1, 0, &TCellSlices::WallE, &TCellSlices::WallEAngleN, &TCellSlices::WallEAngleS>(
          map, reads, x, y, wx, a1, a2);
    default:  // walking west: the ray goes north and records the wall south
      return Ray<0, -1, &TCellSlices::WallS, &TCellSlices::WallSAngleE, &TCellSlices::WallSAngleW>(
          map, reads, x, y, wy, a1, a2);
  }
}

// One step of the walk as it is recorded: the walker before the step and whether the wall ends
// there in a convex corner.
struct WalkStep {
  int16_t X, Y;
  int8_t Row;
  bool Convex;
};

// Above this many cells the records outgrow the caches, and an east or west ray, which steps a
// whole column of records at a time, misses them at every cell: there the replay writes only
// each ray's first cell and AxisSweep spreads them in two passes in the records' own order.
constexpr int64_t kSweptFrom = 128 * 128;  // [Units: cells]

// Above this many cells the records outgrow even the last cache, and a long contour (a maze's,
// with about as many edges as cells) writes the first cells of its rays and its fans' offers all
// over them: there the rays and the fans cast one by one are listed and written column by column
// (column_writes.h). A short contour's few writes cost less than that pass.
constexpr int64_t kColumnWritesFrom = 256 * 256;  // [Units: cells]
constexpr int32_t kCellsPerEdgeAtMost = 8;        // a long contour: an edge per 8 cells or more

bool LongContour(const GridMap& map, int32_t length) {
  return int64_t{length} * kCellsPerEdgeAtMost >= int64_t{map.Width()} * map.Height();
}

bool WritesByColumn(const GridMap& map, int32_t length) {
  return int64_t{map.Width()} * map.Height() > kColumnWritesFrom && LongContour(map, length);
}

// The buffers of one thread's contours, kept from one to the next: on a large grid, fresh ones
// would cost a page fault every few kilobytes.
struct TraceScratch {
  std::vector<WalkStep> Steps;
  std::vector<CornerFan> Fans;
  ColumnWrites Writes;
};

TraceScratch& Scratch() {
  thread_local TraceScratch scratch;
  return scratch;
}

// The replay of the recorded walk: edge c gets its angles and its axis ray through `castRay`
// (walker, its ContourDirs row, the edge's two angles), and the convex corners' fans are listed
// in walk order.
template <typename CastRay>
void Replay(const std::vector<WalkStep>& steps, std::vector<CornerFan>& fans, CastRay&& castRay) {
  EdgeAngles angles(static_cast<int32_t>(steps.size()));
  fans.clear();
  for (const WalkStep& step : steps) {
    const Walker w{step.X, step.Y, step.Row};
    const TContourDir& d = ContourDirs[w.Row];
    const int32_t angleTo = angles.To();
    castRay(w, d, angles.From(), angleTo);
    angles.Advance();
    if (step.Convex) {
      fans.push_back(
          {w.X + d.InX + d.StepX, w.Y + d.InY + d.StepY, w.X, w.Y, angleTo, d.CornerKind});
    }
  }
}

// The rays and the fans cast one by one listed and written column by column, then the fans
// resolved by their keys. The column writes set every record's slots as they write it.
void CastByColumn(GridMap& map, TraceScratch& scratch) {
  ColumnWrites& writes = scratch.Writes;
  writes.Begin(map);
  Replay(scratch.Steps, scratch.Fans,
         [&](const Walker& w, const TContourDir& d, int32_t from, int32_t to) {
           writes.AxisRay(map, w.X + d.InX, w.Y + d.InY, w.X, w.Y, from, to, d.AxisKind);
         });
  const uint8_t oneByOne = KindsCastOneByOne(map, scratch.Fans);
  writes.CornerFans(map, scratch.Fans, oneByOne);
  writes.Write(map);
  CastCornerFans(map, scratch.Fans, oneByOne);
}

// One walk records the L steps; the replay gives edge c its angles, casts its axis ray and lists
// the corner fans in walk order for CastCornerFans. The fans write only the corner slots, which
// no axis ray touches, and CastCornerFans keeps the walk order's result.
template <typename Reads>
void WalkAndCast(GridMap& map, const Reads& reads, const Walker& start) {
  TraceScratch& scratch = Scratch();
  std::vector<WalkStep>& steps = scratch.Steps;
  steps.clear();
  Walk(reads, start, MaxContourSteps(map), [&](const Walker& w, bool convex) {
    steps.push_back(
        {static_cast<int16_t>(w.X), static_cast<int16_t>(w.Y), static_cast<int8_t>(w.Row), convex});
  });
  const auto length = static_cast<int32_t>(steps.size());
  map.ContourLength = length;
  if (WritesByColumn(map, length)) return CastByColumn(map, scratch);
  if (int64_t{map.Width()} * map.Height() > kSweptFrom) {
    // A long contour's rays start all over the records, which a reset just before brings into the
    // cache; a short one's few starts do not need that, and the spread empties the slots.
    const bool longContour = LongContour(map, length);
    if (longContour) ResetCells(map);
    AxisSweep sweep(map);
    Replay(steps, scratch.Fans,
           [&](const Walker& w, const TContourDir& d, int32_t from, int32_t to) {
             sweep.Start(map, w.X + d.InX, w.Y + d.InY, w.X, w.Y, from, to, d.AxisKind);
           });
    sweep.Spread(map, !longContour);
  } else {
    ResetCells(map);
    Replay(steps, scratch.Fans, [&](const Walker& w, const TContourDir&, int32_t from, int32_t to) {
      CastEdgeRay(map, reads, w, from, to);
    });
  }
  CastCornerFans(map, scratch.Fans);
}

}  // namespace

void TraceContour(GridMap& map) {
  ClearMarks(map);
  // The start's free cell: the topmost free cell, and of those the leftmost.
  for (int32_t y = 0; y < map.Height(); ++y) {
    for (int32_t x = 0; x < map.Width(); ++x) {
      if (map.CellStates[x][y] == csWall) continue;
      const Walker start{x - 1, y, 0};
      if (RingIsWall(map)) {
        WalkAndCast(map, RingReads(map), start);
      } else {
        WalkAndCast(map, CheckedReads{map}, start);
      }
      return;
    }
  }
  ResetCells(map);  // no free cell: no walk, every slot empty
}

}  // namespace contournav
