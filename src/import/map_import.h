// Importing a map of the standard grid benchmark sets (Moving AI text format, see map_text.h)
// into the 66 x 66 free interior of the program's grid, ready to walk routes on.
//
// The source, or a window of it, is resampled: down by K (a K x K block of source cells becomes
// one cell, free when at least the free fraction of its source cells inside the window are
// passable) or up by K (each source cell becomes K x K cells). By default the whole source is
// down-sampled by the smallest K that fits. The result is centred in the interior; the outer
// ring and whatever the source does not cover stay wall. The cells are then repaired until the
// connectivity check passes (map_repair.h), the result is verified with the check itself on a
// copy, and the pre-calculation runs as on entering move mode, so the map is what the window's
// Save writes in move mode. Cost: O(source cells) plus the repair.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "files/file_outcome.h"
#include "import/map_repair.h"
#include "import/map_text.h"
#include "map/grid_map.h"
#include "nav/route.h"

namespace contournav {

inline constexpr int32_t kInteriorSide = MapSize - 2;  // [Units: cells] 66

// An import that keeps fewer free cells than this, or less than kMinKeptPercent of the free cells
// right after resampling, lost the map (its free cells were isolated, or only a sliver is joined
// to the largest piece) and is refused unless ImportOptions::AllowSmall asks for it.
inline constexpr int32_t kMinKeptCells = 4;     // [Units: cells] not even a 2 x 2 room
inline constexpr int32_t kMinKeptPercent = 10;  // [Units: % of ImportReport::SampledFree]

struct SourceWindow {
  int32_t X = 0;  // [Units: source cells] left column, 0-based
  int32_t Y = 0;  // top row
  int32_t Width = 0;
  int32_t Height = 0;

  bool operator==(const SourceWindow&) const = default;
};

struct ImportOptions {
  std::optional<SourceWindow> Window;  // default: the whole source
  int32_t Scale = 0;                   // 0: the smallest down-sampling that fits; else K >= 1
  bool Upsample = false;               // scale means 1/K: a source cell becomes K x K cells
  double FreeFraction = 0.5;           // (0, 1]: share of passable cells that frees a block
  std::optional<RouteStart> Target;    // default: CentreTarget of the imported map
  bool AllowSmall = false;             // keep a result below kMinKeptCells / kMinKeptPercent
};

struct ImportReport {
  SourceWindow Window;            // the part of the source used
  int32_t Scale = 1;              // K as used
  bool Upsample = false;          // true: up by K, false: down by K
  int32_t Left = 0, Top = 0;      // [Units: cells] where the resampled area starts in the grid
  int32_t Width = 0, Height = 0;  // [Units: cells] resampled area
  int32_t SampledFree = 0;        // free cells right after resampling
  RepairCounts Repair;
  int32_t Kept = 0;  // free cells of the result

  bool operator==(const ImportReport&) const = default;
};

enum class ImportError {
  None,
  NotOpened,        // the file cannot be read, or is no ordinary file (see ImportResult::Problem)
  BadText,          // not a well-formed map in the text format
  WindowOutside,    // the window does not lie inside the source
  NothingPassable,  // no passable source cell in the window
  DoesNotFit,       // the resampled window is larger than the interior
  NothingFree,      // no cell free after resampling
  KeptTooLittle,    // the repaired map keeps almost nothing of the free area (see kMinKeptCells)
  BadTarget,        // the given target lies in a wall cell of the result
  CheckFailed,      // the repaired map fails the check (a fault of the repair)
};

// What a face needs, beside the error and the report, to say why an import was refused; each
// field holds a value only for the errors named with it.
struct ImportFault {
  MapTextResult Text;       // BadText: what the reader found, and where
  int32_t SourceWidth = 0;  // WindowOutside: [Units: source cells] the whole source's size
  int32_t SourceHeight = 0;
  int64_t NeededWidth = 0;   // DoesNotFit: [Units: cells] the resampled window's size, at least one
  int64_t NeededHeight = 0;  // side over kInteriorSide
  RouteStart Target{-1, -1};  // BadTarget: [Units: map px] the target asked for

  bool operator==(const ImportFault&) const = default;
};

// What an import did, as values: the faces word it (no text is made here).
struct ImportResult {
  ImportError Error = ImportError::None;
  ImportReport Report;  // filled as far as the import got: the window from WindowOutside on, the
                        // scale from DoesNotFit on, the counts from KeptTooLittle on
  FileProblem Problem = FileProblem::None;  // why the file was not read, for NotOpened
  ImportFault Fault;

  bool operator==(const ImportResult&) const = default;
};

// Imports the map text into `map`: cells, records, contour length and target. On an error the map
// is left as it was.
ImportResult ImportMovingAiMap(std::string_view text, const ImportOptions& options, GridMap& map);

// The same for a file: an ordinary file of at most kMaxMapTextBytes (files/file_reader.h), so a
// device, pipe or socket is refused before anything could block on it.
ImportResult ImportMovingAiFile(const std::filesystem::path& path, const ImportOptions& options,
                                GridMap& map);

// The size that the header of the map file at `path` gives, read as ImportMovingAiFile reads the
// file; nullopt when the file cannot be read or its header is not a map's.
std::optional<SourceSize> ReadMovingAiFileSize(const std::filesystem::path& path);

// The free map pixel nearest the middle of the map (the point between pixels 271 and 272 on both
// axes), the first in x-major order among equals; {-1, -1} when no cell is free.
RouteStart CentreTarget(const GridMap& map);

}  // namespace contournav
