/*
 * Runs the route walk with a painter as its visitor, so decisions are drawn as the walk reports
 * them and nothing here stores the route. Slice lines take the canvas's current pen colour:
 * DrawRoute sets it to yellow before walking, while a caller drawing single decisions must set it
 * first. A decision's rectangle is worked out apart from its drawing, so the two must change
 * together.
 */
#include "canvas/route_drawing.h"

#include <algorithm>

namespace contournav {
namespace {

// The walk's visitor that draws each decision on a canvas of static type CanvasType, so that a
// raster gets the direct overload; with Bounded, it also collects the pixels the decisions touch.
template <typename CanvasType, bool Bounded>
class RoutePainter {
 public:
  RoutePainter(CanvasType& canvas, const RouteStyle& style) : canvas_(canvas), style_(style) {}
  void OnDecision(const RouteDecision& d) {
    DrawDecision(canvas_, style_, d);
    // Unbounded painters skip this, and their Touched() stays empty.
    if constexpr (Bounded) touched_ = BoundingUnion(touched_, DecisionBounds(style_, d));
  }
  void OnLoop(const RouteLoop&) {}
  const PixelRect& Touched() const { return touched_; }

 private:
  CanvasType& canvas_;
  RouteStyle style_;
  PixelRect touched_;
};

template <typename CanvasType>
RouteResult WalkAndDraw(const GridMap& map, int32_t px, int32_t py, CanvasType& canvas,
                        const RouteStyle& style, bool skipLaps) {
  canvas.SetPenColor(clYellow);
  RoutePainter<CanvasType, false> painter(canvas, style);
  return WalkRoute(map, px, py, painter, skipLaps);
}

// Shared by the bounds and both drawing overloads, so a rectangle allows for a line exactly when
// one is drawn.
bool DrawsSliceLine(const RouteStyle& style, const RouteDecision& d) {
  return style.ShowSlices && d.Step.Kind == skCandidate;
}

}  // namespace

PixelRect DecisionBounds(const RouteStyle& style, const RouteDecision& d) {
  const int x = style.OriginX + d.X;
  const int y = style.OriginY + d.Y;
  PixelRect r{x - 1, y - 1, x + 2, y + 2};
  if (DrawsSliceLine(style, d)) {
    // The + 1 makes the far edges exclusive: x = 10 and ax = 20 give Left 10, Right 21. LineTo
    // leaves the end pixel out, so the box may hold slightly more than is drawn, not less.
    const int ax = style.OriginX + d.Step.AimX;
    const int ay = style.OriginY + d.Step.AimY;
    r = BoundingUnion(r,
                      {std::min(x, ax), std::min(y, ay), std::max(x, ax) + 1, std::max(y, ay) + 1});
  }
  return r;
}

TColor StepKindColor(StepKind kind) {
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

void DrawDecision(Canvas& canvas, const RouteStyle& style, const RouteDecision& d) {
  const int x = style.OriginX + d.X;
  const int y = style.OriginY + d.Y;
  // The line goes first so that the dot covers its start; in the other order the line would cut
  // through the dot.
  if (DrawsSliceLine(style, d)) {
    canvas.MoveTo(x, y);
    canvas.LineTo(style.OriginX + d.Step.AimX, style.OriginY + d.Step.AimY);
  }
  const TColor dot = StepKindColor(d.Step.Kind);
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) canvas.SetPixel(x + i, y + j, dot);
  }
}

void DrawDecision(RasterCanvas& canvas, const RouteStyle& style, const RouteDecision& d) {
  const int x = style.OriginX + d.X;
  const int y = style.OriginY + d.Y;
  if (DrawsSliceLine(style, d)) {
    canvas.MoveTo(x, y);
    canvas.LineTo(style.OriginX + d.Step.AimX, style.OriginY + d.Step.AimY);
  }
  canvas.FillDot(x, y, StepKindColor(d.Step.Kind));
}

// Touched is gathered without regard to the clip, so under a narrowed clip the result can exceed
// the pixels changed; with no positions it is empty.
PixelRect DrawShortestRoute(RasterCanvas& canvas, int originX, int originY,
                            const std::vector<TracePoint>& positions) {
  PixelRect touched;
  for (const TracePoint& p : positions) {
    const int x = originX + p.X;
    const int y = originY + p.Y;
    for (int j = -1; j <= 1; ++j) canvas.FillRow(x - 1, y + j, 3, kShortestRouteColor);
    touched = BoundingUnion(touched, {x - 1, y - 1, x + 2, y + 2});
  }
  return Intersection(touched, canvas.Bounds());
}

RouteResult DrawRoute(const GridMap& map, int32_t px, int32_t py, Canvas& canvas,
                      const RouteStyle& style, bool skipLaps) {
  return WalkAndDraw(map, px, py, canvas, style, skipLaps);
}

RouteResult DrawRoute(const GridMap& map, int32_t px, int32_t py, RasterCanvas& canvas,
                      const RouteStyle& style, bool skipLaps) {
  return WalkAndDraw(map, px, py, canvas, style, skipLaps);
}

RouteResult DrawRoute(const GridMap& map, int32_t px, int32_t py, RasterCanvas& canvas,
                      const RouteStyle& style, PixelRect& touched, bool skipLaps) {
  canvas.SetPenColor(clYellow);
  RoutePainter<RasterCanvas, true> painter(canvas, style);
  const RouteResult result = WalkRoute(map, px, py, painter, skipLaps);
  // Joined to what the caller passed in, so one rectangle can gather several walks; it must start
  // empty to describe this one alone.
  touched = BoundingUnion(touched, Intersection(painter.Touched(), canvas.Bounds()));
  return result;
}

}  // namespace contournav
