// Map rendering: draws the whole map onto a canvas.
#pragma once

#include "canvas/canvas.h"
#include "map/grid_map.h"

namespace contournav {

// Draws every cell as a 9 x 9 square sharing black grid lines on every 8th pixel, a line coloured
// by the contour angle on every wall side whose free neighbour records that wall, then the target
// cross. Flood marks are drawn in their own colours; clearing them after the paint that shows them
// is the caller's job. (originX, originY): client pixel of map pixel (0, 0). The pen keeps its last
// colour.
void DrawMap(const GridMap& map, Canvas& canvas, int originX, int originY);

// Colour of a boundary line whose edge ends carry angles a and b: red 0, green c, blue 255 - c,
// with c = (a / 2 + b / 2) / 256.
constexpr TColor BoundaryColor(uint16_t a, uint16_t b) {
  const uint32_t c = (a / 2u + b / 2u) / 256u;
  return (255u - c) * 65536u + c * 256u;
}

}  // namespace contournav
