// The writes of one contour on a grid whose records outgrow the caches, made in the records' own
// order: the axis rays and the corner fans cast one by one leave the records that CastAxisSlice
// and CastCornerSlice called in walk order leave, and every record is written once.
//
// On such a grid a write in walk order misses the caches at nearly every step (an east or west
// step jumps a whole column of records). So the walk only lists what it would write: the first
// cell of each axis ray (a ray fills the free run it starts, up to the wall that ends it; a ray
// going west is listed at the west end of its run, where the pass along the rows meets it first)
// and each cell a fan offers its corner to. The list is sorted by column, stably, so that the
// offers to one cell keep their walk order (the first offer to an empty slot takes it, a later one
// only a cell nearer to its fan's first cell than the stored corner). Then each column in turn: its
// entries resolved on a column of scratch that stays in the cache, the rays of the column carried
// along it, the rays along the rows carried from column to column, and each record written once,
// its coordinate fields (0..11) all set, -1 where nothing reached them, and its angle fields set
// where a ray or corner reached it, left as they were elsewhere (as ResetCells followed by the
// casts leaves them). Cost: O(cells) for the column pass and for finding the west ends, plus O(1)
// per ray and per offer; 10 bytes a listed entry and 8 a sorted one. A ColumnWrites keeps its
// buffers from one contour to the next.
#pragma once

#include <cstdint>
#include <vector>

#include "map/grid_map.h"
#include "precalc/corner_fans.h"

namespace contournav {

class ColumnWrites {
 public:
  // Forgets what was listed and takes the grid's size.
  void Begin(const GridMap& map);

  // The axis ray CastAxisSlice(map, x, y, wallX, wallY, angle1, angle2, kind) would cast. Nothing
  // when (x, y) is not free. [Limit: kind 0..3]
  void AxisRay(const GridMap& map, int32_t x, int32_t y, int32_t wallX, int32_t wallY,
               int32_t angle1, int32_t angle2, int32_t kind);

  // The offers of every fan whose kind's bit (1 << (kind - 4)) is set in `kinds`, in their order,
  // as CastCornerSlice casts them. Each fan's wall cell must lie one step behind its first cell,
  // as the contour walk gives it.
  void CornerFans(const GridMap& map, const std::vector<CornerFan>& fans, uint8_t kinds);

  // Writes every record of the map from what was listed (see above).
  void Write(GridMap& map);

 private:
  // One listed write: the cell's y and the kind (bits 0..10 and 11..13), then for a ray its wall
  // coordinate and its two angles, for an offer its fan's first cell and the corner's angle.
  struct Entry {
    uint16_t YKind;
    uint16_t P1, P2, P3;
  };
  // Rays as the words of the record they write (the record is six 64-bit words, fields 0..3,
  // 4..7, 8..11, 12..15, 16..19, 20..23): their wall coordinates complemented at their places in
  // word 0 (so that no ray ORs in nothing and the complement gives -1), their angle fields at
  // their places in their angle word, and the mask of those places. All 0 where no ray reaches.
  struct RayWords {
    uint64_t Walls = 0, Angles = 0, Mask = 0;
  };
  // The corner slots of a cell the same way: the corner cells complemented in words 1 and 2, the
  // angles in word 5 and their mask.
  struct SlotWords {
    uint64_t Corners[2] = {0, 0};
    uint64_t Angles = 0, Mask = 0;
  };

  void List(int32_t x, Entry e);
  template <int32_t Dx, int32_t Dy>
  void Offers(const GridMap& map, const CornerFan& fan);
  void SortByColumn();
  void Resolve(int32_t x);
  void Offer(int32_t x, const Entry& e);
  static RayWords Carry(const RayWords& carried, const RayWords& started, bool free);
  void WriteColumn(GridMap& map, int32_t x);
  void Clear(int32_t x);

  int32_t width_ = 0, height_ = 0;       // [Units: cells]
  std::vector<uint16_t> keys_;           // the column of each listed entry, in walk order
  std::vector<Entry> listed_;            // in walk order
  std::vector<uint32_t> starts_;         // [x] first sorted entry of column x; [width_] the end
  std::vector<Entry> sorted_;            // by column, walk order within a column
  std::vector<RayWords> rows_;           // [y] the rays going east and west carried along row y
  std::vector<RayWords> south_, north_;  // [y] the rays that start in the column
  std::vector<RayWords> up_;             // [y] the rays going north carried up the column
  std::vector<SlotWords> slots_;         // [y] the corner slots of the column
};

}  // namespace contournav
