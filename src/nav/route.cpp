#include "nav/route.h"

#include "canvas/raster_canvas.h"
#include "nav/cycle_finder.h"
#include "nav/step.h"

namespace contournav {
namespace {

// Draws one decision: the slice line, then the 3 x 3 dot. On a RasterCanvas (`raster`, the same
// object as d.Surface) the calls are direct and the dot is three runs of three pixels: a long
// walk draws a dot per pixel walked.
void DrawDecision(const RouteDrawing& d, RasterCanvas* raster, int32_t px, int32_t py,
                  const TProbeResult& step) {
  const int x = d.OriginX + px;
  const int y = d.OriginY + py;
  const TColor dot = StepKindColor(step.Angle);
  if (raster != nullptr) {
    if (step.Angle == skCandidate && d.ShowSlices) {
      raster->MoveTo(x, y);
      raster->LineTo(d.OriginX + step.BackX, d.OriginY + step.BackY);
    }
    for (int j = -1; j <= 1; ++j) raster->FillRow(x - 1, y + j, 3, dot);
    return;
  }
  if (step.Angle == skCandidate && d.ShowSlices) {
    d.Surface.MoveTo(x, y);
    d.Surface.LineTo(d.OriginX + step.BackX, d.OriginY + step.BackY);
  }
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) d.Surface.SetPixel(x + i, y + j, dot);
  }
}

}  // namespace

TColor StepKindColor(int32_t kind) {
  switch (kind) {
    case skContour:
      return clRed;
    case skDirect:
      return clFuchsia;
    case skCandidate:
      return 0x0000C0;  // dark red
    default:
      return clBlack;
  }
}

RouteResult WalkRoute(const GridMap& map, int32_t px, int32_t py,
                      const std::optional<RouteDrawing>& drawing, bool skipLaps) {
  if (drawing) drawing->Surface.SetPenColor(clYellow);
  RasterCanvas* raster = drawing ? dynamic_cast<RasterCanvas*>(&drawing->Surface) : nullptr;
  // The target and the map stay fixed during a walk, so the target is probed once.
  const TProbeResult target = ProbePlace(map, map.TargetX, map.TargetY);
  int32_t count = 0;
  struct Position {
    int32_t x, y;
    bool operator==(const Position&) const = default;
  };
  CycleFinder<Position> loop({px, py});
  bool lapsSkipped = !skipLaps;
  for (;;) {
    const TProbeResult d = NavigateStep(map, target, px, py);
    if (drawing) DrawDecision(*drawing, raster, px, py, d);
    if (d.FwdX == 0 && d.FwdY == 0) {
      return {d.Angle == skNone ? RouteOutcome::Arrived : RouteOutcome::Stopped, count};
    }
    px += d.FwdX;
    py += d.FwdY;
    if (++count == kRouteStepLimit) return {RouteOutcome::GaveUp, count};
    if (lapsSkipped) continue;
    if (const int32_t lap = loop.Step({px, py}); lap != 0) {
      // One whole lap of the loop, from here back to here, has just been walked and drawn.
      // Another lap from here repeats the same decisions and drawings in the same order, so it
      // changes nothing: skip every whole lap left before the limit, then walk the rest.
      count += (kRouteStepLimit - count) / lap * lap;
      if (count == kRouteStepLimit) return {RouteOutcome::GaveUp, count};
      lapsSkipped = true;
    }
  }
}

}  // namespace contournav
