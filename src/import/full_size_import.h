// Importing a map of the standard grid benchmark sets at its own size, for the evaluator: no
// resampling, every source cell one cell of a grid one cell larger on each side, so that the
// grid's outer ring is wall and source cell (x, y) is grid cell (x + 1, y + 1). The cells are
// repaired as the 68 x 68 import repairs them (map_repair.h: crosswise blocks, the largest free
// piece kept, wall islands filled), checked with the connectivity check on a copy, and
// pre-calculated; no target is set. Nothing is refused for keeping little: the report says what
// the repair changed. Cost: O(source cells) plus the repair.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "import/map_import.h"
#include "map/grid_map.h"

namespace contournav {

// The largest source side imported at full size: the grid adds the ring.
inline constexpr int32_t kMaxFullSizeSide = kMaxGridSide - 2;  // [Units: source cells] 1024

struct FullSizeImport {
  // Error (BadText, NotOpened, DoesNotFit when a side passes kMaxFullSizeSide, NothingPassable,
  // CheckFailed) and the report: the whole source as the window, scale 1, Left = Top = 1, the
  // source's size, its passable cells as SampledFree, the repair's counts and the free cells kept.
  ImportResult Result;
  std::unique_ptr<GridMap> Map;  // the repaired, pre-calculated grid; empty on an error
};

FullSizeImport ImportMovingAiFullSize(std::string_view text);

// The same for a file, read as ImportMovingAiFile reads it.
FullSizeImport ImportMovingAiFileFullSize(const std::filesystem::path& path);

}  // namespace contournav
