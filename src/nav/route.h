// Route walk: from a start pixel toward the target, one NavigateStep per pixel, drawn as it goes.
#pragma once

#include <cstdint>

#include "canvas/canvas.h"
#include "map/grid_map.h"

namespace contournav {

inline constexpr int32_t kRouteStepLimit = 65535;

// Dot colour of a step kind: skContour red, skDirect fuchsia, skCandidate dark red, else black.
TColor StepKindColor(int32_t kind);

// Walks from map pixel (px, py), drawing a 3 x 3 dot per decision at (origin + position) and, when
// showSlices, a yellow line to the aim point of every skCandidate decision. Returns the steps
// taken: 0..65534 when a zero step ended the walk, exactly kRouteStepLimit when the limit cut it.
// Leaves the pen yellow.
int32_t WalkRoute(const GridMap& map, Canvas& canvas, int originX, int originY, int32_t px,
                  int32_t py, bool showSlices);

}  // namespace contournav
