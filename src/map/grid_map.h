// The grid map: cell states, per-cell slice records, direction tables and the target, with the
// four operations that reset, clear and paint the grid.
//
// Everything the program knows about the map lives in one `GridMap` that the session owns and
// every core function takes by reference. Constant tables are constexpr. Coordinates: cell (x, y),
// x the column from the left (0..Width() - 1) and y the row from the top (0..Height() - 1), both
// 0..67 on the program's own 68 x 68 grid; north is y - 1. Map pixels run 0..8 Width() - 1 and
// 0..8 Height() - 1 (0..543); cell (x, y) covers pixels 8x..8x+7 and 8y..8y+7.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace contournav {

inline constexpr int MapSize = 68;               // [Units: cells] per side
inline constexpr int CellPx = 8;                 // [Units: px] per cell side
inline constexpr int kMapPx = MapSize * CellPx;  // 544: map pixels per side

// Cell states. The low bit tells free (1) from wall (0); marks live only between the
// connectivity check and the next ClearMarks.
enum CellState : uint8_t {
  csWall = 0,
  csSpace = 1,
  csWallMark = 2,
  csSpaceMark = 3,
};

// A corner slot: the wall cell that owns the corner vertex. X is -1 when the slot is empty.
struct CornerCell {
  int16_t X;
  int16_t Y;
};

// What one cell knows of the boundary: 24 fields of 16 bits in this exact order (the map file
// stores them so). Fields 0..11 are cell coordinates (0..67 on a 68 x 68 grid) or -1 for none;
// fields 12..23 are contour angles 0..65535, meaningful only while their coordinate slot is not -1.
struct TCellSlices {
  int16_t WallN;         // 0: y of the nearest wall straight north
  int16_t WallS;         // 1: y of the nearest wall straight south
  int16_t WallW;         // 2: x of the nearest wall straight west
  int16_t WallE;         // 3: x of the nearest wall straight east
  CornerCell CornerSE;   // 4, 5: wall cell whose north-west vertex is a corner to the south-east
  CornerCell CornerSW;   // 6, 7: wall cell whose north-east vertex is a corner to the south-west
  CornerCell CornerNE;   // 8, 9: wall cell whose south-west vertex is a corner to the north-east
  CornerCell CornerNW;   // 10, 11: wall cell whose south-east vertex is a corner to the north-west
  uint16_t WallNAngleW;  // 12: west end of the south side of (x, WallN)
  uint16_t WallSAngleW;  // 13: west end of the north side of (x, WallS)
  uint16_t WallNAngleE;  // 14: east end of the south side of (x, WallN)
  uint16_t WallSAngleE;  // 15: east end of the north side of (x, WallS)
  uint16_t WallWAngleN;  // 16: north end of the east side of (WallW, y)
  uint16_t WallEAngleN;  // 17: north end of the west side of (WallE, y)
  uint16_t WallWAngleS;  // 18: south end of the east side of (WallW, y)
  uint16_t WallEAngleS;  // 19: south end of the west side of (WallE, y)
  uint16_t CornerSEAngle;  // 20
  uint16_t CornerSWAngle;  // 21
  uint16_t CornerNEAngle;  // 22
  uint16_t CornerNWAngle;  // 23
};
static_assert(sizeof(TCellSlices) == 48, "TCellSlices is 24 fields of 16 bits");
static_assert(std::is_standard_layout_v<TCellSlices>);

// One row of the contour walk's direction table: the walk stands on wall cells and keeps the
// free area on its right-hand side.
struct TContourDir {
  int32_t StepX, StepY;  // the move
  int32_t OutX, OutY;    // from the free cell to the wall cell (read by nothing)
  int32_t InX, InY;      // from the wall cell to the free cell beside it
  int32_t RevX, RevY;    // the opposite of the move (read by nothing)
  int32_t AxisKind;      // axis ray cast from the free cell, in the In direction
  int32_t CornerKind;    // diagonal fan cast at a convex corner, in the Step + In direction
};

// Rows north, east, south, west: row + 1 (mod 4) turns clockwise on the screen.
inline constexpr TContourDir ContourDirs[4] = {
    {0, -1, -1, 0, 1, 0, 0, 1, 1, 4},
    {1, 0, 0, -1, 0, 1, -1, 0, 2, 5},
    {0, 1, 1, 0, -1, 0, 0, -1, 3, 6},
    {-1, 0, 0, 1, 0, -1, 1, 0, 0, 7},
};

