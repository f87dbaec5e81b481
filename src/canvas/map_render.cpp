// Map rendering. The picture is defined by its cell-by-cell drawing (DrawMapCellByCell, the
// reference): each cell filled and outlined in black, then every boundary line in order
// (column by column, each column from the top, each wall's sides west, east, north, south), then
// the cross.
//
// DrawMap composes the same pixels on a RasterCanvas row by row. Each grid segment (the 8 pixels
// between two neighbouring cells) carries at most one boundary line, since only the wall of the
// two can draw it, so a pixel row of the map's square is known from one row of cells: a grid row
// holds the horizontal segments' lines (black where there is none), a row through cells holds
// their colours with the vertical segments' lines between. The only pixels two lines share are
// grid corners, where the drawing order decides (see SegmentRow::Prepare). Each row pattern is
// prepared once per row of cells and copied, so the map costs about one pass over its square's
// pixels; the cross is drawn over it as on any canvas.
#include "canvas/map_render.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace contournav {
namespace {

constexpr int kSquarePx = kMapPx + 1;  // 545: the map's square with its last grid line

// A wall side facing free neighbour (nx, ny) gets a line when the neighbour lies inside the map,
// is not csWall and its record names a wall toward this cell. A and B are the neighbour's end
// angles of that side.
struct Side {
  int Nx, Ny;                  // neighbour offset
  int16_t TCellSlices::*Wall;  // the neighbour's slot toward this cell
  uint16_t TCellSlices::*AngleA;
  uint16_t TCellSlices::*AngleB;
  int X0, Y0, X1, Y1;  // line in pixels from the cell's top-left grid corner
};

// West, east, north, south: the order in which a cell's sides are drawn.
constexpr Side kSides[4] = {
    {-1, 0, &TCellSlices::WallE, &TCellSlices::WallEAngleN, &TCellSlices::WallEAngleS, 0, 0, 0, 8},
    {1, 0, &TCellSlices::WallW, &TCellSlices::WallWAngleN, &TCellSlices::WallWAngleS, 8, 0, 8, 8},
    {0, -1, &TCellSlices::WallS, &TCellSlices::WallSAngleW, &TCellSlices::WallSAngleE, 0, 0, 8, 0},
    {0, 1, &TCellSlices::WallN, &TCellSlices::WallNAngleW, &TCellSlices::WallNAngleE, 0, 8, 8, 8},
};

// Cells whose colour a foreign map file could make unknown are drawn as walls.
TColor StateColor(uint8_t state) {
  return state < 4 ? CellColors[state] : CellColors[csWall];
}

// Calls draw(x, y, I, neighbour record) when wall cell (x, y) gets a line on side kSides[I].
template <std::size_t I, typename Draw>
void VisitSide(const GridMap& map, int x, int y, Draw& draw) {
  constexpr Side s = kSides[I];
  const int nx = x + s.Nx;
  const int ny = y + s.Ny;
  if (!InGrid(map, nx, ny) || map.CellStates[nx][ny] == csWall) return;
  const TCellSlices& n = map.CellSlices[nx][ny];
  if (n.*s.Wall == -1) return;
  draw(x, y, I, n);
}

// Calls draw(x, y, side index, neighbour record) for every boundary line of the cells x0..x1 x
// y0..y1 (inclusive), in drawing order: column by column, each column from the top, each cell's
// sides west, east, north, south.
template <typename Draw>
void ForEachBoundaryLine(const GridMap& map, int x0, int y0, int x1, int y1, Draw&& draw) {
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      if (map.CellStates[x][y] != csWall) continue;
      VisitSide<0>(map, x, y, draw);
      VisitSide<1>(map, x, y, draw);
      VisitSide<2>(map, x, y, draw);
      VisitSide<3>(map, x, y, draw);
    }
  }
}

// The target cross over everything: two red diagonals of 17 pixels through the target's pixel.
// False (nothing drawn) when there is no target.
bool DrawCross(const GridMap& map, Canvas& canvas, int originX, int originY) {
  if (map.TargetX == -1) return false;
  canvas.SetPenColor(clRed);
  const int tx = originX + map.TargetX;
  const int ty = originY + map.TargetY;
  canvas.MoveTo(tx - 8, ty - 8);
  canvas.LineTo(tx + 9, ty + 9);
  canvas.MoveTo(tx - 8, ty + 8);
  canvas.LineTo(tx + 9, ty - 9);
  return true;
}

void DrawCellsOnCanvas(const GridMap& map, Canvas& canvas, int originX, int originY) {
  canvas.SetPenColor(clBlack);
  for (int x = 0; x < map.Width(); ++x) {
    for (int y = 0; y < map.Height(); ++y) {
      const int left = originX + 8 * x;
      const int top = originY + 8 * y;
      canvas.SetBrushColor(StateColor(map.CellStates[x][y]));
      canvas.FillRect(left, top, left + 9, top + 9);
      canvas.Rectangle(left, top, left + 9, top + 9);
    }
  }
  ForEachBoundaryLine(map, 0, 0, map.Width() - 1, map.Height() - 1,
                      [&](int x, int y, std::size_t side, const TCellSlices& n) {
                        const Side& s = kSides[side];
                        canvas.SetPenColor(BoundaryColor(n.*s.AngleA, n.*s.AngleB));
                        const int left = originX + 8 * x;
                        const int top = originY + 8 * y;
                        canvas.MoveTo(left + s.X0, top + s.Y0);
                        canvas.LineTo(left + s.X1, top + s.Y1);
                      });
}

