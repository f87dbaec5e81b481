// Connectivity check: is the free area one simply connected piece?
//
// The walls are flooded from the first wall cell and the free space from the first free cell,
// each over the four side neighbours only. The map passes when the two floods together mark every
// cell: then the free cells form one 4-connected region, every wall is 4-connected to the outer
// ring (no islands), and no 2 x 2 block holds two free and two wall cells crosswise. The contour
// walk relies on all three. The pieces of either kind are first counted on the columns' runs
// (a union-find over runs that share rows in neighbouring columns): with one of each every cell
// takes its mark at once, and only a map that fails is flooded, for the marks it shows. Cost:
// O(cells), with an explicit stack (no recursion).
#pragma once

#include <cstdint>

#include "map/grid_map.h"

namespace contournav {

enum class Connectivity {
  Passes,              // every cell is now csWallMark or csSpaceMark
  AllWalls,            // no free cell; the map holds no marks
  NotSimplyConnected,  // marks left in the map for one paint; unreached cells unmarked
};

// Clears old marks, sets map.MarksPending, floods, and reports. On NotSimplyConnected the caller
// paints the map once (DrawMap shows the marks, then clears them) before telling the user.
Connectivity CheckSimplyConnected(GridMap& map);

// Marks cell (x, y), which must be csWall, and every csWall cell 4-connected to it, csWallMark.
void FloodWalls(GridMap& map, int32_t x, int32_t y);

// Marks cell (x, y), which must be csSpace, and every csSpace cell 4-connected to it, csSpaceMark.
void FloodSpace(GridMap& map, int32_t x, int32_t y);

}  // namespace contournav
