#include "canvas/map_render.h"

namespace contournav {
namespace {

// A wall side facing free neighbour (nx, ny) gets a line when the neighbour lies inside the map,
// is not csWall and its record names a wall toward this cell. A and B are the neighbour's end
// angles of that side.
struct Side {
  int nx, ny;                  // neighbour offset
  int16_t TCellSlices::*wall;  // the neighbour's slot toward this cell
  uint16_t TCellSlices::*angleA;
  uint16_t TCellSlices::*angleB;
  int x0, y0, x1, y1;  // line in pixels from the cell's top-left grid corner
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

void DrawBoundaryLines(const GridMap& map, Canvas& canvas, int originX, int originY) {
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (map.Map[x][y] != csWall) continue;
      for (const Side& s : kSides) {
        const int nx = x + s.nx;
        const int ny = y + s.ny;
        if (!InGrid(nx, ny) || map.Map[nx][ny] == csWall) continue;
        const TCellSlices& n = map.Cells[nx][ny];
        if (n.*s.wall == -1) continue;
        canvas.SetPenColor(BoundaryColor(n.*s.angleA, n.*s.angleB));
        const int left = originX + 8 * x;
        const int top = originY + 8 * y;
        canvas.MoveTo(left + s.x0, top + s.y0);
        canvas.LineTo(left + s.x1, top + s.y1);
      }
    }
  }
}

}  // namespace

void DrawMap(const GridMap& map, Canvas& canvas, int originX, int originY) {
  canvas.SetPenColor(clBlack);
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      const int left = originX + 8 * x;
      const int top = originY + 8 * y;
      canvas.SetBrushColor(StateColor(map.Map[x][y]));
      canvas.FillRect(left, top, left + 9, top + 9);
      canvas.Rectangle(left, top, left + 9, top + 9);
    }
  }
  DrawBoundaryLines(map, canvas, originX, originY);
  if (map.TargetX != -1) {
    canvas.SetPenColor(clRed);
    const int tx = originX + map.TargetX;
    const int ty = originY + map.TargetY;
    canvas.MoveTo(tx - 8, ty - 8);
    canvas.LineTo(tx + 9, ty + 9);
    canvas.MoveTo(tx - 8, ty + 8);
    canvas.LineTo(tx + 9, ty - 9);
  }
}

}  // namespace contournav
