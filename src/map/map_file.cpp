/*
 * Turns a map into a fixed-size byte image and back, and moves that image to and from disk. Saving
 * encodes target, cell states and records into one buffer for the file writer; loading reads a
 * buffer, checks it and only then overwrites the map. Images and maps in memory share the ring and
 * target tests, so both answer to the same rules. Inspection is a real load into a throwaway map,
 * whose outcome then tells whether the file is foreign.
 */
#include "map/map_file.h"

#include <cassert>
#include <cstring>
#include <memory>

#include "files/file_reader.h"
#include "files/file_writer.h"
#include "map/record_codec.h"

namespace contournav {
namespace {

// Writes v little-endian at the cursor and returns the cursor past it.
uint8_t* PutI32(uint8_t* p, int32_t v) {
  // Shifting the unsigned value gives the same bytes on any host: 300 becomes 2C 01 00 00, and -1
  // becomes four FF bytes.
  const auto u = static_cast<uint32_t>(v);
  p[0] = static_cast<uint8_t>(u);
  p[1] = static_cast<uint8_t>(u >> 8);
  p[2] = static_cast<uint8_t>(u >> 16);
  p[3] = static_cast<uint8_t>(u >> 24);
  return p + 4;
}

int32_t GetI32(const uint8_t* p) {
  // Each byte is widened to unsigned before its shift, so a top byte of 80 or more never shifts
  // into the sign bit of an int.
  const uint32_t u =
      uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
  return static_cast<int32_t>(u);
}

// Every cell of the outer ring of `cells` (MapSize x MapSize bytes, column by column) is csWall:
// the ring's 268 cells read, not every cell's place tested.
bool RingIsWall(const uint8_t* cells) {
  constexpr int kLast = MapSize - 1;
  for (int a = 0; a < MapSize; ++a) {
    // One pass covers the first and last columns, then the first and last rows: a = 5 reads
    // indices 5, 4561, 340 and 407. A csWallMark here fails too, since only csWall itself passes.
    if (cells[a] != csWall || cells[kLast * MapSize + a] != csWall ||
        cells[a * MapSize] != csWall || cells[a * MapSize + kLast] != csWall) {
      return false;
    }
  }
  return true;
}

// A target is either absent (TargetX -1; TargetY is then never read) or a map pixel.
bool ValidTarget(int32_t tx, int32_t ty) {
  // So (-1, 9999) passes, while (-2, 0) and (544, 0) do not.
  if (tx == -1) return true;
  return tx >= 0 && tx < kMapPx && ty >= 0 && ty < kMapPx;
}

}  // namespace

std::vector<uint8_t> EncodeMapImage(const GridMap& map) {
  std::vector<uint8_t> out(kMapFileSize);
  EncodeMapImage(map, std::span<uint8_t, kMapFileSize>(out.data(), kMapFileSize));
  return out;
}

void EncodeMapImage(const GridMap& map, std::span<uint8_t, kMapFileSize> out) {
  uint8_t* p = PutI32(out.data(), map.TargetX);
  p = PutI32(p, map.TargetY);
  assert(map.CellStates.Bytes() == kCellCount);       // the file holds the 68 x 68 grid
  std::memcpy(p, map.CellStates.Data(), kCellCount);  // Map is [x][y] bytes, the file's order
  p += kCellCount;
  EncodeRecords(map, p);
}

LoadResult DecodeMapImage(std::span<const uint8_t> image, GridMap& map) {
  assert(map.Width() == MapSize && map.Height() == MapSize);
  // Must come first: the reads below rely on the full length.
  if (image.size() != kMapFileSize) return LoadResult::WrongSize;
  const uint8_t* cells = image.data() + kMapImageOffset;
  for (std::size_t i = 0; i < kCellCount; ++i) {
    if (cells[i] > csSpaceMark) return LoadResult::BadCellState;
  }
  if (!RingIsWall(cells)) return LoadResult::OpenRing;
  const int32_t tx = GetI32(image.data());
  const int32_t ty = GetI32(image.data() + 4);
  if (!ValidTarget(tx, ty)) return LoadResult::BadTarget;

  // Every check is behind this point; a new one placed after it could leave a refused image half
  // loaded.
  map.TargetX = tx;
  map.TargetY = ty;
  std::memcpy(map.CellStates.Data(), cells, kCellCount);  // the file's order, [x][y]
  DecodeRecords(image.data() + kCellsImageOffset, map);
  return LoadResult::Loaded;
}

LoadResult CheckMapState(const GridMap& map) {
  assert(map.Width() == MapSize && map.Height() == MapSize);
  // The tests run in DecodeMapImage's order, so a map with several faults gets the same answer
  // from both.
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (map.CellStates[x][y] > csSpaceMark) return LoadResult::BadCellState;
    }
  }
  if (!RingIsWall(map.CellStates.Data())) return LoadResult::OpenRing;
  return ValidTarget(map.TargetX, map.TargetY) ? LoadResult::Loaded : LoadResult::BadTarget;
}

SaveOutcome SaveMapFile(const GridMap& map, const std::filesystem::path& path) {
  std::vector<uint8_t> bytes;
  return SaveMapFile(map, path, bytes);
}

SaveOutcome SaveMapFile(const GridMap& map, const std::filesystem::path& path,
                        std::vector<uint8_t>& bytes) {
  bytes.resize(kMapFileSize);
  EncodeMapImage(map, std::span<uint8_t, kMapFileSize>(bytes.data(), kMapFileSize));
  return WriteFileReplacing(path, bytes);
}

LoadOutcome LoadMapFile(GridMap& map, const std::filesystem::path& path) {
  std::vector<uint8_t> bytes;
  return LoadMapFile(map, path, bytes);
}

LoadOutcome LoadMapFile(GridMap& map, const std::filesystem::path& path,
                        std::vector<uint8_t>& bytes) {
  const FileProblem problem = ReadRegularFile(path, kMapFileSize, bytes);
  // An oversized file counts as a content fault, like a short one that DecodeMapImage refuses, so
  // Problem stays None.
  if (problem == FileProblem::TooLarge) return {LoadResult::WrongSize, FileProblem::None};
  if (problem != FileProblem::None) return {LoadResult::NotOpened, problem};
  return {DecodeMapImage(bytes, map), FileProblem::None};
}

LoadOutcome InspectMapFile(const std::filesystem::path& path) {
  const auto scratch = std::make_unique<GridMap>();
  return LoadMapFile(*scratch, path);
}

bool IsForeignFile(const LoadOutcome& inspected) {
  switch (inspected.Result) {
    case LoadResult::Loaded:
      return false;
    case LoadResult::NotOpened:
      // The other problems, such as Missing or IsFolder, give false.
      return inspected.Problem == FileProblem::NotAllowed ||
             inspected.Problem == FileProblem::Other;
    case LoadResult::WrongSize:
    case LoadResult::BadCellState:
    case LoadResult::OpenRing:
    case LoadResult::BadTarget:
      return true;
  }
  // Reached only by a value outside the enumerators; it counts as foreign, the answer that guards
  // the file's contents.
  return true;
}

}  // namespace contournav
