#include "maps/map_kinds.h"

#include <algorithm>
#include <array>
#include <random>
#include <utility>
#include <vector>

namespace contournav::maps {
namespace {

constexpr int kFirst = 1;           // first interior row and column
constexpr int kLast = MapSize - 2;  // last interior row and column (66)

GridMap AllWall(int side = MapSize) {
  GridMap map(side, side);
  ResetMap(map);
  return map;
}

int ClampSide(int side) {
  return std::clamp(side, 4, kMaxGridSide);
}

// Cells x0..x1 x y0..y1 (inclusive) take `state`.
void FillCells(GridMap& map, int x0, int y0, int x1, int y1, uint8_t state) {
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) map.CellStates[x][y] = state;
  }
}

// A uniform pick in 0..count - 1 from `rng`, the same with every standard library (the window's
// and the page's make the same maze): the multiply-and-reject method, which gives exactly what
// libstdc++'s uniform_int_distribution gives with a 32-bit engine. [Limit: count >= 1]
int Pick(std::mt19937& rng, uint32_t count) {
  uint64_t product = uint64_t{rng()} * count;
  auto low = static_cast<uint32_t>(product);
  if (low < count) {
    const uint32_t threshold = (0u - count) % count;
    while (low < threshold) {
      product = uint64_t{rng()} * count;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<int>(product >> 32);
}

GridMap OpenInterior(int side = MapSize) {
  GridMap map = AllWall(side);
  FillCells(map, kFirst, kFirst, side - 2, side - 2, csSpace);
  return map;
}

}  // namespace

GridMap OpenRoom() {
  return OpenInterior();
}

GridMap OpenRoom(int side) {
  return OpenInterior(ClampSide(side));
}

GridMap SingleCell(int x, int y) {
  GridMap map = AllWall();
  map.CellStates[std::clamp(x, kFirst, kLast)][std::clamp(y, kFirst, kLast)] = csSpace;
  return map;
}

GridMap Comb(int spacing, int opening) {
  spacing = std::clamp(spacing, 2, 33);
  opening = std::clamp(opening, 1, 33);
  GridMap map = OpenInterior();
  bool hanging = true;
  for (int x = spacing; x < kLast; x += spacing) {
    if (hanging) {
      FillCells(map, x, kFirst, x, kLast - opening, csWall);
    } else {
      FillCells(map, x, kFirst + opening, x, kLast, csWall);
    }
    hanging = !hanging;
  }
  return map;
}

GridMap Serpentine() {
  return Comb(2, 1);
}

GridMap Maze(uint32_t seed) {
  return Maze(seed, MapSize);
}

GridMap Maze(uint32_t seed, int side) {
  side = ClampSide(side);
  const int rooms = (side - 2 - kFirst) / 2 + 1;  // 33 rooms per side, at 1, 3, ..., 65, on 68
  GridMap map = AllWall(side);
  std::mt19937 rng(seed);
  std::vector<bool> visited(static_cast<std::size_t>(rooms * rooms), false);
  std::vector<std::pair<int, int>> stack{{0, 0}};
  visited[0] = true;
  map.CellStates[kFirst][kFirst] = csSpace;
  static constexpr std::array<std::pair<int, int>, 4> kSteps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
  while (!stack.empty()) {
    const auto [rx, ry] = stack.back();
    std::array<std::pair<int, int>, 4> open{};
    int count = 0;
    for (const auto& [dx, dy] : kSteps) {
      const int nx = rx + dx;
      const int ny = ry + dy;
      if (nx < 0 || ny < 0 || nx >= rooms || ny >= rooms) continue;
      if (visited[static_cast<std::size_t>(nx * rooms + ny)]) continue;
      open[static_cast<std::size_t>(count++)] = {nx, ny};
    }
    if (count == 0) {
      stack.pop_back();
      continue;
    }
    const auto [nx, ny] = open[static_cast<std::size_t>(Pick(rng, static_cast<uint32_t>(count)))];
    visited[static_cast<std::size_t>(nx * rooms + ny)] = true;
    // The room and the wall cell between it and the current room become free.
    map.CellStates[kFirst + 2 * nx][kFirst + 2 * ny] = csSpace;
    map.CellStates[kFirst + rx + nx][kFirst + ry + ny] = csSpace;
    stack.emplace_back(nx, ny);
  }
  return map;
}

GridMap Spiral() {
  // A turtle carves the corridor: it goes straight on while the cell ahead is an interior wall
  // and the cell beyond that is not yet free (so one wall row stays between the turns), and
  // turns clockwise otherwise; it stops when it cannot move after a turn.
  GridMap map = AllWall();
  static constexpr int kDx[4] = {1, 0, -1, 0};  // east, south, west, north: clockwise
  static constexpr int kDy[4] = {0, 1, 0, -1};
  const auto interior = [](int x, int y) {
    return x >= kFirst && x <= kLast && y >= kFirst && y <= kLast;
  };
  const auto canMove = [&](int x, int y, int d) {
    const int ax = x + kDx[d];
    const int ay = y + kDy[d];
    if (!interior(ax, ay) || map.CellStates[ax][ay] != csWall) return false;
    const int bx = ax + kDx[d];
    const int by = ay + kDy[d];
    return !interior(bx, by) || map.CellStates[bx][by] == csWall;
  };
  int x = kFirst;
  int y = kFirst;
  int d = 0;
  map.CellStates[x][y] = csSpace;
  for (;;) {
    if (!canMove(x, y, d)) {
      d = (d + 1) % 4;
      if (!canMove(x, y, d)) break;
    }
    x += kDx[d];
    y += kDy[d];
    map.CellStates[x][y] = csSpace;
  }
  return map;
}

GridMap PillarField(int length, int spacing) {
  return PillarField(length, spacing, MapSize);
}

GridMap PillarField(int length, int spacing, int side) {
  side = ClampSide(side);
  length = std::clamp(length, 1, 30);
  spacing = std::clamp(spacing, 2, 33);
  GridMap map = OpenInterior(side);
  const int last = side - 2;
  // Pillars keep one free row or column between them and any pillar of a neighbouring side.
  const int from = kFirst + length + 1;
  const int to = last - length - 1;
  for (int p = from; p <= to; p += spacing) {
    FillCells(map, p, kFirst, p, kFirst + length - 1, csWall);  // hanging from the top
    FillCells(map, p, last - length + 1, p, last, csWall);      // standing on the bottom
    FillCells(map, kFirst, p, kFirst + length - 1, p, csWall);  // from the west side
    FillCells(map, last - length + 1, p, last, p, csWall);      // from the east side
  }
  return map;
}

}  // namespace contournav::maps
