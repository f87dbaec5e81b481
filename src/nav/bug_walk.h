// The classic rival walkers, Bug0, Bug1 and Bug2 (Lumelsky and Stepanov), on the walk's own
// pixel grid, for comparing ContourNav's walk with the walkers a roboticist would use instead.
//
// Every walker starts where the walk starts and stops where it arrives: it moves one of the eight
// neighbour pixels a step, enters only what StepMayEnter allows (the moves of the shortest route)
// and arrives within 7 px of the target on both axes (InArrivalBox). Its length is its number of
// steps; its Euclidean length counts a diagonal step as sqrt 2.
//   - Heading for the target: Bug0 and Bug1 take the first pixel of the digital straight line
//     from where they stand to the target; Bug2 keeps to the m-line fixed at the start. The next
//     pixel of that line cannot be entered: a hit.
//   - At a hit the walker turns right from the blocked direction until a step can be taken and
//     then follows the wall with its left hand on it (bug_rules.h states every grid rule).
//   - Bug0 leaves the wall as soon as the next pixel toward the target can be entered. It keeps
//     nothing and can go round a loop for ever: it gives up at kRouteStepLimit steps, and its
//     loop is found as the walk's is.
//   - Bug1 goes once round the wall back to the hit point, keeping the pixel L nearest the target,
//     goes back to L the shorter way round, and leaves there toward the target.
//   - Bug2 leaves the wall on the m-line at a pixel nearer the target than the hit point whose
//     next m-line pixel can be entered; back at the hit point the target cannot be reached.
// Bug0 gives up at the walk's limit, kRouteStepLimit steps; Bug1 and Bug2 at kBugStepLimit.
// Bug1 and Bug2 carry Lumelsky's bounds on their steps, computed per walk: Bug1 at most D + 1.5 P,
// Bug2 at most D + n P / 2 (D the start-target distance, P the length of the wall's lap as the
// walker traces it, n the m-line's crossings of the wall).
//
// Each walk hands out one BugDecision per position, made by the same rule that moves the walker,
// with the numbers an explanation needs; a walk that keeps no decisions builds none. Cost: four
// cell tests and a table look-up per step; 4.9 kB for a copy of the cells' walls per walk, and
// the decisions kept (28 bytes each, one per step).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "map/grid_map.h"
#include "nav/route.h"
#include "nav/route_trace.h"

