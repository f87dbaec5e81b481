#include "nav/analysis.h"

#include "nav/cycle_finder.h"
#include "nav/probe.h"

namespace contournav {
namespace {

// Red lines from the client point (x, y) of the place in cell (cx, cy) to every slice recorded in
// its cell, each ending in the recorded wall cell at the place's own offset within its cell.
void DrawSliceLines(const TCellSlices& c, Canvas& canvas, int x, int y, int cx, int cy) {
  canvas.SetPenColor(clRed);
  const auto line = [&](int toX, int toY) {
    canvas.MoveTo(x, y);
    canvas.LineTo(toX, toY);
  };
  if (c.WallN != -1) line(x, y - 8 * (cy - c.WallN));
  if (c.WallS != -1) line(x, y + 8 * (c.WallS - cy));
  if (c.WallW != -1) line(x - 8 * (cx - c.WallW), y);
  if (c.WallE != -1) line(x + 8 * (c.WallE - cx), y);
  for (const CornerCell& corner : {c.CornerSW, c.CornerSE, c.CornerNW, c.CornerNE}) {
    if (corner.X != -1) line(x + 8 * (corner.X - cx), y + 8 * (corner.Y - cy));
  }
}

// The trail: follows the nearest candidate's forward step from (px, py), whose probe is `r`,
// until the angle has changed and come back to its start, the place sees nothing, or 65537 pixels
// are drawn. Each next position depends only on the position and on whether the angle has changed
// yet, and every pixel is drawn in the one colour: a trail that comes back to an earlier such
// state only goes round the same loop until the limit, drawing pixels already drawn, so it ends
// there (Brent's cycle finding, constant memory).
void DrawTrail(const GridMap& map, Canvas& canvas, int originX, int originY, int32_t px, int32_t py,
               TProbeResult r) {
  const int32_t start = r.Angle;
  bool left = false;
  int32_t tx = px;
  int32_t ty = py;
  struct State {
    int32_t x, y;
    bool left;
    bool operator==(const State&) const = default;
  };
  CycleFinder<State> loop({tx, ty, left});
  for (int32_t n = 0;; ++n) {
    canvas.SetPixel(originX + tx, originY + ty, clFuchsia);
    tx += r.FwdX;
    ty += r.FwdY;
    r = ProbePlace(map, tx, ty);
    if (r.Angle == -1) break;
    if (r.Angle != start) left = true;
    if (left && r.Angle == start) break;
    if (n > kTrailLimit) break;
    if (loop.Step({tx, ty, left}) != 0) break;
  }
}

}  // namespace

std::optional<int32_t> AnalysePlace(const GridMap& map, Canvas& canvas, int originX, int originY,
                                    int32_t px, int32_t py) {
  const int32_t cx = px / CellPx;
  const int32_t cy = py / CellPx;
  const int x = originX + px;
  const int y = originY + py;
  if (InGrid(cx, cy)) DrawSliceLines(map.Cells[cx][cy], canvas, x, y, cx, cy);

  TProbeResult r = ProbePlace(map, px, py);
  if (r.Angle == -1) return std::nullopt;
  const int pointX = originX + r.PointX[r.Nearest];
  const int pointY = originY + r.PointY[r.Nearest];
  canvas.SetPenColor(kNearestLineColor);
  canvas.MoveTo(x, y);
  canvas.LineTo(pointX, pointY);
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) canvas.SetPixel(pointX + i, pointY + j, kNearestDotColor);
  }

  DrawTrail(map, canvas, originX, originY, px, py, r);
  return r.Angle;
}

}  // namespace contournav
