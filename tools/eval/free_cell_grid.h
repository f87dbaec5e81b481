// The free cells of a grid of any size, the form in which the evaluator's searches take a map.
#pragma once

#include <cstdint>
#include <vector>

#include "map/grid_map.h"

namespace contournav::eval {

// The free cells of a grid of any size: cell (x, y) free when Free[y * Width + x] is non-zero.
struct FreeCellGrid {
  int32_t Width = 0;   // [Units: cells] 1..1026
  int32_t Height = 0;  // [Units: cells] 1..1026
  std::vector<uint8_t> Free;
};

// The free cells of `map`, at the size the map reports.
FreeCellGrid FreeCellsOf(const GridMap& map);

}  // namespace contournav::eval
