/*
 * Outlines a set of map cells with strips two pixels wide, drawn just inside each side whose
 * neighbour is not in the set. Adjoining cells so share one outline.
 */
#include "canvas/island_outline.h"

namespace contournav {
namespace {

// The range test comes before the lookup, so a neighbour past the map's edge counts as absent and
// border cells are closed there.
bool Holds(const CellSet& cells, int x, int y) {
  return x >= 0 && x < MapSize && y >= 0 && y < MapSize && cells.test(CellBit(x, y));
}

}  // namespace

void DrawCellOutline(const CellSet& cells, Canvas& canvas, int originX, int originY) {
  canvas.SetBrushColor(kUnreachedOutlineColor);
  constexpr int kSquare = CellPx + 1;  // a cell with both of its grid lines
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (!cells.test(CellBit(x, y))) continue;
      const int left = originX + CellPx * x;
      const int top = originY + CellPx * y;
      if (!Holds(cells, x - 1, y)) canvas.FillRect(left, top, left + 2, top + kSquare);
      if (!Holds(cells, x + 1, y))
        canvas.FillRect(left + CellPx - 1, top, left + kSquare, top + kSquare);
      if (!Holds(cells, x, y - 1)) canvas.FillRect(left, top, left + kSquare, top + 2);
      if (!Holds(cells, x, y + 1))
        canvas.FillRect(left, top + CellPx - 1, left + kSquare, top + kSquare);
    }
  }
}

}  // namespace contournav
