/*
 * Draws the analysis of one place and works out the rectangle that covers the drawing. Both
 * functions go through the same parts and stop at the same point when there is no angle, so a mark
 * added to one needs its pixels added to the other.
 */
#include "canvas/analysis_drawing.h"

namespace contournav {

void DrawPlaceAnalysis(const PlaceAnalysis& a, Canvas& canvas, int originX, int originY) {
  const int x = originX + a.Place.X;
  const int y = originY + a.Place.Y;
  canvas.SetPenColor(clRed);
  for (int32_t i = 0; i < a.SliceCount; ++i) {
    canvas.MoveTo(x, y);
    canvas.LineTo(originX + a.SliceEnds[i].X, originY + a.SliceEnds[i].Y);
  }
  if (!a.Angle) return;

  const int pointX = originX + a.Nearest.X;
  const int pointY = originY + a.Nearest.Y;
  canvas.SetPenColor(kAnalysisLineColor);
  canvas.MoveTo(x, y);
  canvas.LineTo(pointX, pointY);
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) canvas.SetPixel(pointX + i, pointY + j, kAnalysisDotColor);
  }
  for (const MapPoint& p : a.Trail) canvas.SetPixel(originX + p.X, originY + p.Y, clFuchsia);
}

PixelRect PlaceAnalysisBounds(const PlaceAnalysis& a, int originX, int originY) {
  // The right and bottom edges are exclusive: x = 10 with reach 1 gives 9 to 12, covering pixels
  // 9, 10 and 11.
  const auto pixel = [&](int32_t x, int32_t y, int reach) {
    return PixelRect{originX + x - reach, originY + y - reach, originX + x + reach + 1,
                     originY + y + reach + 1};
  };
  PixelRect r = pixel(a.Place.X, a.Place.Y, 0);
  for (int32_t i = 0; i < a.SliceCount; ++i) {
    r = BoundingUnion(r, pixel(a.SliceEnds[i].X, a.SliceEnds[i].Y, 0));
  }
  if (!a.Angle) return r;
  // Reach 1 matches the 3 x 3 dot.
  r = BoundingUnion(r, pixel(a.Nearest.X, a.Nearest.Y, 1));
  for (const MapPoint& p : a.Trail) r = BoundingUnion(r, pixel(p.X, p.Y, 0));
  return r;
}

}  // namespace contournav
