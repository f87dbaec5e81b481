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

}  // namespace contournav