// The line on one grid segment of 8 pixels, if any.
struct SegmentLine {
  TColor Color = clBlack;  // black where there is no line
  bool Present = false;
};

// The line on the horizontal grid segment between cells (x, y - 1) and (x, y), exactly one of
// which is csWall: the wall's side facing the other cell, when that cell's record names the wall.
// The choice between the two cells is made without branching: on a map with many walls it is not
// predictable, and reading both records costs less than a missed branch.
// [Limit: x 0..67, y 1..67]
SegmentLine SegmentAbove(const GridMap& map, int x, int y) {
  const TCellSlices& upper = map.CellSlices[x][y - 1];
  const TCellSlices& lower = map.CellSlices[x][y];
  const bool upperWall =
      map.CellStates[x][y - 1] == csWall;  // its south side, else the lower's north
  const int16_t named = upperWall ? lower.WallN : upper.WallS;
  const uint16_t a = upperWall ? lower.WallNAngleW : upper.WallSAngleW;
  const uint16_t b = upperWall ? lower.WallNAngleE : upper.WallSAngleE;
  if (named == -1) return {};
  return {BoundaryColor(a, b), true};
}

// The line on the vertical grid segment between cells (x - 1, y) and (x, y), exactly one of which
// is csWall, chosen as in SegmentAbove. [Limit: x 1..67, y 0..67]
SegmentLine SegmentLeftOf(const GridMap& map, int x, int y) {
  const TCellSlices& left = map.CellSlices[x - 1][y];
  const TCellSlices& right = map.CellSlices[x][y];
  const bool leftWall = map.CellStates[x - 1][y] == csWall;  // its east side, else the right's west
  const int16_t named = leftWall ? right.WallW : left.WallE;
  const uint16_t a = leftWall ? right.WallWAngleN : left.WallEAngleN;
  const uint16_t b = leftWall ? right.WallWAngleS : left.WallEAngleS;
  if (named == -1) return {};
  return {BoundaryColor(a, b), true};
}

// One bit per cell of a row, x 0..67.
struct RowBits {
  uint64_t Word[2] = {0, 0};

  // Cells of row y that are csWall.
  static RowBits Walls(const GridMap& map, int y) {
    uint64_t low = 0;  // in registers: or-ing into the array would chain every bit through memory
    uint64_t high = 0;
    for (int x = 0; x < 64; ++x) low |= uint64_t{map.CellStates[x][y] == csWall} << x;
    for (int x = 64; x < MapSize; ++x) high |= uint64_t{map.CellStates[x][y] == csWall} << (x - 64);
    return {{low, high}};
  }
  RowBits operator^(const RowBits& o) const { return {{Word[0] ^ o.Word[0], Word[1] ^ o.Word[1]}}; }
  // Bit x + 1 from bit x; bit 0 empty, nothing beyond x = 67.
  RowBits ShiftedRight() const {
    return {{Word[0] << 1, (Word[1] << 1 | Word[0] >> 63) & ((uint64_t{1} << (MapSize - 64)) - 1)}};
  }
  // Calls visit(x) for every bit set, x ascending.
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    for (int w = 0; w < 2; ++w) {
      for (uint64_t bits = Word[w]; bits != 0; bits &= bits - 1)
        visit(64 * w + std::countr_zero(bits));
    }
  }
};

// The colours on the grid around one row y of cells x0..x1, for grid columns x0..x1 + 1 (black
// where no line lies): `above[x]` on the segment of grid row y above cell (x, y), `left[x]` on the
// segment of grid column x beside it, `corner[x]` on grid corner (8 x, 8 y).
struct SegmentRow {
  std::array<TColor, MapSize + 1> Above;
  std::array<TColor, MapSize + 1> Left;
  std::array<TColor, MapSize + 1> Corner;

