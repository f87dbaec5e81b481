// The 4-connected pieces of a grid's free cells and of its wall cells while the crosswise repair
// changes cells one at a time, without labelling the whole grid after every change.
//
// Each kind keeps a union-find over the cells of that kind. A cell that changes kind gets a fresh
// element in its new kind's structure, joined with its neighbours of that kind, so merges cost
// almost nothing. A cell leaving a kind may split that kind's piece: when its neighbours of that
// kind are joined around it through the 8 cells about it, they stay one piece (any path through
// the cell can go round it there); otherwise the kind's structure is rebuilt from a labelling
// before its next query. So every answer is that of a fresh labelling of the grid as it is.
// Cost: O(cells) per rebuild, nearly O(1) per change and query otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "map/grid_map.h"

namespace contournav {

class PieceTracker {
 public:
  explicit PieceTracker(const GridMap& map);

  // Whether the two cells, both of kind `free`, lie in one piece.
  bool SamePiece(const GridMap& map, bool free, int x0, int y0, int x1, int y1);
  // Whether wall cell (x, y) lies in the piece of the outer ring's cell (0, 0).
  bool JoinedToRing(const GridMap& map, int x, int y);
  // Whether making free cell (x, y) a wall would split its piece of free cells.
  bool WallingSplits(const GridMap& map, int x, int y);

  // Call after cell (x, y) of the map changed kind (free to wall or wall to free).
  void Changed(const GridMap& map, int x, int y);

 private:
  struct Kind {
    std::vector<int32_t> Parent;   // union-find over elements
    std::vector<int32_t> Element;  // [cell index] the cell's current element
    bool Stale = false;            // rebuild before the next query
  };

  std::size_t Index(int x, int y) const;
  Kind& Of(bool free) { return free ? free_ : walls_; }
  void Rebuild(const GridMap& map, bool free);
  void Fresh(const GridMap& map, bool free, int x, int y);
  static int32_t Find(Kind& k, int32_t e);
  static void Join(Kind& k, int32_t a, int32_t b);
  int32_t PieceOf(const GridMap& map, bool free, int x, int y);

  int32_t height_;
  Kind free_;
  Kind walls_;
};

// Whether the neighbours of kind `free` of cell (x, y) (the cell itself not counted) are joined
// to each other through the 8 cells around it; true with fewer than two such neighbours.
bool NeighboursJoinedAround(const GridMap& map, bool free, int x, int y);

}  // namespace contournav
