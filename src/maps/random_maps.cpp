/*
 * Grows random maps by stamping free brushes onto solid wall, then repairs them until the
 * connectivity check passes. The repair first cuts the free cells down to one connected piece.
 * After that its rounds turn walls into free cells, never the reverse, so they cannot undo each
 * other. Flood-fill masks decide which cells belong to the kept piece and which walls hang on the
 * outer ring.
 */
#include "maps/random_maps.h"

#include <vector>

#include "precalc/connectivity.h"

namespace contournav::maps {
namespace {

// Cells of state `state` 4-connected to (x, y), as a mask.
std::vector<bool> Component(const GridMap& map, int x, int y, uint8_t state) {
  // The mask is flat, indexed x * height + y; the repair loops read it with the same formula.
  std::vector<bool> seen(map.CellStates.Count(), false);
  std::vector<std::pair<int, int>> stack{{x, y}};
  seen[static_cast<std::size_t>(x * map.Height() + y)] = true;
  while (!stack.empty()) {
    const auto [cx, cy] = stack.back();
    stack.pop_back();
    const int dx[4] = {-1, 1, 0, 0};
    const int dy[4] = {0, 0, -1, 1};
    for (int d = 0; d < 4; ++d) {
      const int nx = cx + dx[d];
      const int ny = cy + dy[d];
      if (!InGrid(map, nx, ny) || map.CellStates[nx][ny] != state) continue;
      // vector<bool> hands out a temporary proxy instead of a bool&, so auto&& is needed to bind
      // it and write through it.
      auto&& bit = seen[static_cast<std::size_t>(nx * map.Height() + ny)];
      if (bit) continue;
      // Marking on push rather than on pop puts each cell on the stack at most once.
      bit = true;
      stack.emplace_back(nx, ny);
    }
  }
  return seen;
}

bool Passes(const GridMap& map) {
  // The check runs on a copy, so nothing it writes reaches the caller's map.
  GridMap copy = map;
  return CheckSimplyConnected(copy) == Connectivity::Passes;
}

}  // namespace

int RepairToSimplyConnected(GridMap& map) {
  ClearMarks(map);
  int firstX = -1, firstY = -1;
  const int width = map.Width();
  const int height = map.Height();
  for (int x = 0; x < width && firstX < 0; ++x) {
    for (int y = 0; y < height; ++y) {
      if (map.CellStates[x][y] == csSpace) {
        firstX = x;
        firstY = y;
        break;
      }
    }
  }
  if (firstX < 0) {
    firstX = width / 2 - 1;
    firstY = height / 2 - 1;
    map.CellStates[firstX][firstY] = csSpace;
  }
  // Keep only the first free piece.
  const std::vector<bool> keep = Component(map, firstX, firstY, csSpace);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      if (map.CellStates[x][y] == csSpace && !keep[static_cast<std::size_t>(x * height + y)]) {
        map.CellStates[x][y] = csWall;
      }
    }
  }
  // Freed cells always join the existing free piece: an island borders it, and a crosswise wall
  // cell touches both free cells of its block. The single piece therefore survives every round.
  int rounds = 0;
  while (!Passes(map) && rounds < 1000) {
    ++rounds;
    // Wall islands become free.
    const std::vector<bool> ring = Component(map, 0, 0, csWall);
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) {
        if (map.CellStates[x][y] == csWall && !ring[static_cast<std::size_t>(x * height + y)]) {
          map.CellStates[x][y] = csSpace;
        }
      }
    }
    // Crosswise 2 x 2 blocks lie wholly inside the ring; their wall cells become free.
    for (int x = 1; x < width - 2; ++x) {
      for (int y = 1; y < height - 2; ++y) {
        const uint8_t a = map.CellStates[x][y], b = map.CellStates[x + 1][y];
        const uint8_t c = map.CellStates[x][y + 1], d = map.CellStates[x + 1][y + 1];
        // With walls at (5, 5) and (6, 6) and free cells at (6, 5) and (5, 6), both walls open.
        // This can form a new crosswise block behind the sweep or cut a wall off the ring, which
        // the next round picks up.
        if (a == d && b == c && a != b) {
          if (a == csWall)
            map.CellStates[x][y] = map.CellStates[x + 1][y + 1] = csSpace;
          else
            map.CellStates[x + 1][y] = map.CellStates[x][y + 1] = csSpace;
        }
      }
    }
  }
  // 0 means that keeping one free piece was enough; 1000 means the cap was reached.
  return rounds;
}

GridMap RandomSimplyConnectedMap(std::mt19937& rng, int stamps, int maxBrush) {
  return RandomSimplyConnectedMap(rng, stamps, maxBrush, MapSize, MapSize);
}

GridMap RandomSimplyConnectedMap(std::mt19937& rng, int stamps, int maxBrush, int32_t width,
                                 int32_t height) {
  GridMap map(width, height);
  ResetMap(map);
  std::uniform_int_distribution<int> cellX(0, width - 1);
  std::uniform_int_distribution<int> cellY(0, height - 1);
  std::uniform_int_distribution<int> brush(1, maxBrush);
  for (int i = 0; i < stamps; ++i) {
    // In this order: the 68 x 68 maps of earlier versions came from these draws.
    const int size = brush(rng);
    const int y = cellY(rng);
    const int x = cellX(rng);
    StampBrush(map, x, y, size, true);
  }
  RepairToSimplyConnected(map);
  return map;
}

}  // namespace contournav::maps