  // Lines lie only where a csWall cell meets one that is not: the rows' wall bits tell where.
  // `walls` and `wallsAbove`: RowBits::Walls of rows y and y - 1 (empty outside the map).
  void Prepare(const GridMap& map, int y, int x0, int x1, const RowBits& walls,
               const RowBits& wallsAbove) {
    const std::size_t begin = At(x0);
    const std::size_t end = At(x1) + 2;
    std::fill(Above.begin() + begin, Above.begin() + end, clBlack);
    std::fill(Left.begin() + begin, Left.begin() + end, clBlack);
    const auto inRange = [&](int x) { return x >= x0 && x <= x1 + 1; };
    if (y < MapSize) {
      (walls ^ walls.ShiftedRight()).ForEach([&](int x) {
        if (x > 0 && inRange(x)) Left[At(x)] = SegmentLeftOf(map, x, y).Color;
      });
    }
    std::copy(Left.begin() + begin, Left.begin() + end, Corner.begin() + begin);
    if (y > 0 && y < MapSize) {
      // The horizontal segment's line wins a corner over the vertical one below it, as in the
      // cell-by-cell picture: the vertical line's owner comes earlier in the drawing order or is
      // the same cell, whose north side follows its west side (the one later owner, the lower
      // cell after an upper wall, cannot draw both).
      (walls ^ wallsAbove).ForEach([&](int x) {
        if (!inRange(x)) return;
        const SegmentLine line = SegmentAbove(map, x, y);
        if (!line.Present) return;
        Above[At(x)] = line.Color;
        Corner[At(x)] = line.Color;
      });
    }
  }

  static std::size_t At(int x) { return static_cast<std::size_t>(x); }
};

// Map px 8 x0 .. 8 x1 + 8 of one pixel row: per cell `separator[x]` on its west grid column and
// fill(x) on the 7 pixels east of it, then separator[x1 + 1].
template <typename Fill>
void PrepareRow(const std::array<TColor, MapSize + 1>& separator, Fill&& fill, int x0, int x1,
                TColor* row) {
  for (int x = x0; x <= x1; ++x) {
    TColor* px = row + CellPx * x;
    const TColor color = fill(x);
    for (int i = 0; i < CellPx; ++i) px[i] = color;  // eight: one vector store or two
    px[0] = separator[SegmentRow::At(x)];
  }
  row[CellPx * (x1 + 1)] = separator[SegmentRow::At(x1 + 1)];
}

// The cells, grid lines and boundary lines inside `clip`, which lies in the map's square: every
// pixel row composed whole, then copied.
void DrawCellRows(const GridMap& map, RasterCanvas& canvas, int originX, int originY,
                  const PixelRect& clip) {
  const int px0 = clip.Left - originX;  // map px
  const int width = clip.Width();
  const int x0 = px0 / CellPx;
  const int x1 = std::min(MapSize - 1, (px0 + width - 1) / CellPx);
  SegmentRow segments;
  std::array<TColor, kSquarePx> gridRow;
  std::array<TColor, kSquarePx> cellRow;
  RowBits walls;
  int preparedY = -1;
  for (int py = clip.Top - originY; py < clip.Bottom - originY; ++py) {
    const int y = py / CellPx;
    if (y != preparedY) {
      const RowBits wallsAbove = y == preparedY + 1 || y == 0 ? walls : RowBits::Walls(map, y - 1);
      walls = y < MapSize ? RowBits::Walls(map, y) : RowBits{};
      segments.Prepare(map, y, x0, x1, walls, wallsAbove);
      PrepareRow(
          segments.Corner, [&](int x) { return segments.Above[SegmentRow::At(x)]; }, x0, x1,
          gridRow.data());
      if (y < MapSize) {
        PrepareRow(
            segments.Left, [&](int x) { return StateColor(map.CellStates[x][y]); }, x0, x1,
            cellRow.data());
      }
      preparedY = y;
    }
    const TColor* row = py % CellPx == 0 ? gridRow.data() : cellRow.data();
    canvas.PutRow(clip.Left, originY + py, row + px0, width);
  }
}

// The picture inside the canvas's clip, as the cell-by-cell drawing makes it. The rows are laid
// out for the 68 x 68 grid; a map of another size is drawn cell by cell, the same pixels.
void DrawRasterRegion(const GridMap& map, RasterCanvas& canvas, int originX, int originY) {
  if (map.Width() != MapSize || map.Height() != MapSize) {
    DrawCellsOnCanvas(map, canvas, originX, originY);
    DrawCross(map, canvas, originX, originY);
    return;
  }
  const PixelRect square =
      Intersection(canvas.Clip(), {originX, originY, originX + kSquarePx, originY + kSquarePx});
  if (!square.Empty()) DrawCellRows(map, canvas, originX, originY, square);
  DrawCross(map, canvas, originX, originY);
}

}  // namespace

void DrawMap(const GridMap& map, RasterCanvas& canvas, int originX, int originY) {
  DrawRasterRegion(map, canvas, originX, originY);
}

void DrawMapCellByCell(const GridMap& map, Canvas& canvas, int originX, int originY) {
  DrawCellsOnCanvas(map, canvas, originX, originY);
  DrawCross(map, canvas, originX, originY);
}

void DrawMapRegion(const GridMap& map, RasterCanvas& canvas, int originX, int originY,
                   const PixelRect& region) {
  const PixelRect oldClip = canvas.Clip();
  const TColor oldPen = canvas.PenColor();
  const TColor oldBrush = canvas.BrushColor();
  canvas.SetClip(Intersection(region, oldClip));
  if (!canvas.Clip().Empty()) DrawRasterRegion(map, canvas, originX, originY);
  canvas.SetClip(oldClip);
  canvas.SetPenColor(oldPen);
  canvas.SetBrushColor(oldBrush);
}

}  // namespace contournav
