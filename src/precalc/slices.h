// Slice projection: axis rays and diagonal corner fans from the boundary into the free area.
//
// An axis ray runs from the free cell beside one boundary edge, away from the wall, and writes that
// wall and the edge's two end angles into every free cell it crosses. A corner fan runs diagonally
// from a convex wall corner; from each diagonal cell a horizontal and a vertical sub-ray offer the
// corner to the cells they cross, and a cell takes it when its slot is empty or its stored corner
// lies strictly farther from the fan's first diagonal cell than the cell itself does.
// Every ray, sub-ray and diagonal stops at the first wall cell and never leaves the grid.
// Cost: a ray at most 66 cells, a fan at most the cells of its quadrant.
#pragma once

#include <cstdint>

#include "map/grid_map.h"

namespace contournav {

// Axis kinds: the ray direction. Kind 0 north writes WallS, 1 east WallW, 2 south WallN,
// 3 west WallE.
// (x, y): first cell of the ray, free, beside the edge. (wallX, wallY): the wall cell across the
// edge. angle1, angle2: the edge's end angles in walk order, 0..65535.
void CastAxisSlice(GridMap& map, int32_t x, int32_t y, int32_t wallX, int32_t wallY, int32_t angle1,
                   int32_t angle2, int32_t kind);

// Corner kinds: the fan direction. Kind 4 north-east writes CornerSW, 5 south-east CornerNW,
// 6 south-west CornerNE, 7 north-west CornerSE.
// (x, y): first diagonal cell, diagonally beyond the corner vertex. (wallX, wallY): the wall cell
// that owns the vertex. angle: the vertex's contour angle, 0..65535.
void CastCornerSlice(GridMap& map, int32_t x, int32_t y, int32_t wallX, int32_t wallY,
                     int32_t angle, int32_t kind);

}  // namespace contournav
