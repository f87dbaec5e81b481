// A rival's walk for a race in the route player: which classic walker raced against the walk, the
// route it walked from the walk's start and what its length is measured against.
//
// The rival walks by the walk's own rules (one of the eight neighbour pixels a step, into what
// FindShortestRoute's moves may enter, towards the same arrival box), so the two routes are drawn
// and counted alike.
#pragma once

#include <cstdint>
#include <vector>

#include "map/grid_map.h"
#include "nav/bug_walk.h"
#include "nav/route.h"
#include "nav/route_trace.h"

namespace contournav {

struct RivalWalk {
  Walker Who = Walker::Bug0;
  // The positions from the start on, each one step (of the eight) from the one before; never
  // empty for a walker that walked.
  std::vector<TracePoint> Positions;
  // The outcome, the steps, the Euclidean length and, for Bug1 and Bug2, the bound.
  BugResult Result;
  // The decision at every position, when kept (a walker walked alone, whose every step is
  // explained); empty otherwise, as a race needs only the positions.
  std::vector<BugDecision> Decisions;

  int32_t Steps() const {
    return Positions.empty() ? 0 : static_cast<int32_t>(Positions.size()) - 1;
  }
};

// A recorded walk's length with diagonal steps counted sqrt 2, its skipped laps included
// [Units: px].
double EuclideanLength(const RouteTrace& trace);

// Walks `who` from `start` toward the map's target, keeping its decisions when asked.
// [Requires: who != Walker::Contour]
RivalWalk WalkRival(const GridMap& map, Walker who, TracePoint start, bool keepDecisions = false);

// KindRunStart over a rival's decisions: from step `from`, forward the first step after it whose
// kind differs from the one before it (or the last step); backward the last such run start
// before it (0 at the latest).
// [Requires: walk.Decisions kept]
int32_t BugKindRunStart(const RivalWalk& walk, int32_t from, int direction);

}  // namespace contournav
