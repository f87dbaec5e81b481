// A scenario run: every problem of a scenario file walked by every chosen walker on one map that
// was checked and pre-calculated once, with its time and, where asked, the shortest route under
// the walk's moves to compare with.
//
// A problem walks from the centre pixel of its start cell, (8x + 4, 8y + 4) in grid cells, with
// the centre pixel of its goal cell as the target, and arrives within 7 px of it on both axes as
// every walk does. It is applicable when both cells lie inside the map the scenario names and on
// the grid, and are free after the import's repair (whose free area is one piece, so the two are
// joined). Problems are the unit of work: the threads take them one at a time from one shared
// counter, each thread on a copy of the map whose target it sets per problem, so the results do
// not depend on the number of threads (the times do).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "eval/route_eval.h"
#include "eval/scenario_file.h"
#include "map/grid_map.h"
#include "nav/bug_walk.h"
#include "nav/route.h"
#include "nav/shortest_route.h"

namespace contournav::eval {

// Fewest one-pixel steps under the walk's moves from `start` into the arrival box of `target`,
// or kNoRoute. One object per thread: it may keep a search's labels between calls.
using ShortestFn = std::function<int32_t(RouteStart start, RouteStart target)>;
// Makes one ShortestFn per thread, called on that thread as it starts (so it must be safe to call
// from several threads at once); empty: no comparison with the shortest route.
using ShortestFactory = std::function<ShortestFn()>;

struct ScenarioWalk {
  RouteOutcome Outcome = RouteOutcome::Stopped;
  int32_t Steps = 0;
  double LengthPx = 0;          // [Units: px] see WalkSummary
  int32_t Shortest = kNoRoute;  // [Units: steps] kNoRoute also when not compared
  int64_t TimeNs = 0;           // [Units: ns] the walk alone, without the shortest route and
                                // without Lumelsky's bound
};

struct ProblemResult {
  bool Applicable = false;
  std::vector<ScenarioWalk> Walks;  // per walker, in the order of the run's walkers; empty when
                                    // the problem is not applicable
};

struct ScenarioRunInput {
  const GridMap* Map = nullptr;  // checked and pre-calculated; its target is not used
  int32_t OffsetX = 0;           // [Units: cells] grid cell = scenario cell + offset
  int32_t OffsetY = 0;
  std::span<const ScenarioProblem> Problems;
  std::vector<Walker> Walkers = {Walker::Contour};
  unsigned Threads = 1;  // at least one
  ShortestFactory Shortest;
};

// True when the problem can be walked on `map` with that offset (see above).
bool ProblemApplicable(const GridMap& map, int32_t offsetX, int32_t offsetY,
                       const ScenarioProblem& problem);

// Walks every problem; result i belongs to problem i. `progress` as for EvaluateRoutes, counting
// problems.
std::vector<ProblemResult> RunScenario(const ScenarioRunInput& input,
                                       const ProgressFn& progress = {});

}  // namespace contournav::eval
