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

// A decision while it is being made, in full-width integers.
struct Move {
  StepKind kind = skBlind;
  int32_t x = 0, y = 0;          // the step
  int32_t aimX = -1, aimY = -1;  // skCandidate: the aim point

  StepDecision Decision() const {
    return {kind, static_cast<int8_t>(x), static_cast<int8_t>(y), static_cast<int16_t>(aimX),
            static_cast<int16_t>(aimY)};
  }
};

// Keeps a blocked step out of the walls: for a candidate step first its vertical, then its
// horizontal part; then turns 45 degrees at a time (r = +1 clockwise, -1 counter-clockwise) up to
// seven times. A step with no free turn becomes zero.
void AvoidWalls(const GridMap& map, int32_t px, int32_t py, int32_t turn, Move& m) {
  if (ReachesFree(map, px, py, m.x, m.y)) return;
  if (m.kind == skCandidate) {
    if (m.y != 0 && ReachesFree(map, px, py, 0, m.y)) {
      m.x = 0;
      return;
    }
    if (m.x != 0 && ReachesFree(map, px, py, m.x, 0)) {
      m.y = 0;
      return;
    }
  }
  const int k0 = Dir8Index(m.x, m.y);
  for (int i = 1; i < 8; ++i) {
    const int k = ((k0 + i * turn) % 8 + 8) % 8;
    if (ReachesFree(map, px, py, Dir8X[k], Dir8Y[k])) {
      m.x = Dir8X[k];
      m.y = Dir8Y[k];
      return;
    }
  }
  m.x = 0;
  m.y = 0;
}

// The candidate to head for: the eligible one whose angle lies strictly closer to the goal than
// the nearest candidate's gap `nearestGap`, the earliest of equals; Nearest when there is none.
// An axis candidate is eligible only when the cell one step toward it is free.
int32_t BestCandidate(const GridMap& map, const TProbeResult& p, int32_t px, int32_t py,
                      int32_t nearestGap, int32_t goal) {
  int32_t best = p.Nearest;
  int32_t bestGap = nearestGap;
  for (int32_t i = 0; i < p.Count; ++i) {
    const int32_t gap = AngleGap(p.CandAngle[i], goal);
    if (gap >= bestGap) continue;
    const bool diagonal = p.TowardX[i] != 0 && p.TowardY[i] != 0;
    if (diagonal || ReachesFree(map, px, py, p.TowardX[i], p.TowardY[i])) {
      best = i;
      bestGap = gap;
    }
  }
  return best;
}

// An skCandidate step toward candidate `best` of probe p: along the axis on which its point lies
// farther, unless that cell is a wall; diagonally when both distances are equal.
Move HeadForCandidate(const GridMap& map, int32_t px, int32_t py, const TProbeResult& p,
                      int32_t best) {
  Move m{skCandidate, p.TowardX[best], p.TowardY[best], p.PointX[best], p.PointY[best]};
  const int32_t a = std::abs(m.aimX - px);
  const int32_t b = std::abs(m.aimY - py);
  if (a > b && ReachesFree(map, px, py, m.x, 0)) m.y = 0;
  if (a < b && ReachesFree(map, px, py, 0, m.y)) m.x = 0;
  return m;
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

StepDecision NavigateStep(const GridMap& map, int32_t px, int32_t py) {
  return NavigateStep(map, ProbePlace(map, map.TargetX, map.TargetY), px, py);
}

StepDecision NavigateStep(const GridMap& map, const TProbeResult& target, int32_t px, int32_t py) {
  const int32_t tx = map.TargetX;
  const int32_t ty = map.TargetY;
  if (tx == -1) return {};
  if (std::abs(int64_t{px} - tx) < 8 && std::abs(int64_t{py} - ty) < 8) return {};

  const TProbeResult p = ProbePlace(map, px, py);
  const int32_t here = p.Angle;
  if (target.Angle == -1 || here == -1) return Move{}.Decision();

  const int32_t goal = target.Angle;
  if (here == goal) {
    return Move{skDirect, Sign(int64_t{tx} - px), Sign(int64_t{ty} - py)}.Decision();
  }

  const int32_t best = BestCandidate(map, p, px, py, AngleGap(here, goal), goal);
  Move m;
  int32_t turn = 0;
  if (best == p.Nearest) {
    // Follow the boundary from the nearest candidate, forward or back toward the goal.
    const bool forward = AngleAhead(here, goal);
    m = {skContour, forward ? p.FwdX : -p.FwdX, forward ? p.FwdY : -p.FwdY};
    turn = forward ? 1 : -1;
  } else {
    m = HeadForCandidate(map, px, py, p, best);
    turn = AngleAhead(p.CandAngle[best], goal) ? 1 : -1;
  }
  AvoidWalls(map, px, py, turn, m);
  return m.Decision();
}

}  // namespace contournav
