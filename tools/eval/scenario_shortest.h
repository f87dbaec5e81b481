// The shortest route of a scenario run: one ShortestSearch per thread, one search from the start
// per problem to the problem's goal, on a map of any size.
#pragma once

#include <memory>

#include "eval/free_cell_grid.h"
#include "eval/scenario_run.h"
#include "eval/shortest_search.h"
#include "map/grid_map.h"

namespace contournav::eval {

// Each ShortestFn made keeps its own search (its labels: about a byte a pixel) built from one
// copy of the map's free cells shared by all of them; the map itself may go once this returns.
inline ShortestFactory PixelShortest(const GridMap& map) {
  auto cells = std::make_shared<const FreeCellGrid>(FreeCellsOf(map));
  return [cells]() -> ShortestFn {
    auto search = std::make_shared<ShortestSearch>(*cells);
    return [search](RouteStart start, RouteStart target) { return search->Steps(start, target); };
  };
}

}  // namespace contournav::eval
