// Map rendering: draws the whole map onto a canvas, or a part of it again onto a raster.
#pragma once

#include "canvas/canvas.h"
#include "canvas/pixel_rect.h"
#include "canvas/raster_canvas.h"
#include "map/grid_map.h"

namespace contournav {

// Fill colour of each cell state.
inline constexpr TColor CellColors[4] = {clGray, clSilver, clGreen, clLime};

// Draws every cell as a 9 x 9 square sharing black grid lines on every 8th pixel, a line coloured
// by the contour angle on every wall side whose free neighbour records that wall, then the target
// cross. Flood marks are drawn in their own colours; clearing them after the paint that shows them
// is the caller's job. (originX, originY): client pixel of map pixel (0, 0). The picture is
// composed row by row, for about the cost of one pass over the map's square; it is the picture of
// DrawMapCellByCell. Brush and clip stay as they were; the cross leaves the pen red at its end.
void DrawMap(const GridMap& map, RasterCanvas& canvas, int originX, int originY);

// The same picture drawn cell by cell through the plain canvas operations, as it is defined: each
// cell filled and outlined in black, then every boundary line (column by column, each column from
// the top, each wall's sides west, east, north, south), then the cross. The reference that
// DrawMap is checked against; pen, brush and position are left as its last operations set them.
void DrawMapCellByCell(const GridMap& map, Canvas& canvas, int originX, int originY);

// Each pixel of `region` [Units: client px] becomes what DrawMap(map) would make it on this raster
// (a pixel DrawMap does not touch keeps its colour); no pixel outside the region changes. So a
// raster holding DrawMap's picture of an earlier map holds the picture of `map` afterwards when
// every pixel in which the two pictures differ lies in the region. Costs about the region's pixels
// plus the cells of the map rows it crosses. Pen colour, brush colour and clip stay as they were;
// the position moves when the cross is drawn.
void DrawMapRegion(const GridMap& map, RasterCanvas& canvas, int originX, int originY,
                   const PixelRect& region);

// Colour of a boundary line whose edge ends carry angles a and b: red 0, green c, blue 255 - c,
// with c = (a / 2 + b / 2) / 256.
constexpr TColor BoundaryColor(uint16_t a, uint16_t b) {
  const uint32_t c = (a / 2u + b / 2u) / 256u;
  return (255u - c) * 65536u + c * 256u;
}

}  // namespace contournav
