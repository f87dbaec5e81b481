/*
 * Counts free cells by recurrence: a free cell's run is its neighbour's run plus one and a wall's
 * is 0, so each direction is swept from the grid edge its runs head for.
 */
#include "precalc/free_runs.h"

namespace contournav {

void FreeRuns::Make(const GridMap& map) {
  Width = map.Width();
  Height = map.Height();
  // Every value is written below.
  Run.resize(4 * static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height));
  const int32_t width = Width, height = Height;
  int16_t* run = Run.data();
  // Along x the columns are independent, so each inner loop runs over a whole column.
  for (int32_t x = 0; x < width; ++x) {
    // At the outermost columns the neighbour index falls back to the column itself, which keeps it
    // in the grid; its run is not read there.
    const int32_t back = x > 0 ? x - 1 : x;
    const int32_t on = width - 1 - x, next = on + 1 < width ? on + 1 : on;
    for (int32_t y = 0; y < height; ++y) {
      const int16_t freeBack = map.CellStates[x][y] != csWall;
      const int16_t freeOn = map.CellStates[on][y] != csWall;
      const int16_t west = x > 0 ? run[Index(1, back, y)] : int16_t{0};
      const int16_t east = on + 1 < width ? run[Index(0, next, y)] : int16_t{0};
      // The factor 0 or 1 ends a run without a branch: free, free, wall, free gives west runs 1,
      // 2, 0, 1.
      run[Index(1, x, y)] = static_cast<int16_t>(freeBack * (west + 1));
      run[Index(0, on, y)] = static_cast<int16_t>(freeOn * (east + 1));
    }
  }
  for (int32_t x = 0; x < width; ++x) {
    int16_t north = 0, south = 0;
    for (int32_t y = 0; y < height; ++y) {
      north = static_cast<int16_t>((map.CellStates[x][y] != csWall) * (north + 1));
      run[Index(3, x, y)] = north;
      const int32_t up = height - 1 - y;
      south = static_cast<int16_t>((map.CellStates[x][up] != csWall) * (south + 1));
      run[Index(2, x, up)] = south;
    }
  }
}

}  // namespace contournav
