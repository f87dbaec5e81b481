#include "import/map_repair.h"

#include <cassert>
#include <optional>
#include <vector>

#include "import/piece_tracker.h"

namespace contournav {
namespace {

constexpr int kDx[4] = {-1, 0, 1, 0};
constexpr int kDy[4] = {0, -1, 0, 1};

bool OnRing(const GridMap& map, int x, int y) {
  return x == 0 || y == 0 || x == map.Width() - 1 || y == map.Height() - 1;
}

// The 4-connected pieces of the cells whose free-ness equals `free`: label -1 for the other cells;
// labels count from 0 in x-major order of the pieces' first cells.
// Cells are indexed in x-major order, as CellGrid stores them.
struct Pieces {
  int32_t Height = 0;
  std::vector<int32_t> Label;
  std::vector<int32_t> Size;

  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(x) * static_cast<std::size_t>(Height) +
           static_cast<std::size_t>(y);
  }
  int32_t At(int x, int y) const { return Label[Index(x, y)]; }
};

bool IsFreeCell(const GridMap& map, std::size_t i) {
  return map.CellStates.Data()[i] != csWall;
}

Pieces LabelPieces(const GridMap& map, bool free) {
  const std::size_t cells = map.CellStates.Count();
  const auto height = static_cast<std::size_t>(map.Height());
  Pieces p;
  p.Height = map.Height();
  p.Label.assign(cells, -1);
  std::vector<std::size_t> queue;
  queue.reserve(cells);
  for (std::size_t start = 0; start < cells; ++start) {
    if (p.Label[start] >= 0 || IsFreeCell(map, start) != free) continue;
    const auto id = static_cast<int32_t>(p.Size.size());
    p.Size.push_back(0);
    queue.assign(1, start);
    p.Label[start] = id;
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const int x = static_cast<int>(queue[head] / height);
      const int y = static_cast<int>(queue[head] % height);
      ++p.Size.back();
      for (int d = 0; d < 4; ++d) {
        const int nx = x + kDx[d];
        const int ny = y + kDy[d];
        if (!InGrid(map, nx, ny) || (map.CellStates[nx][ny] != csWall) != free) continue;
        if (p.At(nx, ny) >= 0) continue;
        p.Label[p.Index(nx, ny)] = id;
        queue.push_back(p.Index(nx, ny));
      }
    }
  }
  return p;
}

struct Cell {
  int X, Y;
};

// Walls one free cell of a crosswise block whose free cells are in one piece: the first of the
// two that leaves the free area in one piece, else the first.
Cell WallOneOf(GridMap& map, PieceTracker& pieces, Cell a, Cell b) {
  Cell walled = a;
  if (pieces.WallingSplits(map, a.X, a.Y) && !pieces.WallingSplits(map, b.X, b.Y)) walled = b;
  map.CellStates[walled.X][walled.Y] = csWall;
  return walled;
}

// The free and wall cells of a crosswise 2 x 2 block.
struct Crosswise {
  Cell FreeA, FreeB, WallA, WallB;
};

// The block with north-west cell (x, y) when it is crosswise.
std::optional<Crosswise> CrosswiseAt(const GridMap& map, int x, int y) {
  const bool nw = map.CellStates[x][y] != csWall;
  const bool ne = map.CellStates[x + 1][y] != csWall;
  const bool sw = map.CellStates[x][y + 1] != csWall;
  const bool se = map.CellStates[x + 1][y + 1] != csWall;
  if (nw && se && !ne && !sw) return Crosswise{{x, y}, {x + 1, y + 1}, {x + 1, y}, {x, y + 1}};
  if (ne && sw && !nw && !se) return Crosswise{{x + 1, y}, {x, y + 1}, {x, y}, {x + 1, y + 1}};
  return std::nullopt;
}

// One sweep over all 2 x 2 blocks; returns the number of cells changed. A block whose free cells
// are in one piece and whose walls are both islands is left alone: joining two islands leaves an
// island, which stage 3 fills anyway.
int RepairCrosswiseOnce(GridMap& map, RepairCounts& counts) {
  int changed = 0;
  // Made when the first crosswise block turns up, and kept up to date with every change. The
  // ring's wall piece is the one of cell (0, 0).
  std::optional<PieceTracker> pieces;
  for (int x = 0; x + 1 < map.Width(); ++x) {
    for (int y = 0; y + 1 < map.Height(); ++y) {
      const std::optional<Crosswise> block = CrosswiseAt(map, x, y);
      if (!block) continue;
      if (!pieces) pieces.emplace(map);
      const Cell a = block->FreeA;
      const Cell b = block->FreeB;
      const Cell u = block->WallA;
      const Cell v = block->WallB;
      Cell turned{};
      if (!pieces->SamePiece(map, true, a.X, a.Y, b.X, b.Y)) {
        // A crosswise block has one ring cell at most, and it is a wall.
        turned = OnRing(map, u.X, u.Y) ? v : u;
        assert(!OnRing(map, turned.X, turned.Y));
        map.CellStates[turned.X][turned.Y] = csSpace;
        ++counts.CrosswiseToFree;
      } else if (pieces->JoinedToRing(map, u.X, u.Y) || pieces->JoinedToRing(map, v.X, v.Y)) {
        turned = WallOneOf(map, *pieces, a, b);
        ++counts.CrosswiseToWall;
      } else {
        continue;
      }
      pieces->Changed(map, turned.X, turned.Y);
      ++changed;
    }
  }
  return changed;
}

void KeepLargestFreePiece(GridMap& map, RepairCounts& counts) {
  const Pieces pieces = LabelPieces(map, true);
  int32_t largest = 0;
  for (std::size_t i = 1; i < pieces.Size.size(); ++i) {
    if (pieces.Size[i] > pieces.Size[static_cast<std::size_t>(largest)]) {
      largest = static_cast<int32_t>(i);
    }
  }
  for (std::size_t i = 0; i < pieces.Label.size(); ++i) {
    if (pieces.Label[i] < 0 || pieces.Label[i] == largest) continue;
    map.CellStates.Data()[i] = csWall;
    ++counts.CutOff;
  }
}

void FillIslands(GridMap& map, RepairCounts& counts) {
  // The ring is one wall piece, and it has label 0: cell (0, 0) comes first.
  const Pieces walls = LabelPieces(map, false);
  for (std::size_t i = 0; i < walls.Label.size(); ++i) {
    if (walls.Label[i] <= 0) continue;
    map.CellStates.Data()[i] = csSpace;
    ++counts.Filled;
  }
}

}  // namespace

RepairCounts MakeSimplyConnected(GridMap& map) {
  RepairCounts counts;
  bool anyFree = false;
  for (std::size_t i = 0; i < map.CellStates.Count(); ++i) {
    anyFree = anyFree || map.CellStates.Data()[i] != csWall;
  }
  if (!anyFree) return counts;
  for (int round = 0; round < kMaxCrosswiseRounds; ++round) {
    if (RepairCrosswiseOnce(map, counts) == 0) break;
  }
  KeepLargestFreePiece(map, counts);
  FillIslands(map, counts);
  return counts;
}

int32_t CountFreeCells(const GridMap& map) {
  int32_t free = 0;
  const uint8_t* cells = map.CellStates.Data();
  for (std::size_t i = 0; i < map.CellStates.Count(); ++i) free += cells[i] != csWall ? 1 : 0;
  return free;
}

}  // namespace contournav