// Unit steps to the eight neighbours W, NW, N, NE, E, SE, S, SW: index + 1 is the next one
// clockwise on the screen.
inline constexpr int32_t Dir8X[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
inline constexpr int32_t Dir8Y[8] = {0, -1, -1, -1, 0, 1, 1, 1};

// A grid of one value per cell, indexed [x][y]: column x is Height() values in a row, so [x]
// gives the column and [x][y] the cell, the layout of the map file's cell block. The values
// start as T{} (zero). Copies are deep.
template <typename T>
class CellGrid {
 public:
  CellGrid(int32_t width, int32_t height)
      : width_(width),
        height_(height),
        cells_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

  // Always inline: every cell access of the core goes through these, and an out-of-line copy
  // would be instrumented as a function of its own in coverage builds.
  [[gnu::always_inline]] T* operator[](int32_t x) {
    return cells_.data() + std::ptrdiff_t{x} * height_;
  }
  [[gnu::always_inline]] const T* operator[](int32_t x) const {
    return cells_.data() + std::ptrdiff_t{x} * height_;
  }

  [[gnu::always_inline]] int32_t Width() const { return width_; }    // [Units: cells]
  [[gnu::always_inline]] int32_t Height() const { return height_; }  // [Units: cells]
  T* Data() { return cells_.data(); }  // Count() values, column by column
  const T* Data() const { return cells_.data(); }
  std::size_t Count() const { return cells_.size(); }
  std::size_t Bytes() const { return cells_.size() * sizeof(T); }
  // Same size and the same bytes (T has no padding).
  friend bool operator==(const CellGrid& a, const CellGrid& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ &&
           std::memcmp(a.cells_.data(), b.cells_.data(), a.Bytes()) == 0;
  }

 private:
  int32_t width_;
  int32_t height_;
  std::vector<T> cells_;
};

// The largest grid the core takes: a 1024-cell map of the standard benchmark sets with the wall
// ring around it. Its pixels (8 a cell) stay within 16 bits.
inline constexpr int kMaxGridSide = 1026;  // [Units: cells]

// The whole program state that describes the map. A fresh GridMap is the state of a program
// before its window exists: every cell and record field 0, no target, contour length 0. The
// window, the page and the map file use the 68 x 68 grid that GridMap() makes; the evaluator
// makes larger ones.
struct GridMap {
  GridMap() : GridMap(MapSize, MapSize) {}
  // [Limit: 1 <= width, height <= kMaxGridSide] [Units: cells]
  GridMap(int32_t width, int32_t height) : CellStates(width, height), CellSlices(width, height) {
    assert(width >= 1 && height >= 1 && width <= kMaxGridSide && height <= kMaxGridSide);
  }

  CellGrid<uint8_t> CellStates;      // [x][y] cell states, 0..3
  CellGrid<TCellSlices> CellSlices;  // [x][y] slice records
  int32_t TargetX = -1;              // [Units: map px] -1: no target
  int32_t TargetY = -1;              // [Units: map px]
  int32_t ContourLength = 0;         // boundary edges of the last traced contour
  // Set by the connectivity check: the map may hold flood marks that the next DrawMap shows
  // once and then clears.
  bool MarksPending = false;

  int32_t Width() const { return CellStates.Width(); }       // [Units: cells]
  int32_t Height() const { return CellStates.Height(); }     // [Units: cells]
  int32_t PixelWidth() const { return Width() * CellPx; }    // [Units: map px]
  int32_t PixelHeight() const { return Height() * CellPx; }  // [Units: map px]
};

// True when (x, y) names a cell of this map's grid. This and IsFree are always inlined: a walk
// tests cells at every step, and in a build that instruments some files for coverage and not
// others (the fuzzers), a shared out-of-line copy would bring its instrumentation to all callers.
[[gnu::always_inline]] inline bool InGrid(const GridMap& map, int x, int y) {
  return x >= 0 && x < map.Width() && y >= 0 && y < map.Height();
}

// True when map pixel (px, py) lies on this map.
inline bool InPixels(const GridMap& map, int px, int py) {
  return px >= 0 && px < map.PixelWidth() && py >= 0 && py < map.PixelHeight();
}

// True when the cell is inside the grid and not csWall. Cells outside the grid count as walls.
[[gnu::always_inline]] inline bool IsFree(const GridMap& map, int x, int y) {
  return InGrid(map, x, y) && map.CellStates[x][y] != csWall;
}

// Every cell becomes csWall, then ResetCells, then no target. Angle fields and ContourLength stay.
void ResetMap(GridMap& map);

// Fields 0..11 of every record become -1; the angle fields 12..23 stay as they are.
void ResetCells(GridMap& map);

// Every cell state becomes its low bit: marks are removed, walls and free cells stay.
void ClearMarks(GridMap& map);

// Cells X0..X1 by Y0..Y1, both inclusive; empty (no cell) when X1 < X0 or Y1 < Y0.
struct CellBox {
  int32_t X0 = 0;
  int32_t Y0 = 0;
  int32_t X1 = -1;
  int32_t Y1 = -1;

  constexpr bool Empty() const { return X1 < X0 || Y1 < Y0; }
  // The smallest box holding both; an empty one adds nothing.
  constexpr CellBox operator|(const CellBox& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(X0, o.X0), std::min(Y0, o.Y0), std::max(X1, o.X1), std::max(Y1, o.Y1)};
  }
  friend bool operator==(const CellBox&, const CellBox&) = default;
};

// Paints a size x size square of csSpace (space true) or csWall around cell (x, y). An odd size is
// centred; an even size reaches one cell further west and north. Each bound is clamped by itself
// into 1..side - 2 (1..66), so the outer ring never changes and a brush wholly off the grid still
// paints the nearest inner row or column. Returns the box around the cells whose state it changed
// (empty when each already had it). [Limit: size >= 1]
CellBox StampBrush(GridMap& map, int32_t x, int32_t y, int32_t size, bool space);

}  // namespace contournav
