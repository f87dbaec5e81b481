// The map of a scenario run: a benchmark map (Moving AI text) loaded into a GridMap, checked and
// pre-calculated, with where the scenario's cells lie on the grid.
//
// The map is imported at its own size (full_size_import.h): a grid one cell larger on each side,
// scenario cell (x, y) at grid cell (x + 1, y + 1), up to kMaxFullSizeSide cells a side. The
// importer's repair (map_repair.h) makes the free area one piece without wall islands: what it
// changed is kept in Import.Repair, so a report can say which problems it may have touched.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "import/map_import.h"
#include "map/grid_map.h"

namespace contournav::eval {

struct ScenarioMap {
  std::unique_ptr<GridMap> Map;  // checked and pre-calculated; its target is not meaningful
  // [Units: cells] grid cell = scenario cell + (OffsetX, OffsetY)
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
  int32_t SourceWidth = 0;  // [Units: cells] the map's size as its file gives it
  int32_t SourceHeight = 0;
  ImportReport Import;  // what the import did, the repair's counts among it
};

// Loads the map file at `path`; nullopt with `error` saying why (beginning with the path) when it
// cannot be read, is no map, does not fit the grid or leaves no free cell.
std::optional<ScenarioMap> LoadScenarioMap(const std::string& path, std::string& error);

}  // namespace contournav::eval
