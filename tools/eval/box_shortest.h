// The shortest route of a scenario run from the box A* of astar_to_box.h: one search from the
// start per problem, on a copy of the map per thread whose target is moved to the problem's.
#pragma once

#include <memory>

#include "eval/astar_to_box.h"
#include "eval/scenario_run.h"
#include "map/grid_map.h"

namespace contournav::eval {

// The map must outlive every ShortestFn made. Cost per thread: a copy of the map and the search's
// labels (about 16 bytes a pixel).
inline ShortestFactory BoxAStarShortest(const GridMap& map) {
  return [&map]() -> ShortestFn {
    struct Search {
      explicit Search(const GridMap& m) : Map(std::make_unique<GridMap>(m)), AStar(*Map) {}
      std::unique_ptr<GridMap> Map;
      AStarToBox AStar;
    };
    auto search = std::make_shared<Search>(map);
    return [search](RouteStart start, RouteStart target) {
      search->Map->TargetX = target.X;
      search->Map->TargetY = target.Y;
      return search->AStar.Search(start.X, start.Y);
    };
  };
}

}  // namespace contournav::eval
