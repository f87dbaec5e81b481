/*
 * Plots a stretch of trail positions one pixel each and gathers their bounding rectangle; the
 * redraw replays the same plotting under a narrowed clip, so both give the same pixels inside that
 * part.
 */
#include "canvas/rival_drawing.h"

namespace contournav {

PixelRect DrawRivalTrail(RasterCanvas& canvas, int originX, int originY,
                         const std::vector<TracePoint>& positions, std::size_t from,
                         std::size_t to) {
  PixelRect touched;
  for (std::size_t i = from; i < to; ++i) {
    const int x = originX + positions[i].X;
    const int y = originY + positions[i].Y;
    canvas.SetPixel(x, y, kRivalColor);
    touched = BoundingUnion(touched, {x, y, x + 1, y + 1});
  }
  return Intersection(touched, canvas.Bounds());
}

void RedrawRivalTrail(RasterCanvas& canvas, int originX, int originY,
                      const std::vector<TracePoint>& positions, std::size_t from, std::size_t to,
                      const PixelRect& part) {
  if (part.Empty()) return;
  const PixelRect clip = canvas.Clip();
  // SetClip replaces the clip, so the caller's is intersected in here and put back below.
  canvas.SetClip(Intersection(part, clip));
  DrawRivalTrail(canvas, originX, originY, positions, from, to);
  canvas.SetClip(clip);
}

}  // namespace contournav
