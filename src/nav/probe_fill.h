// The boundary probe's rule, written once for every fill of ProbeFill (probe.h), and inline so
// that the step decision, which probes on every step of a walk, pays only for the fields it reads.
// Internal to nav/: include it only from nav's own sources.
//
// The candidates are appended in the order W, NW, N, NE, E, SE, S, SW, and the nearest is kept as
// they come: a candidate becomes the nearest only when it is strictly nearer than the nearest so
// far, so among equal distances the earlier one wins.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "map/grid_map.h"
#include "nav/probe.h"

namespace contournav {
namespace probe_rules {

// The mean of an edge's two end angles, remainder dropped; the two never straddle the seam.
inline int32_t Mean(uint16_t a, uint16_t b) {
  return (int32_t{a} + int32_t{b}) / 2;
}

// The header of a record that saw nothing: Angle -1, no candidate, zero steps.
inline void SetNothingSeen(TProbeResult& r) {
  r.Angle = -1;
  r.FwdX = r.FwdY = r.BackX = r.BackY = 0;
  r.Count = 0;
  r.Nearest = 0;
}

// ProbePlace<kFill>(map, px, py, r) of probe.h, inline for the step decision.
template <ProbeFill kFill>
inline void Fill(const GridMap& map, int32_t px, int32_t py, TProbeResult& r) {
  const int32_t cx = px / CellPx;  // truncates toward zero: -7..-1 fall in cell 0
  const int32_t cy = py / CellPx;
  if (!InGrid(map, cx, cy)) return SetNothingSeen(r);
  const TCellSlices& c = map.CellSlices[cx][cy];
  int32_t count = 0;
  int32_t nearestDist = 0;
  int nearestDir = 0;  // index into Dir8X/Dir8Y of the nearest candidate
  // Appends candidate k (index into Dir8X/Dir8Y) with its boundary point and angle.
  const auto add = [&](int k, int32_t pointX, int32_t pointY, int32_t angle) {
    const int32_t i = count++;
    r.PointX[i] = pointX;
    r.PointY[i] = pointY;
    r.TowardX[i] = Dir8X[k];
    r.TowardY[i] = Dir8Y[k];
    r.CandAngle[i] = angle;
    const int32_t dist = std::max(std::abs(px - pointX), std::abs(py - pointY));
    if constexpr (kFill == ProbeFill::Full) r.CandDist[i] = dist;
    if (i == 0 || dist < nearestDist) {
      nearestDist = dist;
      r.Nearest = i;
      nearestDir = k;
    }
  };
  if (c.WallW != -1) add(0, 8 * c.WallW + 5, py, Mean(c.WallWAngleN, c.WallWAngleS));
  if (c.CornerNW.X != -1) add(1, 8 * c.CornerNW.X + 7, 8 * c.CornerNW.Y + 7, c.CornerNWAngle);
  if (c.WallN != -1) add(2, px, 8 * c.WallN + 5, Mean(c.WallNAngleW, c.WallNAngleE));
  if (c.CornerNE.X != -1) add(3, 8 * c.CornerNE.X, 8 * c.CornerNE.Y + 7, c.CornerNEAngle);
  if (c.WallE != -1) add(4, 8 * c.WallE + 2, py, Mean(c.WallEAngleN, c.WallEAngleS));
  if (c.CornerSE.X != -1) add(5, 8 * c.CornerSE.X, 8 * c.CornerSE.Y, c.CornerSEAngle);
  if (c.WallS != -1) add(6, px, 8 * c.WallS + 2, Mean(c.WallSAngleW, c.WallSAngleE));
  if (c.CornerSW.X != -1) add(7, 8 * c.CornerSW.X + 7, 8 * c.CornerSW.Y, c.CornerSWAngle);
  if (count == 0) return SetNothingSeen(r);

  // The contour passes each candidate a quarter turn clockwise from the direction toward it.
  r.Angle = r.CandAngle[r.Nearest];
  r.FwdX = Dir8X[(nearestDir + 2) % 8];
  r.FwdY = Dir8Y[(nearestDir + 2) % 8];
  r.BackX = -r.FwdX;
  r.BackY = -r.FwdY;
  r.Count = count;
}

}  // namespace probe_rules
}  // namespace contournav
