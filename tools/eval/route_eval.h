// Route quality against the shortest path: walks the program's route from many starts to one
// target, exactly as the window's route walk does but without drawing, and compares each walk with
// the shortest route under the same moves.
//
// The walk is memoryless: NavigateStep decides every step afresh, and a walk ends at the first
// zero step or after kRouteStepLimit steps. The shortest lengths come from the navigation's own
// breadth-first search (ShortestStepsToArrival), started from every free pixel that the walk
// would count as arrival, so one search gives every start its distance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "map/grid_map.h"
#include "nav/bug_walk.h"
#include "nav/route.h"
#include "nav/shortest_route.h"

namespace contournav::eval {

// Pixel (8x + 4, 8y + 4) of every free cell, cells in x-major order.
std::vector<RouteStart> CellCentreStarts(const GridMap& map);

// Every free pixel, in x-major order of cells and then pixels.
std::vector<RouteStart> FreePixelStarts(const GridMap& map);

// `count` different free pixels drawn with a 64-bit Mersenne twister seeded with `seed` (partial
// Fisher-Yates shuffle), returned in the order of FreePixelStarts. The same map, count and seed
// give the same starts on every platform. [Limit: count <= number of free pixels]
std::vector<RouteStart> SampleStarts(const GridMap& map, std::size_t count, uint64_t seed);

struct StartResult {
  RouteStart Start;
  RouteOutcome Outcome = RouteOutcome::Stopped;
  int32_t Steps = 0;            // the walk's step count
  int32_t Shortest = kNoRoute;  // fewest steps to the arrival box, or kNoRoute
  bool HasBound = false;        // Bug1 and Bug2: the walk has Lumelsky's bound
  bool OverBound = false;       // and went over it
};

// Called on the calling thread about ten times a second while the walks run, and once at the end
// with done == total.
using ProgressFn = std::function<void(std::size_t done, std::size_t total)>;

// What one walk gave, for every kind of run the evaluator makes.
struct WalkSummary {
  RouteOutcome Outcome = RouteOutcome::Stopped;
  int32_t Steps = 0;       // the walk's step count
  double LengthPx = 0;     // [Units: px] the route's Euclidean length, a diagonal step sqrt 2; for
                           // ContourNav's walk that gave up, the laps it skipped are not counted
  bool HasBound = false;   // Bug1 and Bug2: the walk has Lumelsky's bound
  bool OverBound = false;  // and went over it
};

// Walks `walker` (ContourNav's walk, or a rival through WalkBug) from `start` to the map's target.
// Without `withBound` Bug1 and Bug2 leave out Lumelsky's bound (HasBound false), which costs Bug2
// another lap of the wall.
WalkSummary WalkOnce(const GridMap& map, Walker walker, RouteStart start, bool withBound = true);

// Work on one index, made once per thread by a caller-given factory so that it can keep state of
// its own (a copy of the map, a search's labels).
using IndexWork = std::function<void(std::size_t index)>;

// Calls a work function for every index 0..total-1 on `threads` threads (at least one), each
// taking `chunk` indices at a time from one shared counter; `progress` as for EvaluateRoutes.
void ForEachIndex(std::size_t total, unsigned threads, std::size_t chunk,
                  const std::function<IndexWork()>& makeWork, const ProgressFn& progress);

// Walks `walker` (ContourNav's walk, or a rival through WalkBug) from every start to the map's
// target on `threads` threads (at least one) and adds the shortest lengths. Result i belongs to
// starts[i]; the results do not depend on `threads`.
std::vector<StartResult> EvaluateRoutes(const GridMap& map, std::span<const RouteStart> starts,
                                        unsigned threads, const ProgressFn& progress = {},
                                        Walker walker = Walker::Contour);

// Route length over shortest length of an arrived route with a known shortest length; 1 when both
// are 0. A route that cut through a wall pixel into the arrival box can be shorter than the
// shortest route over free pixels, so the ratio can fall below 1.
double LengthRatio(const StartResult& r);

// True when LengthRatio applies: the walk arrived and a shortest route exists.
bool HasLengthRatio(const StartResult& r);

struct Summary {
  std::size_t Starts = 0;
  std::size_t Arrived = 0;
  std::size_t GaveUp = 0;
  std::size_t Stopped = 0;
  std::size_t Measured = 0;  // arrived routes with a length ratio
  // Nearest-rank statistics of the length ratios of the measured routes; 0 when measured is 0.
  double Median = 0;
  double P95 = 0;
  double Max = 0;
  double Mean = 0;
  bool HasBound = false;      // the walks have Lumelsky's bound (Bug1, Bug2)
  std::size_t OverBound = 0;  // walks over their bound
};

Summary Summarise(std::span<const StartResult> results);

// Nearest-rank figures of a list of ratios; all 0 for an empty list.
struct RankedFigures {
  double Median = 0;
  double Mean = 0;
  double P95 = 0;
  double Max = 0;
};

// Sorts `values` and gives their figures.
RankedFigures RankFigures(std::vector<double>& values);

// The q-quantile by nearest rank of a sorted, non-empty list: element ceil(q * n) - 1, at least 0.
double NearestRank(std::span<const double> sorted, double q);

}  // namespace contournav::eval
