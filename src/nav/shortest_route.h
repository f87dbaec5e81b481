// The shortest route: the fewest steps from a place to arrival at the target under the walk's own
// moves, for comparing a walk with the best any walk could do on the same map.
//
// The moves are the walk's: a step goes to one of the eight neighbour pixels (Dir8X, Dir8Y) and
// may enter a pixel only when it lies on the map and its cell is free; a position arrives when it
// lies within 7 px of the target on both axes. (The walk's direct steps may cut into a wall cell;
// the shortest route never does.)
//
// The idea: one breadth-first search, started at once from every free pixel of the target's
// arrival box and run backwards along the moves, gives every free pixel its fewest steps to
// arrival. Between free pixels a move is allowed both ways, so that is also the forward distance.
// A route from a start then goes downhill: each step to the first neighbour (in Dir8 order) one
// step closer. Cost: every free pixel is queued once and looks at its eight neighbours, about
// 2.3 million tests on the largest free area of the 68 x 68 grid (66 x 66 cells); 4 bytes a map
// pixel for the distances (1.2 MB there).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "map/grid_map.h"
#include "nav/route_trace.h"

namespace contournav {

// No route arrives from this place.
inline constexpr int32_t kNoRoute = -1;

// A map's pixels, and the index of map pixel (px, py) in a field of them: rows of PixelWidth()
// pixels.
inline std::size_t PixelCount(const GridMap& map) {
  return static_cast<std::size_t>(map.PixelWidth()) * static_cast<std::size_t>(map.PixelHeight());
}
inline std::size_t PixelIndex(const GridMap& map, int32_t px, int32_t py) {
  return static_cast<std::size_t>(py) * static_cast<std::size_t>(map.PixelWidth()) +
         static_cast<std::size_t>(px);
}
// The same on the 68 x 68 grid: rows of kMapPx pixels.
inline constexpr std::size_t kPixelCount = std::size_t{kMapPx} * std::size_t{kMapPx};
constexpr std::size_t PixelIndex(int32_t px, int32_t py) {
  return static_cast<std::size_t>(py) * std::size_t{kMapPx} + static_cast<std::size_t>(px);
}

// The walk's arrival rule: (px, py) lies within 7 px of the target (tx, ty) on both axes.
constexpr bool InArrivalBox(int64_t px, int64_t py, int64_t tx, int64_t ty) {
  return px - tx < 8 && tx - px < 8 && py - ty < 8 && ty - py < 8;
}

// The walk's rule for a step: it may enter map pixel (px, py) when the pixel lies on the map
// (0..543 on both axes on the 68 x 68 grid) and its cell is free.
inline bool StepMayEnter(const GridMap& map, int32_t px, int32_t py) {
  return InPixels(map, px, py) && map.CellStates[px / CellPx][py / CellPx] != csWall;
}

// For every map pixel (at PixelIndex(map, ...)): the fewest steps from it to a free pixel of the
// arrival box of (tx, ty), entering only free pixels; 0 for the free pixels of the box, kNoRoute
// for wall pixels and for free pixels from which no route arrives.
std::vector<int32_t> ShortestStepsToArrival(const GridMap& map, int32_t tx, int32_t ty);

// A shortest route from a start to the map's target.
struct ShortestRoute {
  int32_t Steps = kNoRoute;  // kNoRoute: no route arrives (or there is no target)
  // The positions from the start to the first one that arrives: Steps + 1 of them, each a step
  // (one of the eight) from the one before; empty when no route arrives.
  std::vector<TracePoint> Positions;
};

// A shortest route from map pixel (sx, sy) to the map's target, by the walk's rules: a start that
// arrives already takes 0 steps, and a start in a wall cell may still step into a free neighbour.
ShortestRoute FindShortestRoute(const GridMap& map, int32_t sx, int32_t sy);

// The same route from the field that ShortestStepsToArrival(map, TargetX, TargetY) gave: the walk
// downhill alone, each step to the first neighbour one step closer. Cost: the route's steps.
ShortestRoute ShortestRouteDownhill(const GridMap& map, const std::vector<int32_t>& field,
                                    int32_t sx, int32_t sy);

}  // namespace contournav
