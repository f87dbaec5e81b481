// The cells a brush is stamped at along one step of a drag.
//
// Between two pointer positions of a stroke the brush is stamped at every pixel of the digital
// line joining them, so a quick drag paints a line, not dots. The line runs from the earlier
// position (left out: it was stamped already) to the later one (included): along its longer axis
// one pixel per step, along the other the offset i * d / n rounded half up (d and n the line's
// extents, i the step). A line of no length is the later position alone.
//
// Pixels of one cell stamp alike, and a brush centred beyond the map paints the same inner cells
// as one centred a few cells beyond it (StampBrush clamps into 1..66): so the walk visits cells,
// each clamped into kLowCell..kHighCell, where the brushes of all sizes stamp as they would at the
// unclamped cell. Along a straight line both clamped coordinates are monotone, so the line visits
// each clamped cell in one run, at most about 2 * 78 runs however far apart the positions are; the
// end of each run is found by bisection over the line's steps. Cost: O(runs * log(length)).
#pragma once

#include <cstdint>

#include "map/grid_map.h"

namespace contournav {

class StrokeLine {
 public:
  // The farthest reach of a brush beyond its centre cell, in cells: half the largest brush.
  static constexpr int kMaxBrushReach = 11 / 2;
  // [Limit: cells] A centre at or beyond these stamps as at them, for brushes of 1..11 cells.
  static constexpr int32_t kLowCell = 1 - kMaxBrushReach;
  static constexpr int32_t kHighCell = MapSize - 2 + kMaxBrushReach;

  // The line from client pixel (fromX, fromY) to (toX, toY) [Units: px, any int].
  StrokeLine(int fromX, int fromY, int toX, int toY);

  // The next clamped cell of the line, each once, in order along it; false when none is left.
  bool Next(int32_t& cellX, int32_t& cellY);

 private:
  struct Cell {
    int32_t X;
    int32_t Y;
    friend bool operator==(const Cell&, const Cell&) = default;
  };
  // The clamped cell of the line's pixel at step `i` [Limit: 0..steps_].
  Cell CellAt(uint64_t i) const;

  int64_t fromX_;
  int64_t fromY_;
  uint64_t dx_;  // [Units: px] extents, each at most 2^32 - 1
  uint64_t dy_;
  int64_t signX_;
  int64_t signY_;
  uint64_t steps_;  // the longer extent
  uint64_t next_;   // the step of the next run's first pixel; past steps_ when done
};

}  // namespace contournav
