#include "map/grid_map.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>

namespace contournav {

void ResetMap(GridMap& map) {
  std::fill_n(map.CellStates.Data(), map.CellStates.Count(), uint8_t{csWall});
  ResetCells(map);
  map.TargetY = -1;
  map.TargetX = -1;
}

void ResetCells(GridMap& map) {
  // Fields 0..11 lead the record: one copy of twelve -1 per cell, the angles after them kept.
  static constexpr std::size_t kCoordinateBytes = offsetof(TCellSlices, WallNAngleW);
  static_assert(kCoordinateBytes == 12 * sizeof(int16_t));
  static constexpr std::array<int16_t, 12> kNone = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  TCellSlices* records = map.CellSlices.Data();
  const std::size_t count = map.CellSlices.Count();
  for (std::size_t i = 0; i < count; ++i) std::memcpy(&records[i], kNone.data(), kCoordinateBytes);
}

void ClearMarks(GridMap& map) {
  // The count is read once: a byte store could alias the grid's own fields.
  uint8_t* states = map.CellStates.Data();
  const std::size_t count = map.CellStates.Count();
  for (std::size_t i = 0; i < count; ++i) states[i] = static_cast<uint8_t>(states[i] & 1u);
}

CellBox StampBrush(GridMap& map, int32_t x, int32_t y, int32_t size, bool space) {
  assert(size >= 1);
  // 64-bit so that no centre, however far off the grid, can overflow.
  const auto clampInner = [](int64_t v, int32_t side) {
    return static_cast<int>(std::clamp<int64_t>(v, 1, side - 2));
  };
  const int64_t x0 = int64_t{x} - size / 2;
  const int64_t y0 = int64_t{y} - size / 2;
  const int cx0 = clampInner(x0, map.Width());
  const int cx1 = clampInner(x0 + size - 1, map.Width());
  const int cy0 = clampInner(y0, map.Height());
  const int cy1 = clampInner(y0 + size - 1, map.Height());
  const uint8_t value = space ? csSpace : csWall;
  CellBox changed;
  for (int cx = cx0; cx <= cx1; ++cx) {
    for (int cy = cy0; cy <= cy1; ++cy) {
      uint8_t& state = map.CellStates[cx][cy];
      if (state == value) continue;
      state = value;
      changed = changed | CellBox{cx, cy, cx, cy};
    }
  }
  return changed;
}

}  // namespace contournav
