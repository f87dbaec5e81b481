// Replaying a recorded walk: the route picture of a trace up to any step, drawn as the walk drew
// it, so that the route player shows the route up to its current step exactly as the window
// shows a whole walk.
#pragma once

#include <cstdint>

#include "canvas/pixel_rect.h"
#include "canvas/raster_canvas.h"
#include "canvas/route_drawing.h"
#include "nav/route_trace.h"

namespace contournav {

// Draws the decisions at steps from..to-1 of the full walk (dots, and slice lines as the style
// says) onto a canvas that already holds the picture of steps 0..from-1; the pen is left yellow.
// The result is the picture that drawing steps 0..to-1 one by one gives. Whole laps of a loop
// drawn over a picture that already holds the lap before change nothing, so they are skipped: a
// looping walk of 65535 steps costs its kept decisions. Returns the rectangle of client pixels
// touched. [Limit: 0 <= from <= to <= trace.DecisionCount()]
PixelRect DrawTraceSteps(const RouteTrace& trace, RasterCanvas& canvas, const RouteStyle& style,
                         int32_t from, int32_t to);

// The whole walk: DrawTraceSteps from 0 to DecisionCount(); the picture DrawRoute draws.
PixelRect DrawTrace(const RouteTrace& trace, RasterCanvas& canvas, const RouteStyle& style);

}  // namespace contournav
