// All axis rays of one contour at once, with the records CastAxisSlice leaves when it is called for
// every boundary edge; for grids whose records outgrow the caches, where an east or west ray
// would step a whole column of records at every cell.
//
// An axis ray starts at the free cell beside its edge, whose neighbour behind it (the walker's
// cell) is not free, so it starts at the first cell of a free run in its direction and writes the
// same three fields into every cell of that run, up to the wall that ends it. So the rays of a
// contour are: the first cell of each ray written as CastAxisSlice writes it (Start), then those
// three fields copied along the run (Spread), in two passes over the records in their own order,
// each cell written once per kind. A run whose first cell starts no ray is left as it is, as no
// ray reaches it. Cost: O(cells) for Spread plus O(1) per edge; one byte of scratch per cell.
#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

#include "map/grid_map.h"

namespace contournav {

class AxisSweep {
 public:
  explicit AxisSweep(const GridMap& map);

  // What CastAxisSlice(map, x, y, wallX, wallY, angle1, angle2, kind) writes into its first cell
  // (x, y), remembered as the start of a ray of `kind` (0..3). Nothing when (x, y) is not free.
  void Start(GridMap& map, int32_t x, int32_t y, int32_t wallX, int32_t wallY, int32_t angle1,
             int32_t angle2, int32_t kind);

  // Copies the fields of every started ray from its first cell along its free run. With
  // `emptySlots` it also empties every slot no ray writes (the coordinate fields -1, as ResetCells
  // does), so that the records need no reset before the rays start: Start writes only the
  // started fields.
  void Spread(GridMap& map, bool emptySlots) const;

 private:
  std::size_t Index(int32_t x, int32_t y) const {
    return static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) +
           static_cast<std::size_t>(y);
  }

  int32_t width_, height_;       // [Units: cells]
  std::vector<uint8_t> starts_;  // [x * height + y] bit k set: a ray of kind k starts here
};

inline void AxisSweep::Start(GridMap& map, int32_t x, int32_t y, int32_t wallX, int32_t wallY,
                             int32_t angle1, int32_t angle2, int32_t kind) {
  assert(kind >= 0 && kind < 4);
  if (!IsFree(map, x, y) || kind < 0 || kind >= 4) return;
  const auto a1 = static_cast<uint16_t>(angle1);
  const auto a2 = static_cast<uint16_t>(angle2);
  TCellSlices& c = map.CellSlices[x][y];
  switch (kind) {
    case 0:  // north: the wall lies south
      c.WallS = static_cast<int16_t>(wallY), c.WallSAngleE = a1, c.WallSAngleW = a2;
      break;
    case 1:  // east: the wall lies west
      c.WallW = static_cast<int16_t>(wallX), c.WallWAngleS = a1, c.WallWAngleN = a2;
      break;
    case 2:  // south: the wall lies north
      c.WallN = static_cast<int16_t>(wallY), c.WallNAngleW = a1, c.WallNAngleE = a2;
      break;
    default:  // west: the wall lies east
      c.WallE = static_cast<int16_t>(wallX), c.WallEAngleN = a1, c.WallEAngleS = a2;
      break;
  }
  starts_[Index(x, y)] |= static_cast<uint8_t>(1u << kind);
}

}  // namespace contournav
