#include "reference_probe.h"

#include <algorithm>
#include <cstdlib>

namespace contournav::bench {
namespace {

// Appends candidate k (index into Dir8X/Dir8Y) with its boundary point and angle; dirs[i] keeps
// the direction index of entry i.
void AddCandidate(TProbeResult& r, int (&dirs)[8], int k, int32_t px, int32_t py, int32_t pointX,
                  int32_t pointY, int32_t angle) {
  const int32_t i = r.Count++;
  dirs[i] = k;
  r.PointX[i] = pointX;
  r.PointY[i] = pointY;
  r.TowardX[i] = Dir8X[k];
  r.TowardY[i] = Dir8Y[k];
  r.CandAngle[i] = angle;
  r.CandDist[i] = std::max(std::abs(px - pointX), std::abs(py - pointY));
}

// The mean of an edge's two end angles, remainder dropped; the two never straddle the seam.
int32_t Mean(uint16_t a, uint16_t b) {
  return (int32_t{a} + int32_t{b}) / 2;
}

}  // namespace

TProbeResult ReferenceProbePlace(const GridMap& map, int32_t px, int32_t py) {
  TProbeResult r = EmptyProbeResult();
  const int32_t cx = px / CellPx;  // truncates toward zero: -7..-1 fall in cell 0
  const int32_t cy = py / CellPx;
  if (!InGrid(map, cx, cy)) return r;
  const TCellSlices& c = map.CellSlices[cx][cy];
  int dirs[8] = {};

  if (c.WallW != -1)
    AddCandidate(r, dirs, 0, px, py, 8 * c.WallW + 5, py, Mean(c.WallWAngleN, c.WallWAngleS));
  if (c.CornerNW.X != -1) {
    AddCandidate(r, dirs, 1, px, py, 8 * c.CornerNW.X + 7, 8 * c.CornerNW.Y + 7, c.CornerNWAngle);
  }
  if (c.WallN != -1)
    AddCandidate(r, dirs, 2, px, py, px, 8 * c.WallN + 5, Mean(c.WallNAngleW, c.WallNAngleE));
  if (c.CornerNE.X != -1) {
    AddCandidate(r, dirs, 3, px, py, 8 * c.CornerNE.X, 8 * c.CornerNE.Y + 7, c.CornerNEAngle);
  }
  if (c.WallE != -1)
    AddCandidate(r, dirs, 4, px, py, 8 * c.WallE + 2, py, Mean(c.WallEAngleN, c.WallEAngleS));
  if (c.CornerSE.X != -1) {
    AddCandidate(r, dirs, 5, px, py, 8 * c.CornerSE.X, 8 * c.CornerSE.Y, c.CornerSEAngle);
  }
  if (c.WallS != -1)
    AddCandidate(r, dirs, 6, px, py, px, 8 * c.WallS + 2, Mean(c.WallSAngleW, c.WallSAngleE));
  if (c.CornerSW.X != -1) {
    AddCandidate(r, dirs, 7, px, py, 8 * c.CornerSW.X + 7, 8 * c.CornerSW.Y, c.CornerSWAngle);
  }
  if (r.Count == 0) return r;

  int32_t best = r.CandDist[0];
  r.Nearest = 0;
  for (int32_t i = 0; i < r.Count; ++i) {
    if (r.CandDist[i] < best) {
      best = r.CandDist[i];
      r.Nearest = i;
    }
  }
  // The contour passes each candidate a quarter turn clockwise from the direction toward it.
  const int k = dirs[r.Nearest];
  r.Angle = r.CandAngle[r.Nearest];
  r.FwdX = Dir8X[(k + 2) % 8];
  r.FwdY = Dir8Y[(k + 2) % 8];
  r.BackX = Dir8X[(k + 6) % 8];
  r.BackY = Dir8Y[(k + 6) % 8];
  return r;
}

}  // namespace contournav::bench
