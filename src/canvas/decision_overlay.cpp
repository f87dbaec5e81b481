#include "canvas/decision_overlay.h"

#include <algorithm>

namespace contournav {
namespace {

// Length of the short strokes that show a tried step. [Units: px]
constexpr int kTryStroke = 6;

// Draws lines and marks in client pixels and keeps the rectangle they touch.
class OverlayPen {
 public:
  OverlayPen(RasterCanvas& canvas, int originX, int originY)
      : canvas_(canvas), ox_(originX), oy_(originY) {}

  // A line from map pixel (x0, y0) to (x1, y1), both ends included.
  void Line(int x0, int y0, int x1, int y1, TColor color) {
    canvas_.SetPenColor(color);
    canvas_.MoveTo(ox_ + x0, oy_ + y0);
    canvas_.LineTo(ox_ + x1, oy_ + y1);
    canvas_.SetPixel(ox_ + x1, oy_ + y1, color);
    Touch(x0, y0, x1, y1);
  }

  // A square ring of side 2 * radius + 1 around map pixel (x, y).
  void Ring(int x, int y, int radius, TColor color) {
    canvas_.SetPenColor(color);
    canvas_.SetBrushColor(color);
    const int l = ox_ + x - radius;
    const int t = oy_ + y - radius;
    const int r = ox_ + x + radius + 1;
    const int b = oy_ + y + radius + 1;
    canvas_.FillRect(l, t, r, t + 1);
    canvas_.FillRect(l, b - 1, r, b);
    canvas_.FillRect(l, t, l + 1, b);
    canvas_.FillRect(r - 1, t, r, b);
    Touch(x - radius, y - radius, x + radius, y + radius);
  }

  PixelRect Touched() const { return Intersection(touched_, canvas_.Bounds()); }

 private:
  void Touch(int x0, int y0, int x1, int y1) {
    touched_ = BoundingUnion(touched_, {ox_ + std::min(x0, x1), oy_ + std::min(y0, y1),
                                        ox_ + std::max(x0, x1) + 1, oy_ + std::max(y0, y1) + 1});
  }

  RasterCanvas& canvas_;
  int ox_;
  int oy_;
  PixelRect touched_;
};

TColor SeenColor(const StepExplanation& e, int32_t i) {
  if (i == e.Best) return kWinnerLineColor;
  if (i == e.Nearest) return kNearestLineColor;
  return kSeenLineColor;
}

}  // namespace

PixelRect DrawDecisionOverlay(RasterCanvas& canvas, int originX, int originY,
                              const StepExplanation& e) {
  OverlayPen pen(canvas, originX, originY);
  // Plain seen points first, so the nearest and the winner stay on top where lines cross.
  for (int pass = 0; pass < 2; ++pass) {
    for (int32_t i = 0; i < e.Count; ++i) {
      const bool marked = i == e.Best || i == e.Nearest;
      if (marked != (pass == 1)) continue;
      const SeenPoint& s = e.Seen[i];
      pen.Line(e.X, e.Y, s.X, s.Y, SeenColor(e, i));
    }
  }
  if (e.GoalAngle != -1) pen.Ring(e.GoalX, e.GoalY, 2, kGoalColor);
  if (e.Decision.Kind == skDirect) pen.Line(e.X, e.Y, e.TargetX, e.TargetY, kWinnerLineColor);
  for (int32_t i = 0; i < e.TryCount; ++i) {
    const TriedStep& t = e.Tries[i];
    if (t.Free) continue;
    pen.Line(e.X, e.Y, e.X + kTryStroke * t.StepX, e.Y + kTryStroke * t.StepY, kBlockedTryColor);
  }
  if (!e.Decision.Stops()) {
    pen.Line(e.X, e.Y, e.X + kTryStroke * e.Decision.StepX, e.Y + kTryStroke * e.Decision.StepY,
             kTakenStepColor);
  }
  pen.Ring(e.X, e.Y, kMarkerRadius, kMarkerColor);
  return pen.Touched();
}

}  // namespace contournav
