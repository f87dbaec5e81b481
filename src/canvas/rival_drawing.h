// The rival's trail in a race: the route of the walker raced against the walk, drawn over the walk
// as a line of single pixels in one colour of its own, so that the walk's 3 x 3 dots stay visible
// around it where both go the same way.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas/color.h"
#include "canvas/pixel_rect.h"
#include "canvas/raster_canvas.h"
#include "nav/route_trace.h"

namespace contournav {

// The rival's colour: sky blue, far from every colour of the map (the boundary's angle gradient
// included), the walk, the shortest route and the overlay.
inline constexpr TColor kRivalColor = 0xF0A050;

// Sets the pixel at (origin + position) to kRivalColor for positions[from..to-1], inside the
// canvas's clip. Returns the rectangle of client pixels touched, clipped to the canvas.
// [Limit: 0 <= from <= to <= positions.size()]
PixelRect DrawRivalTrail(RasterCanvas& canvas, int originX, int originY,
                         const std::vector<TracePoint>& positions, std::size_t from,
                         std::size_t to);

// DrawRivalTrail of positions[from..to-1] inside `part` only (the canvas's clip stays as it
// was): the trail again over a part of the picture that was drawn again under it.
void RedrawRivalTrail(RasterCanvas& canvas, int originX, int originY,
                      const std::vector<TracePoint>& positions, std::size_t from, std::size_t to,
                      const PixelRect& part);

}  // namespace contournav
