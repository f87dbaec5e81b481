// Route walk: from a start pixel toward the target, one NavigateStep per pixel, each decision
// handed to a visitor as it is made.
//
// The walk is memoryless: every step is decided afresh from the position alone (the map and the
// target stay fixed), and the walk ends at the first zero step or after RouteStepLimit(map) steps.
// Since the next position depends only on the position, a walk that comes back to a position it
// held goes round that loop until the limit, making the same decisions on every lap. With skipLaps
// (the default) the walk notices the loop (Brent's cycle finding, constant memory), tells the
// visitor, skips the whole laps left and walks only the rest: the same result, and the decisions
// of the full walk are the ones handed out with the reported lap repeated. Cost: one probe and one
// step decision per pixel walked; at most RouteStepLimit(map) of them, and with skipLaps at most
// about the steps before the loop plus three laps of it.
#pragma once

#include <cstdint>

#include "map/grid_map.h"
#include "nav/cycle_finder.h"
#include "nav/probe.h"
#include "nav/step.h"

namespace contournav {

// The walk's step limit on the 68 x 68 grid.
inline constexpr int32_t kRouteStepLimit = 65535;

// How many 68 x 68 grids it takes to cover a map's cells, rounded up: a walk's step limits grow
// by this factor with the map's area (1 on the 68 x 68 grid, 228 at 1026 x 1026).
inline int32_t StepLimitScale(const GridMap& map) {
  constexpr int64_t kGridCells = int64_t{MapSize} * MapSize;
  const int64_t cells = int64_t{map.Width()} * map.Height();
  return static_cast<int32_t>((cells + kGridCells - 1) / kGridCells);
}

// The walk's step limit on `map`: kRouteStepLimit times StepLimitScale (65535 on 68 x 68).
inline int32_t RouteStepLimit(const GridMap& map) {
  return kRouteStepLimit * StepLimitScale(map);
}

enum class RouteOutcome : uint8_t {
  Arrived,  // the last decision was skNone: within 7 px of the target on both axes (or no target)
  Stopped,  // any other zero step (skBlind, or no free neighbour to turn to)
  GaveUp,   // cut after RouteStepLimit steps
};

// A map pixel where a walk starts or a target lies.
struct RouteStart {
  int32_t X = 0;  // [Units: map px]
  int32_t Y = 0;
  friend bool operator==(const RouteStart&, const RouteStart&) = default;
};

struct RouteResult {
  RouteOutcome Outcome = RouteOutcome::Stopped;
  int32_t Steps = 0;  // one-pixel steps taken: 0..the limit, the limit iff GaveUp
  friend bool operator==(const RouteResult&, const RouteResult&) = default;
};

// One decision of a walk: the map pixel where it was made and what it decided. A walk's
// decisions in order, each position plus its step giving the next one, are its whole route.
struct RouteDecision {
  int32_t X = 0;  // [Units: map px]
  int32_t Y = 0;
  StepDecision Step;
  friend bool operator==(const RouteDecision&, const RouteDecision&) = default;
};

// The loop a walk found and skipped: the last Length decisions handed out before the report are
// one lap, and the full walk would have made them LapsSkipped more times before going on with the
// decisions handed out after the report.
struct RouteLoop {
  int32_t Length = 0;       // [Units: steps] one lap, >= 1
  int32_t LapsSkipped = 0;  // >= 0
  friend bool operator==(const RouteLoop&, const RouteLoop&) = default;
};

// What a walk hands out; a visitor need not derive from it, only offer the two calls.
struct NoRouteVisitor {
  void OnDecision(const RouteDecision&) {}
  void OnLoop(const RouteLoop&) {}
};

// The walk's loop with the decision made by `decide(px, py)`, which returns the StepDecision at
// map pixel (px, py), cut after `limit` steps: WalkRoute below is this loop with NavigateStep. A
// benchmark walks it with another decision to measure the two in the same loop.
template <typename Decide, typename Visitor>
RouteResult WalkRouteDeciding(int32_t px, int32_t py, Decide&& decide, Visitor& visitor,
                              bool skipLaps = true, int32_t limit = kRouteStepLimit) {
  int32_t count = 0;
  struct Position {
    int32_t X, Y;
    bool operator==(const Position&) const = default;
  };
  CycleFinder<Position> loop({px, py});
  bool lapsSkipped = !skipLaps;
  for (;;) {
    const StepDecision d = decide(px, py);
    visitor.OnDecision(RouteDecision{px, py, d});
    if (d.Stops()) {
      return {d.Kind == skNone ? RouteOutcome::Arrived : RouteOutcome::Stopped, count};
    }
    px += d.StepX;
    py += d.StepY;
    if (++count == limit) return {RouteOutcome::GaveUp, count};
    if (lapsSkipped) continue;
    if (const int32_t lap = loop.Step({px, py}); lap != 0) {
      // One whole lap of the loop, from here back to here, has just been walked. Another lap from
      // here repeats the same decisions in the same order: skip every whole lap left before the
      // limit, then walk the rest.
      const int32_t laps = (limit - count) / lap;
      visitor.OnLoop(RouteLoop{lap, laps});
      count += laps * lap;
      if (count == limit) return {RouteOutcome::GaveUp, count};
      lapsSkipped = true;
    }
  }
}

// Walks from map pixel (px, py) toward the map's target, calling visitor.OnDecision for every
// decision in order (the last one is the zero step, unless the walk gave up) and visitor.OnLoop
// once when laps are skipped. skipLaps false walks every step of a loop, for measuring and for
// checking the skip.
template <typename Visitor>
RouteResult WalkRoute(const GridMap& map, int32_t px, int32_t py, Visitor& visitor,
                      bool skipLaps = true) {
  // The target and the map stay fixed during a walk, so the target is probed once.
  const TProbeResult target = ProbePlace(map, map.TargetX, map.TargetY);
  return WalkRouteDeciding(
      px, py, [&](int32_t x, int32_t y) { return NavigateStep(map, target, x, y); }, visitor,
      skipLaps, RouteStepLimit(map));
}

// The walk without a visitor: its result alone.
RouteResult WalkRoute(const GridMap& map, int32_t px, int32_t py, bool skipLaps = true);

}  // namespace contournav
