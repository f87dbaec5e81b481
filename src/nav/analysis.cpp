#include "nav/analysis.h"

#include "nav/cycle_finder.h"
#include "nav/probe.h"

namespace contournav {
namespace {

// The ends of the slices recorded in cell (cx, cy) for place (px, py): each in the recorded wall
// cell at the place's own offset within its cell.
void CollectSliceEnds(const TCellSlices& c, int32_t px, int32_t py, int32_t cx, int32_t cy,
                      PlaceAnalysis& a) {
  const auto add = [&](int32_t x, int32_t y) { a.SliceEnds[a.SliceCount++] = {x, y}; };
  if (c.WallN != -1) add(px, py - 8 * (cy - c.WallN));
  if (c.WallS != -1) add(px, py + 8 * (c.WallS - cy));
  if (c.WallW != -1) add(px - 8 * (cx - c.WallW), py);
  if (c.WallE != -1) add(px + 8 * (c.WallE - cx), py);
  for (const CornerCell& corner : {c.CornerSW, c.CornerSE, c.CornerNW, c.CornerNE}) {
    if (corner.X != -1) add(px + 8 * (corner.X - cx), py + 8 * (corner.Y - cy));
  }
}

// The trail from (px, py), whose probe is `r`. Each next position depends only on the position and
// on whether the angle has changed yet: a trail that comes back to an earlier such state only goes
// round the same loop until the limit, so it ends there (Brent's cycle finding, constant memory).
std::vector<MapPoint> FollowTrail(const GridMap& map, int32_t px, int32_t py, TProbeResult r) {
  std::vector<MapPoint> trail;
  const int32_t start = r.Angle;
  bool left = false;
  struct State {
    int32_t X, Y;
    bool Left;
    bool operator==(const State&) const = default;
  };
  CycleFinder<State> loop({px, py, left});
  for (int32_t n = 0;; ++n) {
    trail.push_back({px, py});
    px += r.FwdX;
    py += r.FwdY;
    r = ProbePlace(map, px, py);
    if (r.Angle == -1) break;
    if (r.Angle != start) left = true;
    if (left && r.Angle == start) break;
    if (n > kTrailLimit) break;
    if (loop.Step({px, py, left}) != 0) break;
  }
  return trail;
}

}  // namespace

PlaceAnalysis AnalysePlace(const GridMap& map, int32_t px, int32_t py) {
  PlaceAnalysis a;
  a.Place = {px, py};
  const int32_t cx = px / CellPx;
  const int32_t cy = py / CellPx;
  if (InGrid(map, cx, cy)) CollectSliceEnds(map.CellSlices[cx][cy], px, py, cx, cy, a);

  const TProbeResult r = ProbePlace(map, px, py);
  if (r.Angle == -1) return a;
  a.Angle = r.Angle;
  a.Nearest = {r.PointX[r.Nearest], r.PointY[r.Nearest]};
  a.Trail = FollowTrail(map, px, py, r);
  return a;
}

}  // namespace contournav
