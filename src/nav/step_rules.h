// The rules of the step decision, written once for both of its users: NavigateStep, which wants
// only the decision, and ExplainStep, which wants everything the decision saw on the way. The
// rules tell a `Notes` object each intermediate result; NavigateStep passes NoNotes, whose calls
// are empty and vanish when inlined, so the walk pays nothing for the explanation. The notes also
// say how much of the position's probe they read (kProbeFill): the decision itself needs only
// ProbeFill::Step. Internal to nav/: include it only from the step's own sources.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "map/grid_map.h"
#include "nav/probe.h"
#include "nav/probe_fill.h"
#include "nav/step.h"
#include "nav/step_explanation.h"

namespace contournav::step_rules {

// How a seen boundary point fared in the candidate scan, when the scan reached it.
enum class ScanVerdict : uint8_t {
  NotCloser,  // its gap to the goal was not strictly smaller than the best so far
  WallInWay,  // closer, but an axis candidate whose first cell toward it is a wall
  Taken,      // closer and eligible: the best so far
};

// Notes that keep nothing.
struct NoNotes {
  static constexpr ProbeFill kProbeFill = ProbeFill::Step;
  void Position(const TProbeResult&) {}
  void Scan(int32_t, int32_t, ScanVerdict) {}
  void Contour(bool) {}
  void TurnSense(int32_t) {}
  void Tried(TryKind, int32_t, int32_t, bool) {}
};

// The cell that step (dx, dy) from pixel (px, py) reaches is free. Division truncates toward zero,
// as in the probe; a cell off the grid is a wall.
inline bool ReachesFree(const GridMap& map, int32_t px, int32_t py, int32_t dx, int32_t dy) {
  return IsFree(map, (px + dx) / CellPx, (py + dy) / CellPx);
}

inline int32_t Sign(int64_t v) {
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// Index of unit step (dx, dy) in Dir8X/Dir8Y. [Limit: (dx, dy) != (0, 0)]
inline int Dir8Index(int32_t dx, int32_t dy) {
  for (int k = 0; k < 8; ++k) {
    if (Dir8X[k] == dx && Dir8Y[k] == dy) return k;
  }
  return 0;
}

// A decision while it is being made, in full-width integers.
struct Move {
  StepKind Kind = skBlind;
  int32_t X = 0, Y = 0;          // the step
  int32_t AimX = -1, AimY = -1;  // skCandidate: the aim point

  StepDecision Decision() const {
    return {Kind, static_cast<int8_t>(X), static_cast<int8_t>(Y), static_cast<int16_t>(AimX),
            static_cast<int16_t>(AimY)};
  }
};

// Tests the cell that step (dx, dy) reaches and tells the notes.
template <typename Notes>
bool Try(const GridMap& map, int32_t px, int32_t py, TryKind kind, int32_t dx, int32_t dy,
         Notes& notes) {
  const bool free = ReachesFree(map, px, py, dx, dy);
  notes.Tried(kind, dx, dy, free);
  return free;
}

// Keeps a blocked step out of the walls: for a candidate step first its vertical, then its
// horizontal part; then turns 45 degrees at a time (r = +1 clockwise, -1 counter-clockwise) up to
// seven times. A step with no free turn becomes zero.
template <typename Notes>
void AvoidWalls(const GridMap& map, int32_t px, int32_t py, int32_t turn, Move& m, Notes& notes) {
  if (Try(map, px, py, TryKind::Intended, m.X, m.Y, notes)) return;
  if (m.Kind == skCandidate) {
    if (m.Y != 0 && Try(map, px, py, TryKind::VerticalPart, 0, m.Y, notes)) {
      m.X = 0;
      return;
    }
    if (m.X != 0 && Try(map, px, py, TryKind::HorizontalPart, m.X, 0, notes)) {
      m.Y = 0;
      return;
    }
  }
  notes.TurnSense(turn);
  const int k0 = Dir8Index(m.X, m.Y);
  for (int i = 1; i < 8; ++i) {
    const int k = ((k0 + i * turn) % 8 + 8) % 8;
    if (Try(map, px, py, TryKind::Turn, Dir8X[k], Dir8Y[k], notes)) {
      m.X = Dir8X[k];
      m.Y = Dir8Y[k];
      return;
    }
  }
  m.X = 0;
  m.Y = 0;
}

// The candidate to head for: the eligible one whose angle lies strictly closer to the goal than
// the nearest candidate's gap `nearestGap`, the earliest of equals; Nearest when there is none.
// An axis candidate is eligible only when the cell one step toward it is free.
template <typename Notes>
int32_t BestCandidate(const GridMap& map, const TProbeResult& p, int32_t px, int32_t py,
                      int32_t nearestGap, int32_t goal, Notes& notes) {
  int32_t best = p.Nearest;
  int32_t bestGap = nearestGap;
  for (int32_t i = 0; i < p.Count; ++i) {
    const int32_t gap = AngleGap(p.CandAngle[i], goal);
    if (gap >= bestGap) {
      notes.Scan(i, gap, ScanVerdict::NotCloser);
      continue;
    }
    const bool diagonal = p.TowardX[i] != 0 && p.TowardY[i] != 0;
    if (diagonal || ReachesFree(map, px, py, p.TowardX[i], p.TowardY[i])) {
      notes.Scan(i, gap, ScanVerdict::Taken);
      best = i;
      bestGap = gap;
    } else {
      notes.Scan(i, gap, ScanVerdict::WallInWay);
    }
  }
  return best;
}

// An skCandidate step toward candidate `best` of probe p: along the axis on which its point lies
// farther, unless that cell is a wall; diagonally when both distances are equal.
template <typename Notes>
Move HeadForCandidate(const GridMap& map, int32_t px, int32_t py, const TProbeResult& p,
                      int32_t best, Notes& notes) {
  Move m{skCandidate, p.TowardX[best], p.TowardY[best], p.PointX[best], p.PointY[best]};
  const int32_t a = std::abs(m.AimX - px);
  const int32_t b = std::abs(m.AimY - py);
  if (a > b && Try(map, px, py, TryKind::AxisStep, m.X, 0, notes)) m.Y = 0;
  if (a < b && Try(map, px, py, TryKind::AxisStep, 0, m.Y, notes)) m.X = 0;
  return m;
}

// No probe is needed at (px, py): there is no target, or the position is within 7 px of it on
// both axes. The decision is then skNone with a zero step.
inline bool NeedsNoProbe(const GridMap& map, int32_t px, int32_t py) {
  const int32_t tx = map.TargetX;
  const int32_t ty = map.TargetY;
  return tx == -1 || (std::abs(int64_t{px} - tx) < 8 && std::abs(int64_t{py} - ty) < 8);
}

// The decision at map pixel (px, py) from the probes of the target and of the position, once
// NeedsNoProbe has said no; `p` holds at least what Notes::kProbeFill fills.
template <typename Notes>
StepDecision DecideFromProbes(const GridMap& map, const TProbeResult& target, const TProbeResult& p,
                              int32_t px, int32_t py, Notes& notes) {
  notes.Position(p);
  const int32_t here = p.Angle;
  if (target.Angle == -1 || here == -1) return Move{}.Decision();

  const int32_t goal = target.Angle;
  if (here == goal) {
    return Move{skDirect, Sign(int64_t{map.TargetX} - px), Sign(int64_t{map.TargetY} - py)}
        .Decision();
  }

  const int32_t best = BestCandidate(map, p, px, py, AngleGap(here, goal), goal, notes);
  Move m;
  int32_t turn = 0;
  if (best == p.Nearest) {
    // Follow the boundary from the nearest candidate, forward or back toward the goal.
    const bool forward = AngleAhead(here, goal);
    notes.Contour(forward);
    m = {skContour, forward ? p.FwdX : -p.FwdX, forward ? p.FwdY : -p.FwdY};
    turn = forward ? 1 : -1;
  } else {
    m = HeadForCandidate(map, px, py, p, best, notes);
    turn = AngleAhead(p.CandAngle[best], goal) ? 1 : -1;
  }
  AvoidWalls(map, px, py, turn, m, notes);
  return m.Decision();
}

// The decision at map pixel (px, py), given the target's probe; see step.h. The position is
// probed with the fill the notes read.
template <typename Notes>
StepDecision Decide(const GridMap& map, const TProbeResult& target, int32_t px, int32_t py,
                    Notes& notes) {
  if (NeedsNoProbe(map, px, py)) return {};
  TProbeResult p;  // only what Notes::kProbeFill fills is read
  probe_rules::Fill<Notes::kProbeFill>(map, px, py, p);
  return DecideFromProbes(map, target, p, px, py, notes);
}

}  // namespace contournav::step_rules
