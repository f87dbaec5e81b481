// Free runs of the grid: in each of the four axis directions, how many free cells follow one
// another from a cell on. The corner fans read them to know how far each sub-ray of a fan goes
// without walking it. Cost: two passes over the cells; 8 bytes a cell.
#pragma once

#include <cstdint>
#include <vector>

#include "map/grid_map.h"

namespace contournav {

// In direction d (0 east, 1 west, 2 south, 3 north), the number of free cells from (x, y) on,
// (x, y) included; 0 on a wall. Out of the grid counts as wall.
struct FreeRuns {
  int32_t Width = 0, Height = 0;  // [Units: cells]
  std::vector<int16_t> Run;       // [(d * Width + x) * Height + y]

  FreeRuns() = default;
  explicit FreeRuns(const GridMap& map) { Make(map); }
  // The runs of `map`, in place of those held (the buffer kept where it is large enough).
  void Make(const GridMap& map);

  std::size_t Index(int d, int32_t x, int32_t y) const {
    return (static_cast<std::size_t>(d) * static_cast<std::size_t>(Width) +
            static_cast<std::size_t>(x)) *
               static_cast<std::size_t>(Height) +
           static_cast<std::size_t>(y);
  }
  int32_t At(int d, int32_t x, int32_t y) const { return Run[Index(d, x, y)]; }
};

}  // namespace contournav
