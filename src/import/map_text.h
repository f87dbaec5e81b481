// Reading grid maps in the Moving AI text format, the format of the standard grid pathfinding
// benchmark sets:
//
//   type octile
//   height H
//   width W
//   map
//   H rows of W characters: '.', 'G', 'S' passable; '@', 'O', 'T', 'W' not
//
// The reader accepts "\n" and "\r\n" line ends, a UTF-8 byte-order mark before the first line and
// blank lines after the grid, and nothing else:
// a file that is not in this format, a header with missing or absurd sizes, a grid with too few
// or too many rows, a row of the wrong length or an unknown character is refused with the line
// where the fault lies. Cost: one pass over the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace contournav {

// Largest accepted width and height; the published maps are at most a few thousand cells a side.
inline constexpr int32_t kMaxSourceSide = 8192;  // [Units: source cells]

// [Units: bytes] The largest map text a file may hold: the largest grid accepted, rows ended by
// "\r\n", and 64 KiB for the header and blank lines (67190784 bytes, a little over 64 MiB). A
// longer file is refused without being read.
inline constexpr std::size_t kMaxMapTextBytes =
    std::size_t{kMaxSourceSide} * (kMaxSourceSide + 2) + (std::size_t{1} << 16);

// A source map: width x height cells, row-major, true where passable.
struct SourceGrid {
  int32_t Width = 0;        // [Units: source cells] 1..kMaxSourceSide
  int32_t Height = 0;       // [Units: source cells] 1..kMaxSourceSide
  std::vector<bool> Cells;  // passable: cell (x, y) at y * Width + x

  bool Passable(int32_t x, int32_t y) const {
    return Cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                 static_cast<std::size_t>(x)];
  }
};

// A source map's size as its header gives it.
struct SourceSize {
  int32_t Width = 0;   // [Units: source cells] 1..kMaxSourceSide
  int32_t Height = 0;  // [Units: source cells] 1..kMaxSourceSide

  bool operator==(const SourceSize&) const = default;
};

enum class MapTextError {
  None,
  Utf16Text,       // a UTF-16 byte-order mark: text in an encoding the format does not use
  NotMapFormat,    // the first line is not "type octile"
  BadHeader,       // "height H", "width W" or "map" missing, or a size outside 1..kMaxSourceSide
  TruncatedGrid,   // fewer rows than the header's height
  WrongRowLength,  // a row not exactly the header's width long
  UnknownCell,     // a character that is neither passable nor blocked
  ExtraRows,       // more rows than the header's height
};

struct MapTextResult {
  MapTextError Error = MapTextError::None;
  int32_t Line = 0;       // 1-based line of the fault, 0 when none
  std::string Detail;     // what was found there (at most 40 bytes, then "..."), bytes outside
                          // printable ASCII as \xNN; for Utf16Text the byte-order mark
  int32_t RowLength = 0;  // WrongRowLength: [Units: characters] the row's length
  int32_t Width = 0;      // WrongRowLength: [Units: source cells] the header's width

  bool operator==(const MapTextResult&) const = default;
};

// Reads only the header of `text` into `size`: the grid's rows are not looked at. On an error
// `size` is left as it was.
MapTextResult ParseMovingAiHeader(std::string_view text, SourceSize& size);

// Parses `text` into `grid`. On an error `grid` is left as it was.
MapTextResult ParseMovingAiMap(std::string_view text, SourceGrid& grid);

}  // namespace contournav
