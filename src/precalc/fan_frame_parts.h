// The parts of the corner fans' frames that every direction shares: the sizes of the key tiles
// and of their blocks, the bounds of the 16-bit keys, a fan in frame coordinates, and the per-cell
// arrays that the directions use in turn.
#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include "precalc/corner_fans.h"
#include "precalc/key_lanes.h"

namespace contournav::fan_frames {

constexpr int32_t kTile = kLanes;  // [Units: cells] side of a key tile, one vector a row
constexpr int32_t kSuper = 8;      // [Units: tiles] side of a block of tiles
// Above this many tiles the fans also skip blocks of tiles (16 x 16 tiles: 128 x 128 cells).
constexpr int32_t kBlocksFrom = 16 * 16;
constexpr int16_t kRecount = INT16_MIN;  // a block whose least keys must be counted again
constexpr int32_t kMaxSide = 1026;    // [Units: cells] the largest grid side the keys are made for
constexpr int32_t kNone = INT32_MAX;  // no fan
// Above this many offers per cell a direction's fans are resolved by their keys rather than cast.
constexpr int32_t kKeyedFrom = 4;
// Frame coordinates run -1..kMaxSide (a wall may lie one cell outside the frame), so the keys
// (u + v +- wallU +- wallV) and the thresholds (2 (a + b)) stay within 4 * kMaxSide + 2.
static_assert(4 * kMaxSide + 2 < INT16_MAX, "the keys and thresholds fit 16 bits");
constexpr int16_t kNoKey = INT16_MAX;  // the keys of a cell no fan covers

// A fan in the frame of its direction: first cell (A, B), wall cell (WallU, WallV), and how many
// diagonal cells from the first one on are free.
struct FrameFan {
  int32_t A, B;
  int32_t WallU, WallV;
  int32_t Diagonal;
  int32_t EndU, EndV;  // the covered box is A..EndU x B..EndV, inclusive
  const CornerFan* Source;
};

// The per-cell arrays of a direction's frame, which the directions use in turn, kept by each
// thread from one pre-calculation to the next: fresh ones would cost a page fault every few
// kilobytes on a large grid.
struct FrameArrays {
  std::vector<int32_t> Owner, Start;
  std::vector<int16_t> K1, K2, K3, BackU, BackV, WallU, WallV;
};

inline FrameArrays& ThreadFrameArrays() {
  thread_local FrameArrays arrays;
  return arrays;
}

}  // namespace contournav::fan_frames
