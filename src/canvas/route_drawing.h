// Route drawing: a walk's decisions as dots in the colour of their kind, and the slice line of
// every skCandidate decision, drawn as the walk hands them out; and the shortest route from a
// walk's start, dots of one colour of its own, for the route player to draw under the walk.
#pragma once

#include <cstdint>

#include <vector>

#include "canvas/canvas.h"
#include "canvas/pixel_rect.h"
#include "canvas/raster_canvas.h"
#include "map/grid_map.h"
#include "nav/route.h"
#include "nav/route_trace.h"

namespace contournav {

// Where and how a walk is drawn.
struct RouteStyle {
  int OriginX = 0;  // [Units: client px] client pixel of map pixel (0, 0)
  int OriginY = 0;
  bool ShowSlices = false;  // draw the line to the aim point of every skCandidate decision
};

// Dot colour of a step kind: skContour red, skDirect fuchsia, skCandidate dark red, else black.
TColor StepKindColor(StepKind kind);

// The shortest route's dots: violet, a colour of neither the map (nor near its boundary's blue),
// the walk nor the overlay.
inline constexpr TColor kShortestRouteColor = 0xFF0080;

// Draws a 3 x 3 dot in kShortestRouteColor at (origin + position) for every position of a route.
// Returns the rectangle of client pixels touched, clipped to the canvas.
PixelRect DrawShortestRoute(RasterCanvas& canvas, int originX, int originY,
                            const std::vector<TracePoint>& positions);

// Draws one decision at (origin + position): when style.ShowSlices and the decision is
// skCandidate, a line in the pen colour to (origin + aim), then a 3 x 3 dot in the kind's colour.
// The raster overload sets the same pixels directly, three runs of three: a long walk draws a dot
// per pixel walked.
void DrawDecision(Canvas& canvas, const RouteStyle& style, const RouteDecision& decision);
void DrawDecision(RasterCanvas& canvas, const RouteStyle& style, const RouteDecision& decision);

// Client pixels a decision at (origin + position) may touch: its dot and, with slice lines, the
// line to its aim point. Not clipped to any canvas.
PixelRect DecisionBounds(const RouteStyle& style, const RouteDecision& decision);

// Walks from map pixel (px, py) toward the map's target (WalkRoute) and draws every decision as it
// is made, slice lines in yellow; the pen is left yellow. Skipped laps draw nothing: the full walk
// would draw the same pixels again in the same order.
RouteResult DrawRoute(const GridMap& map, int32_t px, int32_t py, Canvas& canvas,
                      const RouteStyle& style, bool skipLaps = true);
RouteResult DrawRoute(const GridMap& map, int32_t px, int32_t py, RasterCanvas& canvas,
                      const RouteStyle& style, bool skipLaps = true);
// The same, adding the rectangle of client pixels it drew (clipped to the canvas) to `touched`.
RouteResult DrawRoute(const GridMap& map, int32_t px, int32_t py, RasterCanvas& canvas,
                      const RouteStyle& style, PixelRect& touched, bool skipLaps = true);

}  // namespace contournav
