/*
 * Replays a recorded walk by carrying one position from decision to decision, so each step starts
 * where the last one ended.
 */
#include "canvas/trace_drawing.h"

#include <algorithm>

namespace contournav {

PixelRect DrawTraceSteps(const RouteTrace& trace, RasterCanvas& canvas, const RouteStyle& style,
                         int32_t from, int32_t to) {
  canvas.SetPenColor(clYellow);
  PixelRect touched;
  TracePoint p = trace.PositionAt(from);
  const int32_t lap = trace.LapLength();
  const int32_t lapsFrom = trace.SkipAt();
  const int32_t lapsEnd = lapsFrom + trace.LapsSkipped() * lap;
  for (int32_t n = from; n < to;) {
    // At the start of a skipped lap the lap before it is in the picture: whole laps add nothing.
    if (lap != 0 && n >= lapsFrom && n < lapsEnd && (n - lapsFrom) % lap == 0) {
      // p stays put because a lap ends where it began. With laps of 4 from step 10 to 22 and to =
      // 20, n goes from 10 to 18, and steps 18 and 19 are still drawn.
      n += (std::min(to, lapsEnd) - n) / lap * lap;
      if (n >= to) break;
    }
    const RouteDecision d{p.X, p.Y, trace.DecisionAt(n)};
    DrawDecision(canvas, style, d);
    touched = BoundingUnion(touched, DecisionBounds(style, d));
    p.X += d.Step.StepX;
    p.Y += d.Step.StepY;
    ++n;
  }
  return Intersection(touched, canvas.Bounds());
}

PixelRect DrawTrace(const RouteTrace& trace, RasterCanvas& canvas, const RouteStyle& style) {
  return DrawTraceSteps(trace, canvas, style, 0, trace.DecisionCount());
}

}  // namespace contournav
