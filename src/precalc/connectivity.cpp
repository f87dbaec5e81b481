#include "precalc/connectivity.h"

#include <cassert>
#include <vector>

namespace contournav {
namespace {

// Marks the 4-connected component of cell (x, y) whose cells hold `from` with `to`, a run of a
// column at a time: the run through a seed is marked whole, and each run of `from` cells beside it
// in the next columns becomes a seed. The runs of one column are disjoint, so a cell is a seed at
// most twice (from the column on each side) and the stack never holds more than twice the cells.
void Flood(GridMap& map, int32_t x, int32_t y, uint8_t from, uint8_t to) {
  if (!InGrid(map, x, y) || map.CellStates[x][y] != from) return;
  struct CellRef {
    int16_t X, Y;
  };
  // Read once: the byte stores below could alias the grid's own fields.
  const int32_t width = map.Width();
  const int32_t height = map.Height();
  std::vector<CellRef> stack;
  stack.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
  while (!stack.empty()) {
    const CellRef c = stack.back();
    stack.pop_back();
    uint8_t* column = map.CellStates[c.X];
    if (column[c.Y] != from) continue;
    int y0 = c.Y, y1 = c.Y;
    while (y0 > 0 && column[y0 - 1] == from) --y0;
    while (y1 + 1 < height && column[y1 + 1] == from) ++y1;
    for (int cy = y0; cy <= y1; ++cy) column[cy] = to;
    for (const int nx : {c.X - 1, c.X + 1}) {
      if (nx < 0 || nx >= width) continue;
      const uint8_t* next = map.CellStates[nx];
      for (int cy = y0; cy <= y1; ++cy) {
        if (next[cy] != from || (cy > y0 && next[cy - 1] == from)) continue;
        stack.push_back({static_cast<int16_t>(nx), static_cast<int16_t>(cy)});
      }
    }
  }
}

// The first cell, x outer and y inner, whose state satisfies `pred`; false when there is none.
template <typename Pred>
bool FindCell(const GridMap& map, Pred pred, int& foundX, int& foundY) {
  for (int x = 0; x < map.Width(); ++x) {
    for (int y = 0; y < map.Height(); ++y) {
      if (pred(map.CellStates[x][y])) {
        foundX = x;
        foundY = y;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void FloodWalls(GridMap& map, int32_t x, int32_t y) {
  Flood(map, x, y, csWall, csWallMark);
}

void FloodSpace(GridMap& map, int32_t x, int32_t y) {
  Flood(map, x, y, csSpace, csSpaceMark);
}

Connectivity CheckSimplyConnected(GridMap& map) {
  ClearMarks(map);
  map.MarksPending = true;
  int x = 0;
  int y = 0;
  if (!FindCell(
          map, [](uint8_t s) { return s != csWall; }, x, y))
    return Connectivity::AllWalls;
  if (FindCell(
          map, [](uint8_t s) { return s == csWall; }, x, y))
    FloodWalls(map, x, y);
  if (FindCell(
          map, [](uint8_t s) { return s == csSpace; }, x, y))
    FloodSpace(map, x, y);
  const bool unreached = FindCell(
      map, [](uint8_t s) { return s == csWall || s == csSpace; }, x, y);
  return unreached ? Connectivity::NotSimplyConnected : Connectivity::Passes;
}

}  // namespace contournav
