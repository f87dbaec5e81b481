// A rival's walk for a race in the route player: which classic walker raced against the walk, the
// route it walked from the walk's start and what its length is measured against.
//
// The rival walks by the walk's own rules (one of the eight neighbour pixels a step, into what
// FindShortestRoute's moves may enter, towards the same arrival box), so the two routes are drawn
// and counted alike.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "map/grid_map.h"
#include "nav/route.h"
#include "nav/route_trace.h"

namespace contournav {

// The walker raced against the walk; None: no race.
enum class Rival : uint8_t { None, Bug0, Bug1, Bug2 };

struct RivalWalk {
  Rival Who = Rival::None;
  // The positions from the start on, each one step (of the eight) from the one before; never
  // empty for a walker that walked.
  std::vector<TracePoint> Positions;
  RouteOutcome Outcome = RouteOutcome::Stopped;
  // [Units: px] The walker's guaranteed longest route for this start and target (Bug1: D + 1.5 P,
  // Bug2: D + n P / 2); empty for a walker without one.
  std::optional<double> Bound;

  int32_t Steps() const {
    return Positions.empty() ? 0 : static_cast<int32_t>(Positions.size()) - 1;
  }
};

// The route's length with diagonal steps counted sqrt 2 [Units: px].
double EuclideanLength(const std::vector<TracePoint>& positions);
// The same for a recorded walk (its skipped laps included).
double EuclideanLength(const RouteTrace& trace);

// Walks `who` from `start` toward the map's target. [Requires: who != Rival::None]
RivalWalk WalkRival(const GridMap& map, Rival who, TracePoint start);

}  // namespace contournav
