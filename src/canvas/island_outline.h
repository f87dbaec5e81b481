// The outline around the cells a refused connectivity check could not reach: the wall islands
// and the free pieces apart from the first, drawn over the flood marks once the refusal has been
// told, so the user sees which cells to join to the rest or erase.
#pragma once

#include <bitset>

#include "canvas/canvas.h"
#include "canvas/color.h"
#include "map/grid_map.h"

namespace contournav {

// One bit per cell, bit x * MapSize + y for cell (x, y).
using CellSet = std::bitset<MapSize * MapSize>;

constexpr std::size_t CellBit(int x, int y) {
  return static_cast<std::size_t>(x * MapSize + y);
}

// The colour of the outline: unlike every cell colour, flood mark and the target cross.
inline constexpr TColor kUnreachedOutlineColor = clFuchsia;

// Along every side where a cell of `cells` meets a cell that is not in it (or the grid's edge),
// a line two pixels wide: the grid segment with its corners and the cell's pixels next to it.
// The cells' centres keep their colours. (originX, originY): client pixel of map pixel (0, 0).
// The brush colour is left at the outline's.
void DrawCellOutline(const CellSet& cells, Canvas& canvas, int originX, int originY);

}  // namespace contournav
