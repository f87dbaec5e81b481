#include "fuzz/map_file_check.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "canvas/map_render.h"
#include "canvas/raster_canvas.h"
#include "fuzz/invariants.h"
#include "fuzz/session_check.h"
#include "fuzz/session_input.h"
#include "map/grid_map.h"
#include "map/map_file.h"
#include "maps/map_kinds.h"
#include "precalc/precalc.h"
#include "session/client_area.h"

namespace contournav::fuzz {
namespace {

// The map the loader writes into: StateBeforeLoad() between runs. Kept for the whole process, so
// that a run copies 226 KB only when a load changed it.
GridMap& LoadTarget() {
  static const std::unique_ptr<GridMap> map = std::make_unique<GridMap>(StateBeforeLoad());
  return *map;
}

// Every part of the state but MarksPending is that of StateBeforeLoad().
bool UnchangedButMarksPending(const GridMap& map) {
  const GridMap& before = StateBeforeLoad();
  return map.CellStates == before.CellStates && map.CellSlices == before.CellSlices &&
         map.TargetX == before.TargetX && map.TargetY == before.TargetY &&
         map.ContourLength == before.ContourLength;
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

// An accepted map as the window goes on with it: the repaint after the load (which draws whatever
// records the file held, marks included), then checking "Ходим": the pre-calculation and its
// checks, and on a refusal with marks their paint and their clearing.
std::string CheckLoadedMap(GridMap& map) {
  static RasterCanvas canvas(EditingSession::kClientWidth, EditingSession::kClientHeight);
  DrawMap(map, canvas, MapOrigin, MapOrigin);
  const CellStateCopy before(map);
  const Connectivity check = Precalculate(map);
  if (check == Connectivity::NotSimplyConnected) DrawMap(map, canvas, MapOrigin, MapOrigin);
  ClearPendingMarks(map);
  return CheckPrecalculation(before, map, check);
}

// Whether an accepted image with the same target and cell states (its first kCellsImageOffset
// bytes) went through CheckLoadedMap before in this process. The pre-calculation reads nothing
// else and overwrites the records, and the drawing puts every cell, line and the cross at places
// those bytes fix (the records only choose which boundary lines are drawn and their colours), so
// a second run finds nothing the first did not. Most mutations of a 226584-byte image change
// records only; those skip the milliseconds of pre-calculation and drawing.
bool CheckedBefore(std::span<const uint8_t> image) {
  constexpr std::size_t kMaxRemembered = 1 << 16;
  static std::unordered_set<std::size_t> checked;
  if (checked.size() >= kMaxRemembered) checked.clear();
  const std::string_view head(reinterpret_cast<const char*>(image.data()), kCellsImageOffset);
  return !checked.insert(std::hash<std::string_view>{}(head)).second;
}

// The file `input` stands for (see map_file_check.h), built in a buffer kept for the process.
std::span<const uint8_t> FileOf(std::span<const uint8_t> input) {
  if (input.empty()) return input;
  if (input[0] == kRawFile) return input.subspan(1);
  static std::vector<uint8_t> file(kMapFileSize);
  const std::vector<uint8_t>& base = BaseFile(input[0]);
  const std::size_t overlay = std::min(input.size() - 1, file.size());
  std::memcpy(file.data(), input.data() + 1, overlay);
  std::memcpy(file.data() + overlay, base.data() + overlay, file.size() - overlay);
  return file;
}

}  // namespace

const GridMap& StateBeforeLoad() {
  static const std::unique_ptr<GridMap> state = [] {
    auto map = std::make_unique<GridMap>(maps::Comb(5, 3));
    Precalculate(*map);
    map->TargetX = 123;
    map->TargetY = 456;
    return map;
  }();
  return *state;
}

const std::vector<uint8_t>& BaseFile(uint8_t k) {
  static const std::vector<std::vector<uint8_t>> files = [] {
    std::vector<std::vector<uint8_t>> images;
    for (int i = 0; i < kExampleMaps; ++i) {
      auto map = std::make_unique<GridMap>(ExampleMap(i));
      Precalculate(*map);
      ClearPendingMarks(*map);
      images.push_back(EncodeMapImage(*map));
    }
    return images;
  }();
  assert(k > 0);
  return files[static_cast<std::size_t>(k - 1) % files.size()];
}

std::string CheckMapImage(std::span<const uint8_t> input) {
  const std::span<const uint8_t> data = FileOf(input);
  GridMap& map = LoadTarget();
  // Whether a paint is still due to clear marks depends on what the window did last.
  const bool pending = !data.empty() && (data.back() & 1) != 0;
  map.MarksPending = pending;

  const LoadResult result = DecodeMapImage(data, map);
  const LoadResult expected = ExpectedResult(data);
  std::string failure;
  if (result != expected) {
    failure = "loader answered " + std::to_string(static_cast<int>(result)) + ", expected " +
              std::to_string(static_cast<int>(expected));
  } else if (result != LoadResult::Loaded) {
    if (!UnchangedButMarksPending(map) || map.MarksPending != pending) {
      failure = "a refused image changed the state";
    }
  } else if (map.ContourLength != StateBeforeLoad().ContourLength || map.MarksPending != pending) {
    failure = "a load changed ContourLength or MarksPending";
  } else {
    // Kept for the process: a new 226 KB buffer per input cost more than the encoding.
    static std::vector<uint8_t> saved(kMapFileSize);
    EncodeMapImage(map, std::span<uint8_t, kMapFileSize>(saved.data(), kMapFileSize));
    // One memcmp: a comparison loop here would pay a coverage callback per byte.
    if (std::memcmp(saved.data(), data.data(), data.size()) != 0) {
      failure = "an accepted image does not save back byte for byte";
    } else if (!CheckedBefore(data)) {
      failure = CheckLoadedMap(map);
    }
  }
  if (result == LoadResult::Loaded) map = StateBeforeLoad();
  return failure;
}

}  // namespace contournav::fuzz
