#include "precalc/connectivity.h"

#include <algorithm>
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

constexpr int32_t kNoPiece = -1;  // a run not yet given its piece

// A free or wall run of one column, cells Begin..End - 1, and its piece in the union-find.
struct ColumnRun {
  int32_t Begin, End;
  bool Free;
  int32_t Piece;
};

// The pieces of the free cells and of the walls, each over the four side neighbours, counted on
// the runs of the columns: a run joins the runs of the same kind beside it in the next column.
class RunPieces {
 public:
  bool OneEach(const GridMap& map) {
    // Read once: the runs' stores could alias the grid's own fields.
    const int32_t width = map.Width(), height = map.Height();
    std::vector<ColumnRun> previous, current;
    previous.reserve(static_cast<std::size_t>(height));
    current.reserve(static_cast<std::size_t>(height));
    for (int32_t x = 0; x < width; ++x) {
      current.clear();
      const uint8_t* column = map.CellStates[x];
      for (int32_t y = 0; y < height;) {
        const bool free = column[y] != csWall;
        const int32_t begin = y;
        while (y < height && (column[y] != csWall) == free) ++y;
        current.push_back({begin, y, free, kNoPiece});
      }
      JoinBeside(previous, current);
      for (ColumnRun& run : current) {
        if (run.Piece == kNoPiece) run.Piece = NewPiece(run.Free);
      }
      std::swap(previous, current);
    }
    return pieces_[1] == 1 && pieces_[0] <= 1;
  }

 private:
  int32_t NewPiece(bool free) {
    ++pieces_[free ? 1 : 0];
    parent_.push_back(static_cast<int32_t>(parent_.size()));
    return parent_.back();
  }
  int32_t Root(int32_t p) {
    while (parent_[static_cast<std::size_t>(p)] != p) {
      const int32_t up = parent_[static_cast<std::size_t>(p)];
      parent_[static_cast<std::size_t>(p)] = parent_[static_cast<std::size_t>(up)];
      p = up;
    }
    return p;
  }
  // Runs of two neighbouring columns that share a row and a kind are one piece. A run of the
  // right column takes the piece of the first run beside it, so that only a run with none beside
  // it makes a piece of its own (after the join) and only a second run beside it joins pieces.
  void JoinBeside(const std::vector<ColumnRun>& left, std::vector<ColumnRun>& right) {
    std::size_t i = 0, j = 0;
    while (i < left.size() && j < right.size()) {
      const ColumnRun& a = left[i];
      ColumnRun& b = right[j];
      if (a.Free == b.Free && std::max(a.Begin, b.Begin) < std::min(a.End, b.End)) {
        const int32_t ra = Root(a.Piece);
        if (b.Piece == kNoPiece) b.Piece = ra;
        const int32_t rb = Root(b.Piece);
        if (ra != rb) {
          parent_[static_cast<std::size_t>(ra)] = rb;
          --pieces_[a.Free ? 1 : 0];
        }
      }
      if (a.End <= b.End) ++i;
      if (b.End <= a.End) ++j;
    }
  }

  std::vector<int32_t> parent_;
  int32_t pieces_[2] = {0, 0};  // [0] wall pieces, [1] free pieces
};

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
  // One piece of each kind: the two floods would reach every cell, so every cell takes its mark
  // at once. Otherwise the floods run, to leave exactly the marks they reach.
  if (RunPieces().OneEach(map)) {
    // The count is read once: a byte store could alias the grid's own fields.
    uint8_t* states = map.CellStates.Data();
    const std::size_t count = map.CellStates.Count();
    for (std::size_t i = 0; i < count; ++i)
      states[i] = static_cast<uint8_t>(states[i] | csWallMark);
    return Connectivity::Passes;
  }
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