namespace contournav {

// Bug1 and Bug2 are complete: on a map move mode accepts they arrive, within their bounds, which on
// this grid can pass the walk's limit by far (a serpentine's wall is some 35000 steps round). They
// are cut only at this far larger limit, so that every walk stays bounded; Bug0 keeps the walk's.
inline constexpr int32_t kBugStepLimit = 1 << 22;  // on the 68 x 68 grid

// Bug1's and Bug2's limit on `map`: kBugStepLimit times StepLimitScale (route.h), as the walk's.
inline int32_t BugStepLimit(const GridMap& map) {
  return kBugStepLimit * StepLimitScale(map);
}

// What is walked: ContourNav's walk (WalkRoute) or one of its rivals (WalkBug).
enum class Walker : uint8_t { Contour, Bug0, Bug1, Bug2 };

// What a walker decided at a position.
enum class BugStepKind : uint8_t {
  Heading,       // a step along its line toward the target (Bug2: the m-line)
  Hit,           // the line's next pixel cannot be entered: the first step along the wall
  Following,     // a step along the wall, the left hand on it
  BackAtHit,     // Bug1: back where its lap began (beside the hit point); the first step to L
  ToLeavePoint,  // Bug1: a step along the wall toward L, the shorter way round
  Leaving,       // leaves the wall: a step toward the target
  Unreachable,   // zero step: the walker proves the target cannot be reached
  Arrived,       // zero step: within 7 px of the target on both axes
  GaveUp,        // zero step: the walker's step limit was reached
};

// One decision: the position, the step and the numbers the walker kept when it made it.
struct BugDecision {
  int16_t X = 0;  // [Units: map px] the position, 0..543
  int16_t Y = 0;
  int8_t StepX = 0;  // -1, 0 or 1; (0, 0) exactly for Unreachable, Arrived and GaveUp
  int8_t StepY = 0;
  BugStepKind Kind = BugStepKind::Arrived;
  // Bug1 BackAtHit and ToLeavePoint: the way to L is against the lap (right hand on the wall).
  bool Backward = false;
  // [Units: map px] the hit point of the wall stretch being followed or just left; -1 elsewhere.
  int16_t HitX = -1;
  int16_t HitY = -1;
  // [Units: map px] Bug1: the pixel nearest the target met on this lap so far (during the lap),
  // or the one to leave from (after it); -1 elsewhere.
  int16_t LeaveX = -1;
  int16_t LeaveY = -1;
  int32_t WallSteps = 0;     // [Units: steps] steps along this wall since the hit
  int32_t LapSteps = 0;      // [Units: steps] Bug1, from BackAtHit on: the lap's length
  int32_t StepsToLeave = 0;  // [Units: steps] Bug1 BackAtHit, ToLeavePoint: steps left to L
  friend bool operator==(const BugDecision&, const BugDecision&) = default;
};

// What a rival walk did.
struct BugResult {
  RouteOutcome Outcome = RouteOutcome::Stopped;  // Stopped: the walker proved it unreachable
  // 0..the walker's limit (kRouteStepLimit for Bug0, kBugStepLimit for Bug1 and Bug2), the limit
  // iff GaveUp
  int32_t Steps = 0;
  double EuclideanLength = 0;  // [Units: px] a diagonal step counts sqrt 2
  int32_t Hits = 0;            // hits: wall stretches followed
  // Bug1 and Bug2: Lumelsky's bound on Steps and whether the walk went over it.
  bool HasBound = false;
  double Bound = 0;            // [Units: steps]
  double StartDistance = 0;    // [Units: px] D, the Euclidean start-target distance
  int32_t BoundaryLength = 0;  // [Units: steps] P, the longest lap of a wall met; 0: none
  int32_t Crossings = 0;       // Bug2: n, the m-line's crossings of the walls
  bool OverBound = false;
  // Bug0 that gave up going round a loop: where it starts, its length and its laps.
  std::optional<LoopReport> Loop;
};

// A rival walk with all its decisions: Decisions[n] is the decision at position n, for
// n = 0..Result.Steps; the last one is Arrived, Unreachable or GaveUp.
struct BugWalk {
  Walker Who = Walker::Bug0;
  TracePoint Target;  // [Units: map px]
  BugResult Result;
  std::vector<BugDecision> Decisions;
};

// Walks `walker` from `start` toward the map's target. With `decisions` given, every decision is
// appended to it in order. A map without a target, or a start whose pixel cannot be entered,
// gets one Unreachable decision and 0 steps (a start that has arrived: one Arrived). Without
// `withBound` the result has no bound (HasBound false): Bug2's bound traces the whole wall's lap
// once more, which the walk itself never needs. [Limit: walker != Walker::Contour]
BugResult WalkBug(const GridMap& map, Walker walker, RouteStart start,
                  std::vector<BugDecision>* decisions = nullptr, bool withBound = true);

// The same walk with its decisions kept.
BugWalk RecordBugWalk(const GridMap& map, Walker walker, RouteStart start);

// The numbers that explain one decision, worked out from the decision and the target only.
struct BugExplanation {
  Walker Who = Walker::Bug0;
  BugDecision Decision;
  int32_t TargetX = -1;  // [Units: map px]
  int32_t TargetY = -1;
  double Distance = 0;       // [Units: px] from the position to the target
  double HitDistance = 0;    // [Units: px] from the hit point to the target (when there is one)
  double Gained = 0;         // [Units: px] HitDistance - Distance: how much nearer than the hit
  double LeaveDistance = 0;  // [Units: px] Bug1: from L to the target (when there is one)
  // The first pixel of the digital line from the position to the target cannot be entered (a
  // Bug1 Leaving then goes through a nearer neighbour instead).
  bool LineBlocked = false;
};

// Explains decision `d` of a walk of `walker` on `map`.
BugExplanation ExplainBugDecision(const GridMap& map, Walker walker, const BugDecision& d);

}  // namespace contournav
