// The map file: the target, the Map image and the Cells image, little-endian, no header.
//
// Layout (226584 bytes): TargetX int32 at 0, TargetY int32 at 4, Map at 8 (cell (x, y) at
// 8 + 68x + y), Cells at 4632 (record (x, y) at 4632 + 3264x + 48y, field k of a record at 2k).
// The image is written and read field by field, so the file is the same on any host.
//
// Saving writes a temporary file beside the destination and renames it over it, so a failed save
// leaves the earlier file as it was; a failure to open, read, create or write says why
// (FileProblem). Loading checks the whole image before it touches the state, so a refused file
// leaves the state exactly as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "map/grid_map.h"

namespace contournav {

inline constexpr const char* kMapFileName = "wendmap.dat";
// [Units: bytes] The two target coordinates, then one byte per cell, then one record per cell.
inline constexpr std::size_t kMapImageOffset = 2 * sizeof(int32_t);
inline constexpr std::size_t kCellCount = std::size_t{MapSize} * MapSize;
inline constexpr std::size_t kCellsImageOffset = kMapImageOffset + kCellCount;
inline constexpr std::size_t kCellRecordSize = sizeof(TCellSlices);
inline constexpr std::size_t kMapFileSize = kCellsImageOffset + kCellCount * kCellRecordSize;
static_assert(kCellsImageOffset == 4632 && kMapFileSize == 226584,
              "the map file layout is fixed: files written by any build must load in any other");

enum class SaveResult {
  Saved,      // every byte written and the file in place
  NotOpened,  // refused (see FileProblem) or not created; nothing changed on disk
  Failed,     // writing, flushing or replacing failed; the earlier file is untouched
};

enum class LoadResult {
  Loaded,        // map, records and target replaced
  NotOpened,     // the file could not be opened or read (see FileProblem); state untouched
  WrongSize,     // not exactly kMapFileSize bytes; state untouched
  BadCellState,  // a map byte outside 0..3; state untouched
  OpenRing,      // a cell of the outer ring is not csWall; state untouched
  BadTarget,     // a target that is neither -1 nor a map pixel; state untouched
};

// Why a map file could not be opened, read, created or written, from the system's answer.
enum class FileProblem {
  None,
  Missing,        // no file of that name (its folder exists)
  MissingFolder,  // a folder on the path does not exist, or is a file
  IsFolder,       // the name is a folder's, or ends in a slash
  NotRegular,     // a device, pipe or socket, not an ordinary file
  NotAllowed,     // no permission, or a read-only file system
  NoSpace,        // the disk, the quota or the file size limit is full
  Other,          // any other failure of the system
};

// What a save did, and why it failed when it did.
struct SaveOutcome {
  SaveResult Result = SaveResult::Saved;
  FileProblem Problem = FileProblem::None;  // None exactly when Result is Saved

  bool operator==(const SaveOutcome&) const = default;
  bool operator==(SaveResult result) const { return Result == result; }
};

// What a load did: Problem says why when Result is NotOpened, and is None otherwise.
struct LoadOutcome {
  LoadResult Result = LoadResult::Loaded;
  FileProblem Problem = FileProblem::None;

  bool operator==(const LoadOutcome&) const = default;
  bool operator==(LoadResult result) const { return Result == result; }
};

// The file image of the map's target, Map and Cells. Always kMapFileSize bytes.
std::vector<uint8_t> EncodeMapImage(const GridMap& map);
// The same into a buffer the caller keeps: no allocation.
void EncodeMapImage(const GridMap& map, std::span<uint8_t, kMapFileSize> out);

// Checks an image and, only if it is valid, copies target, Map and Cells into the map.
// ContourLength and MarksPending are not part of the image and stay as they are.
LoadResult DecodeMapImage(std::span<const uint8_t> image, GridMap& map);

// What DecodeMapImage would answer for the image of `map`: Loaded when its cell states, outer
// ring and target are those a map file may hold. Checks a map made in memory (an import) as a
// file is checked, without encoding it.
LoadResult CheckMapState(const GridMap& map);

// Writes the image of the map to `path`. A symbolic link is followed to the file it names (up to
// 40 links), and that file is replaced: a new file written beside it under a unique temporary name,
// given the old file's permission bits (or 0666 less the umask for a new file), flushed to disk,
// then renamed over it. On any failure the temporary file is removed and the old file is as it
// was. An existing file that is not writable, or is no ordinary file, is refused.
SaveOutcome SaveMapFile(const GridMap& map, const std::filesystem::path& path);
// The same, encoding into `bytes`, a buffer the caller keeps between files: once it has held
// one image, a save allocates nothing for it.
SaveOutcome SaveMapFile(const GridMap& map, const std::filesystem::path& path,
                        std::vector<uint8_t>& bytes);

// Reads `path` and decodes it into the map (see DecodeMapImage). Only an ordinary file is read.
LoadOutcome LoadMapFile(GridMap& map, const std::filesystem::path& path);
// The same, reading into `bytes`, a buffer the caller keeps between files.
LoadOutcome LoadMapFile(GridMap& map, const std::filesystem::path& path,
                        std::vector<uint8_t>& bytes);

// What LoadMapFile would answer for `path`, without touching any map.
LoadOutcome InspectMapFile(const std::filesystem::path& path);

// True when InspectMapFile found something that exists but cannot be loaded as a map: an ordinary
// file of the wrong size or content, or one that may not be read. Replacing it would lose what it
// holds. A missing file, a folder or a map is not foreign.
bool IsForeignFile(const LoadOutcome& inspected);

}  // namespace contournav
