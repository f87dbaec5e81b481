// Small fixture maps drawn as text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "map/grid_map.h"

namespace contournav::testing {

// A fresh map (as the window starts it: ResetMap on a new GridMap) with the given free cells.
// Each row of `rows` is one map row y = top + i; character j is cell x = left + j: '.' free, '#'
// wall. Cells outside the picture stay wall.
GridMap MapFromRows(const std::vector<std::string_view>& rows, int left = 0, int top = 0);

// The same on a grid exactly the picture's size: rows.size() rows of rows[0].size() cells.
GridMap GridFromRows(const std::vector<std::string_view>& rows);

// A fresh map with the whole interior 1..66 x 1..66 free.
GridMap OpenInterior();

// The open interior with its pre-calculation done, on the heap.
std::unique_ptr<GridMap> PrecalculatedOpenInterior();

// An L-shaped corridor one cell wide: cells (1, 1)..(6, 1) east, then (6, 2)..(6, 6) south.
GridMap LCorridor();

// Sets cells x0..x1 x y0..y1 (inclusive) to `state`.
void FillCells(GridMap& map, int x0, int y0, int x1, int y1, uint8_t state);

// The map's cell states as text, one row per line: '#' wall, '.' free, 'w' wall mark, 's' space
// mark; for failure messages.
std::string MapToText(const GridMap& map);

}  // namespace contournav::testing
