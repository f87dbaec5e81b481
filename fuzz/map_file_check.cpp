#include "fuzz/map_file_check.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "canvas/map_render.h"
#include "canvas/raster_canvas.h"
#include "fuzz/invariants.h"
#include "fuzz/session_check.h"
#include "map/grid_map.h"
#include "map/map_file.h"
#include "precalc/precalc.h"
#include "support/map_kinds.h"

namespace contournav::fuzz {
namespace {

// The state a load replaces: a traced comb with a target, so that every part of it differs from
// a fresh map and a partial load would show.
const GridMap& StateBeforeLoad() {
  static const std::unique_ptr<GridMap> state = [] {
    auto map = std::make_unique<GridMap>(testing::Comb(5, 3));
    Precalculate(*map);
    map->TargetX = 123;
    map->TargetY = 456;
    return map;
  }();
  return *state;
}

int32_t GetI32(const uint8_t* p) {
  return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                              uint32_t{p[3]} << 24);
}

// What the loader must answer, worked out from the image alone.
LoadResult ExpectedResult(std::span<const uint8_t> data) {
  if (data.size() != kMapFileSize) return LoadResult::WrongSize;
  const uint8_t* cells = data.data() + kMapImageOffset;
  for (int i = 0; i < MapSize * MapSize; ++i) {
    if (cells[i] > csSpaceMark) return LoadResult::BadCellState;
  }
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      const bool ring = x == 0 || y == 0 || x == MapSize - 1 || y == MapSize - 1;
      if (ring && cells[x * MapSize + y] != csWall) return LoadResult::OpenRing;
    }
  }
  const int32_t tx = GetI32(data.data());
  const int32_t ty = GetI32(data.data() + 4);
  if (tx != -1 && (tx < 0 || tx >= kMapPx || ty < 0 || ty >= kMapPx)) return LoadResult::BadTarget;
  return LoadResult::Loaded;
}

}  // namespace

std::string CheckMapImage(std::span<const uint8_t> data) {
  static RasterCanvas canvas(800, 590);
  auto before = std::make_unique<GridMap>(StateBeforeLoad());
  // Whether a paint is still due to clear marks depends on what the window did last.
  before->MarksPending = !data.empty() && (data.back() & 1) != 0;
  auto map = std::make_unique<GridMap>(*before);

  const LoadResult result = DecodeMapImage(data, *map);
  const LoadResult expected = ExpectedResult(data);
  if (result != expected) {
    return "loader answered " + std::to_string(static_cast<int>(result)) + ", expected " +
           std::to_string(static_cast<int>(expected));
  }
  if (result != LoadResult::Loaded) {
    if (!SameState(*before, *map)) return "a refused image changed the state";
    return {};
  }
  const std::vector<uint8_t> saved = EncodeMapImage(*map);
  if (saved.size() != data.size() || !std::equal(saved.begin(), saved.end(), data.begin())) {
    return "an accepted image does not save back byte for byte";
  }
  if (map->ContourLength != before->ContourLength || map->MarksPending != before->MarksPending) {
    return "a load changed ContourLength or MarksPending";
  }
  // The window repaints after a load; the user may then switch to move mode.
  DrawMap(*map, canvas, MapOrigin, MapOrigin);
  bool entered = false;
  return SwitchToMoveMode(*map, canvas, entered);
}

}  // namespace contournav::fuzz
