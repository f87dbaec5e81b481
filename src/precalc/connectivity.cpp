#include "precalc/connectivity.h"

#include <array>
#include <cassert>

namespace contournav {
namespace {

// Marks the 4-connected component of cell (x, y) whose cells hold `from` with `to`. A cell is
// marked when it is pushed, so each cell enters the stack at most once and the stack never holds
// more than all the cells of the grid.
void Flood(GridMap& map, int32_t x, int32_t y, uint8_t from, uint8_t to) {
  if (!InGrid(x, y) || map.CellStates[x][y] != from) return;
  struct CellRef {
    int8_t X, Y;
  };
  std::array<CellRef, MapSize * MapSize> stack;
  std::size_t top = 0;
  map.CellStates[x][y] = to;
  stack[top++] = {static_cast<int8_t>(x), static_cast<int8_t>(y)};
  while (top > 0) {
    const CellRef c = stack[--top];
    // West, north, east, south: the order of the neighbour tests.
    static constexpr int kDx[4] = {-1, 0, 1, 0};
    static constexpr int kDy[4] = {0, -1, 0, 1};
    for (int d = 0; d < 4; ++d) {
      const int nx = c.X + kDx[d];
      const int ny = c.Y + kDy[d];
      if (!InGrid(nx, ny) || map.CellStates[nx][ny] != from) continue;
      map.CellStates[nx][ny] = to;
      assert(top < stack.size());
      stack[top++] = {static_cast<int8_t>(nx), static_cast<int8_t>(ny)};
    }
  }
}

// The first cell, x outer and y inner, whose state satisfies `pred`; false when there is none.
template <typename Pred>
bool FindCell(const GridMap& map, Pred pred, int& foundX, int& foundY) {
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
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
