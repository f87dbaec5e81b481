// Pictures of a long walk's route kept every kInterval decisions, so that the route player draws
// the route up to any decision by laying the last picture kept before it over the map and
// replaying at most kInterval decisions, however long the walk.
//
// A kept picture is the route alone: the pixels that drawing decisions 0..d-1 on an empty canvas
// sets, each as an index into the few colours a route is drawn in (a byte a pixel), over the
// rectangle those decisions touched; every other pixel is left as it lies. Decisions draw only
// solid pixels, so laying it over the map (and whatever lies under the route) gives the pixels
// that drawing those decisions there gives. Memory: one byte per pixel of the route's rectangle
// per picture, at most 65535 / kInterval pictures of the map's square (545 x 545 px, 297 KB):
// under 19 MB for the longest walk spread over the whole map, a few KB for one that stays in a
// corner. Building them draws the walk once, on a scratch raster of the picture's size. A walk that
// keeps at most kInterval decisions (laps skipped) replays them all at least as fast and keeps
// none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas/pixel_rect.h"
#include "canvas/raster_canvas.h"
#include "canvas/route_drawing.h"
#include "nav/route_trace.h"

namespace contournav {

class RouteCheckpoints {
 public:
  static constexpr int32_t kInterval = 1024;  // [Units: decisions] between kept pictures

  // Keeps the pictures of `trace` drawn with `style` on a canvas of `width` x `height` [Units:
  // px], every kInterval decisions; none when the trace keeps few decisions.
  void Build(const RouteTrace& trace, const RouteStyle& style, int width, int height);
  // Whether Build ran since the last Clear (it may have kept none).
  bool Built() const { return built_; }
  void Clear() {
    pictures_.clear();
    built_ = false;
  }

  // The decisions of the last picture kept of at most `decisions` decisions (0: none, draw from
  // the start).
  int32_t Before(int32_t decisions) const;
  // Lays the picture of `decisions` decisions (a value Before gave, not 0) over `canvas`, inside
  // `part` and the canvas's clip only. Returns the rectangle it may have changed.
  PixelRect LayOver(int32_t decisions, RasterCanvas& canvas, const PixelRect& part) const;

  std::size_t Count() const { return pictures_.size(); }
  // Bytes the kept pictures hold.
  std::size_t Bytes() const;

 private:
  struct Picture {
    int32_t Decisions = 0;
    PixelRect Bounds;             // [Units: client px]
    std::vector<uint8_t> Pixels;  // row by row over Bounds: 0 untouched, else palette_[i - 1]
  };

  // Keeps the scratch's picture over `bounds` (every pixel drawn so far), `drawn` the part the
  // decisions since the last picture touched.
  void Keep(const RasterCanvas& scratch, int32_t decisions, const PixelRect& bounds,
            const PixelRect& drawn);
  // Copies `from` into `to`, whose bounds hold its bounds.
  static void CopyPicture(const Picture& from, Picture& to);
  // The index a kept picture holds for scratch colour `c` (0: untouched), the palette grown by
  // a colour not met before. Out of the per-pixel loop, which meets a new colour rarely.
  uint8_t PaletteIndex(TColor c);

  std::vector<TColor> palette_;
  std::vector<Picture> pictures_;  // by Decisions, ascending
  bool built_ = false;
};

}  // namespace contournav
