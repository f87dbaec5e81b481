// Making a painted or imported grid acceptable to the connectivity check while changing as few
// cells as possible.
//
// The check (precalc/connectivity.h) wants one 4-connected free area, every wall 4-connected to
// the outer ring and no 2 x 2 block with two free and two wall cells crosswise. The repair works
// in three stages:
//   1. Crosswise blocks. Where the two free cells belong to different free pieces, one of the two
//      wall cells becomes free, joining the pieces (a diagonal corridor becomes a staircase). Where
//      they belong to one piece, one of the free cells becomes wall, joining the two walls (a
//      diagonal wall line becomes a staircase); the cell is chosen so that the free area stays
//      connected if either choice allows it. Repeated over the grid until no such block is left,
//      at most kMaxCrosswiseRounds times.
//   2. Only the largest free piece is kept (the first in x-major order among equals); the others
//      become wall.
//   3. Wall pieces that do not reach the outer ring (islands) become free.
// After stage 2 the free area is one piece; filling islands keeps it one piece and leaves every
// wall joined to the ring. A free area that is one 4-connected piece with every wall 4-connected
// to the ring has no crosswise block (a 4-path of free cells closed by the block's diagonal would
// enclose one of its walls), so the result always passes the check. The pieces are tracked from
// change to change (piece_tracker.h), so a sweep costs O(cells) plus a labelling only where a
// change may have split a piece; the stages 2 and 3 label once each.
#pragma once

#include <cstdint>

#include "map/grid_map.h"

namespace contournav {

inline constexpr int kMaxCrosswiseRounds = 64;

struct RepairCounts {
  int32_t CrosswiseToFree = 0;  // wall cells freed to join free pieces across a crosswise block
  int32_t CrosswiseToWall = 0;  // free cells walled to join walls across a crosswise block
  int32_t CutOff = 0;           // free cells outside the largest free piece, now wall
  int32_t Filled = 0;           // island wall cells, now free

  bool operator==(const RepairCounts&) const = default;
};

// Changes the map's cells as described above. The map holds only csWall and csSpace cells (no
// marks) and its outer ring is wall; the ring stays wall. With no free cell the map is unchanged.
RepairCounts MakeSimplyConnected(GridMap& map);

// The cells of the map that are not csWall.
int32_t CountFreeCells(const GridMap& map);

}  // namespace contournav
