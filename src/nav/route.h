// Route walk: from a start pixel toward the target, one NavigateStep per pixel, optionally drawn
// as it goes.
//
// The walk is memoryless: every step is decided afresh from the position alone (the map and the
// target stay fixed), and the walk ends at the first zero step or after kRouteStepLimit steps.
// Since the next position depends only on the position, a walk that comes back to a position it
// held goes round that loop until the limit, and every lap draws the same as the one before. With
// skipLaps (the default) the walk notices the loop (Brent's cycle finding, constant memory), skips
// the whole laps left and walks only the rest: the same result and the same picture as the full
// walk. Cost: one probe and one step decision per pixel walked; at most kRouteStepLimit of them,
// and with skipLaps at most about the steps before the loop plus three laps of it.
#pragma once

#include <cstdint>
#include <optional>

#include "canvas/canvas.h"
#include "map/grid_map.h"

namespace contournav {

inline constexpr int32_t kRouteStepLimit = 65535;

// Dot colour of a step kind: skContour red, skDirect fuchsia, skCandidate dark red, else black.
TColor StepKindColor(int32_t kind);

enum class RouteOutcome : uint8_t {
  Arrived,  // the last decision was skNone: within 7 px of the target on both axes (or no target)
  Stopped,  // any other zero step (skBlind, or no free neighbour to turn to)
  GaveUp,   // cut after kRouteStepLimit steps
};

struct RouteResult {
  RouteOutcome Outcome = RouteOutcome::Stopped;
  int32_t Steps = 0;  // one-pixel steps taken: 0..kRouteStepLimit, kRouteStepLimit iff GaveUp
  friend bool operator==(const RouteResult&, const RouteResult&) = default;
};

// Where and how a walk is drawn: a 3 x 3 dot in the step kind's colour at (origin + position) per
// decision and, when ShowSlices, a yellow line to the aim point of every skCandidate decision. The
// pen is left yellow.
struct RouteDrawing {
  Canvas& Surface;
  int OriginX = 0;  // [Units: client px] client pixel of map pixel (0, 0)
  int OriginY = 0;
  bool ShowSlices = false;
};

// Walks from map pixel (px, py) toward the map's target, drawing when `drawing` is given.
// skipLaps false walks every step of a loop, for measuring and for checking the skip.
RouteResult WalkRoute(const GridMap& map, int32_t px, int32_t py,
                      const std::optional<RouteDrawing>& drawing = std::nullopt,
                      bool skipLaps = true);

}  // namespace contournav
