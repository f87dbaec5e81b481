// Navigation step: one pixel step from the current position toward the target, decided afresh
// from the probes of the position and of the target, by comparing contour angles on the ring.
//
// The idea: the boundary contour is one closed loop, and its angle says where along the loop a
// boundary point lies. The target's nearest boundary point gives the goal angle; the position's
// nearest boundary point gives its own. The step makes one of four decisions:
//   - none: no target, or already within 7 px of it on both axes: stop;
//   - blind: the position or the target sees no boundary: stop;
//   - direct: both see the same angle, so nothing of the boundary lies between them: step straight
//     at the target, with no wall test;
//   - contour or candidate: of the boundary points the position sees (at most eight, along the
//     slices of its cell), head for the one whose angle is strictly closest to the goal on the
//     ring (candidate, dark red); when that is the nearest one, follow the boundary from it in the
//     direction of the goal (contour).
// A step that would enter a wall is turned away from it: a candidate step first tries its vertical,
// then its horizontal part; then every step turns 45 degrees at a time, clockwise when the goal
// lies ahead on the ring and counter-clockwise otherwise, up to seven times; a step with no free
// turn becomes zero.
//
// Cost: two probes (each one TCellSlices record, constant time; the target's can be made once per
// walk) and at most nine cell tests; no memory beyond the result.
#pragma once

#include <cstdint>

#include "map/grid_map.h"
#include "nav/probe.h"

namespace contournav {

// What a step decision is.
enum StepKind : int8_t {
  skNone = -1,      // no target, or arrived (within 7 px on both axes); zero step
  skBlind = 0,      // the position or the target sees no boundary; zero step
  skContour = 1,    // follow the boundary from the nearest candidate
  skDirect = 2,     // same angle as the target: straight at it, no wall test
  skCandidate = 4,  // head for another candidate closer in angle to the target
};

// One step decision: its kind, the step and, for skCandidate, the boundary point it heads for.
// Eight bytes, so that a whole walk of decisions can be kept.
struct StepDecision {
  StepKind Kind = skNone;
  int8_t StepX = 0;  // -1, 0 or 1; (0, 0): the walk stops here
  int8_t StepY = 0;
  int16_t AimX = -1;  // [Units: map px] skCandidate only: the aim point, 0..543; else -1
  int16_t AimY = -1;

  bool Stops() const { return StepX == 0 && StepY == 0; }
  friend bool operator==(const StepDecision&, const StepDecision&) = default;
};
static_assert(sizeof(StepDecision) == 8);

// Distance of angles a and b on the ring of 65536, 0..32768. [Limit: a, b in 0..65535]
int32_t AngleGap(int32_t a, int32_t b);

// True when b lies ahead of a (angle increasing) by less than 32767. [Limit: a, b in 0..65535]
bool AngleAhead(int32_t a, int32_t b);

// Decides the step at map pixel (px, py). Cells off the grid count as walls.
StepDecision NavigateStep(const GridMap& map, int32_t px, int32_t py);

// The same decision with the target's probe, ProbePlace(map, TargetX, TargetY), made by the
// caller: a walk probes its fixed target once instead of on every step.
StepDecision NavigateStep(const GridMap& map, const TProbeResult& targetProbe, int32_t px,
                          int32_t py);

// The same decision with the position's probe made by the caller too: `here` holds at least what
// ProbePlace<ProbeFill::Step>(map, px, py, here) fills (it is not read where the decision needs no
// probe). For measuring one probe against another in the same decision.
StepDecision NavigateStep(const GridMap& map, const TProbeResult& targetProbe,
                          const TProbeResult& here, int32_t px, int32_t py);

}  // namespace contournav
