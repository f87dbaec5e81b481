// The route player's overlay: one step decision drawn over the route picture. It shows the
// position, a line to every boundary point the position sees (the nearest one and the winning
// one in colours of their own), the goal's boundary point, the aim, and each step the wall
// avoidance tried. The overlay is drawn onto a copy of the picture, never into the retained
// image; the rectangle it returns is what must be restored to take it away again.
#pragma once

#include "canvas/color.h"
#include "canvas/pixel_rect.h"
#include "canvas/raster_canvas.h"
#include "nav/step_explanation.h"

namespace contournav {

// The overlay's colours (TColor, 0x00BBGGRR): none of them is a colour of the map, the walk or
// the analysis, nor near one (the boundary's blue-to-green angle colours included), so that each
// mark's colour has one meaning.
inline constexpr TColor kSeenLineColor = 0x80FF80;     // mint: a boundary point seen
inline constexpr TColor kNearestLineColor = 0x0080FF;  // orange: the nearest point ("here")
inline constexpr TColor kWinnerLineColor = 0xA060FF;   // pink: the point the step heads for
inline constexpr TColor kGoalColor = 0x800080;         // purple: the goal's boundary point
inline constexpr TColor kBlockedTryColor = 0x008080;   // olive: a tried step into a wall
inline constexpr TColor kTakenStepColor = 0xFFFFFF;    // white: the step taken
inline constexpr TColor kMarkerColor = 0xFFFF00;       // cyan: the ring around the position

// Half the side of the position marker's ring, which is (2 * kMarkerRadius + 1) pixels square.
inline constexpr int kMarkerRadius = 4;  // [Units: px]

// Draws the explanation's overlay with the map's top-left at client pixel (originX, originY).
// Leaves the pen in the last colour used. Returns the client pixels it may have touched, clipped
// to the canvas.
PixelRect DrawDecisionOverlay(RasterCanvas& canvas, int originX, int originY,
                              const StepExplanation& e);

}  // namespace contournav
