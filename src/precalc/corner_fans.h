// All corner fans of one pre-calculation at once: the records that casting them one by one in walk
// order with CastCornerSlice leaves, at a cost that grows with the cells and the cells that change
// hands rather than with the fans times the cells each fan covers.
//
// The idea, per fan direction, in the fan's own frame (both offsets counted in its direction, so
// that every fan opens towards growing u and v; distances are the same as on the grid):
//  1. A cell's first owner is the first fan in walk order that covers it, since an empty slot
//     takes any offer. Coverage passes from a cell to its neighbours (a fan on the cell's own
//     diagonal to the next diagonal cell, one below its diagonal to the cell beyond it along the
//     row, one above it along the column), so one sweep carries the least fan index of each part.
//  2. A later fan f with first cell (a, b) takes a covered cell C = (u, v) from its owner, whose
//     wall cell is (wu, wv), exactly when C lies nearer to (a, b) than that wall cell does:
//     (u - a) + (v - b) < |wu - a| + |wv - b|. Writing out the absolute values, that is
//     K1 < 2(a + b) or K2 < 2a or K3 < 2b with the cell's keys K1 = u + v + wu + wv,
//     K2 = u + v + wu - wv, K3 = u + v - wu + wv, which depend on the cell and its owner only.
//     Tiles of 8 x 8 cells keep the exact least of each key, so a fan looks only into tiles where
//     a cell lies under its thresholds, and there takes a tile row of 8 cells at a time as one
//     vector (the thresholds, the coverage from the free runs, the new keys).
//  The final owner is the result of these changes in walk order and is no minimum over the
//  covering fans: which fan keeps a cell can hang on a fan between them (a fan that takes the cell
//  from the first one and loses it to the last one, which would not have taken it from the
//  first). So the changes themselves are made, only where a cell changes hands.
// Cost: O(cells) per direction for the runs, the sweep and the write, plus per fan its diagonal
// and the tiles of its covered box, plus a tile row per row of a tile in which it takes a cell.
// Where the fans offer few cells that is more than casting them: a direction whose diagonals are
// short is cast one by one on the records, and one that offers at most four times its cells is
// cast one by one on the frame's compact arrays.
#pragma once

#include <cstdint>
#include <vector>

#include "map/grid_map.h"

namespace contournav {

// One convex wall corner as the contour walk meets it: the arguments of CastCornerSlice.
struct CornerFan {
  int32_t X, Y;          // first diagonal cell, diagonally beyond the corner vertex
  int32_t WallX, WallY;  // the wall cell that owns the vertex, (X, Y) minus the fan's direction
  int32_t Angle;         // the vertex's contour angle, 0..65535
  int32_t Kind;          // 4..7, as CastCornerSlice takes it
};

// Writes the corner slots and their angles exactly as CastCornerSlice called for every fan of
// `fans` in their order would. The slots must be empty (as ResetCells leaves them); slots no fan
// reaches keep their angle fields. Fans of an unknown kind are ignored, and so are those of a kind
// whose bit (1 << (kind - 4)) is set in `skip`.
void CastCornerFans(GridMap& map, const std::vector<CornerFan>& fans, uint8_t skip = 0);

// The kinds (bit kind - 4) whose fans CastCornerFans casts one by one, because they offer few
// cells; none when it casts all of them one by one for want of the fans' usual shape.
uint8_t KindsCastOneByOne(const GridMap& map, const std::vector<CornerFan>& fans);

}  // namespace contournav
