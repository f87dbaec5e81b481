#include "nav/step.h"

#include <cstdlib>

namespace contournav {
namespace {

// The cell that step (dx, dy) from pixel (px, py) reaches is free. Division truncates toward zero,
// as in the probe; a cell off the grid is a wall.
bool ReachesFree(const GridMap& map, int32_t px, int32_t py, int32_t dx, int32_t dy) {
  return IsFree(map, (px + dx) / CellPx, (py + dy) / CellPx);
}

int32_t Sign(int64_t v) {
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// Index of unit step (dx, dy) in Dir8X/Dir8Y. [Limit: (dx, dy) != (0, 0)]
int Dir8Index(int32_t dx, int32_t dy) {
  for (int k = 0; k < 8; ++k) {
    if (Dir8X[k] == dx && Dir8Y[k] == dy) return k;
  }
  return 0;
}

// Keeps a blocked step out of the walls: for a candidate step first its vertical, then its
// horizontal part; then turns 45 degrees at a time (r = +1 clockwise, -1 counter-clockwise) up to
// seven times. A step with no free turn becomes zero.
void AvoidWalls(const GridMap& map, int32_t px, int32_t py, int32_t turn, TProbeResult& d) {
  if (ReachesFree(map, px, py, d.FwdX, d.FwdY)) return;
  if (d.Angle == skCandidate) {
    if (d.FwdY != 0 && ReachesFree(map, px, py, 0, d.FwdY)) {
      d.FwdX = 0;
      return;
    }
    if (d.FwdX != 0 && ReachesFree(map, px, py, d.FwdX, 0)) {
      d.FwdY = 0;
      return;
    }
  }
  const int k0 = Dir8Index(d.FwdX, d.FwdY);
  for (int i = 1; i < 8; ++i) {
    const int k = ((k0 + i * turn) % 8 + 8) % 8;
    if (ReachesFree(map, px, py, Dir8X[k], Dir8Y[k])) {
      d.FwdX = Dir8X[k];
      d.FwdY = Dir8Y[k];
      return;
    }
  }
  d.FwdX = 0;
  d.FwdY = 0;
}

// The candidate to head for: the eligible one whose angle lies strictly closer to the goal than
// the nearest candidate's gap `nearestGap`, the earliest of equals; Nearest when there is none.
// An axis candidate is eligible only when the cell one step toward it is free.
int32_t BestCandidate(const GridMap& map, const TProbeResult& d, int32_t px, int32_t py,
                      int32_t nearestGap, int32_t goal) {
  int32_t best = d.Nearest;
  int32_t bestGap = nearestGap;
  for (int32_t i = 0; i < d.Count; ++i) {
    const int32_t gap = AngleGap(d.CandAngle[i], goal);
    if (gap >= bestGap) continue;
    const bool diagonal = d.TowardX[i] != 0 && d.TowardY[i] != 0;
    if (diagonal || ReachesFree(map, px, py, d.TowardX[i], d.TowardY[i])) {
      best = i;
      bestGap = gap;
    }
  }
  return best;
}

// Sets an skCandidate step toward candidate `best`: along the axis on which its point lies
// farther, unless that cell is a wall; diagonally when both distances are equal.
void HeadForCandidate(const GridMap& map, int32_t px, int32_t py, int32_t best, TProbeResult& d) {
  d.Angle = skCandidate;
  d.BackX = d.PointX[best];
  d.BackY = d.PointY[best];
  const int32_t ux = d.TowardX[best];
  const int32_t uy = d.TowardY[best];
  const int32_t a = std::abs(d.BackX - px);
  const int32_t b = std::abs(d.BackY - py);
  d.FwdX = ux;
  d.FwdY = uy;
  if (a > b && ReachesFree(map, px, py, ux, 0)) d.FwdY = 0;
  if (a < b && ReachesFree(map, px, py, 0, uy)) d.FwdX = 0;
}

}  // namespace

int32_t AngleGap(int32_t a, int32_t b) {
  int32_t d1 = b - a;
  if (d1 < 0) d1 += 65536;
  int32_t d2 = a - b;
  if (d2 < 0) d2 += 65536;
  return d1 < d2 ? d1 : d2;
}

bool AngleAhead(int32_t a, int32_t b) {
  int32_t d = b - a;
  if (d < 0) d += 65536;
  return d < 32767;
}

TProbeResult NavigateStep(const GridMap& map, int32_t px, int32_t py) {
  return NavigateStep(map, ProbePlace(map, map.TargetX, map.TargetY), px, py);
}

TProbeResult NavigateStep(const GridMap& map, const TProbeResult& target, int32_t px, int32_t py) {
  const int32_t tx = map.TargetX;
  const int32_t ty = map.TargetY;
  if (tx == -1) return EmptyProbeResult();
  if (std::abs(int64_t{px} - tx) < 8 && std::abs(int64_t{py} - ty) < 8) return EmptyProbeResult();

  TProbeResult d = ProbePlace(map, px, py);
  const int32_t here = d.Angle;
  const int32_t contourX = d.FwdX, contourY = d.FwdY;  // forward contour step
  d.Angle = skBlind;
  d.FwdX = 0;
  d.FwdY = 0;
  if (target.Angle == -1 || here == -1) return d;

  const int32_t goal = target.Angle;
  const bool forward = AngleAhead(here, goal);
  if (here == goal) {
    d.Angle = skDirect;
    d.FwdX = Sign(int64_t{tx} - px);
    d.FwdY = Sign(int64_t{ty} - py);
    return d;
  }

  const int32_t best = BestCandidate(map, d, px, py, AngleGap(here, goal), goal);
  int32_t turn = 0;
  if (best == d.Nearest) {
    d.Angle = skContour;
    d.FwdX = forward ? contourX : -contourX;
    d.FwdY = forward ? contourY : -contourY;
    turn = forward ? 1 : -1;
  } else {
    HeadForCandidate(map, px, py, best, d);
    turn = AngleAhead(d.CandAngle[best], goal) ? 1 : -1;
  }
  AvoidWalls(map, px, py, turn, d);
  return d;
}

}  // namespace contournav
