// A software raster of 32-bit pixels implementing Canvas. The window keeps one the size of its
// client area as its retained image; tests read its pixels.
//
// Every operation draws only inside the clip rectangle, which is the whole raster unless SetClip
// narrows it: a part of a picture can be drawn again by replaying the whole picture's operations
// with the clip set to that part.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/pixel_rect.h"

namespace contournav {

class RasterCanvas final : public Canvas {
 public:
  // A width x height raster, every pixel `fill`. [Limit: width, height >= 0]
  RasterCanvas(int width, int height, TColor fill = clBlack);

  void SetPenColor(TColor color) override { pen_ = color; }
  void SetBrushColor(TColor color) override { brush_ = color; }
  // Out of line, like every per-pixel loop here: a build that instruments its callers for coverage
  // (the fuzzers) must not compile the loop into them.
  void FillRect(int left, int top, int right, int bottom) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override {
    penX_ = x;
    penY_ = y;
  }
  void LineTo(int x, int y) override;
  void SetPixel(int x, int y, TColor color) override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  TColor PenColor() const { return pen_; }
  TColor BrushColor() const { return brush_; }
  // The colour at (x, y). [Limit: 0 <= x < Width(), 0 <= y < Height()]
  TColor Pixel(int x, int y) const;
  // Row-major TColor pixels, Width() per row.
  const std::vector<TColor>& Pixels() const { return pixels_; }
  // Gives the raster a new size, every pixel `fill`, and a clip of the whole raster; pen, brush
  // and position stay.
  void Resize(int width, int height, TColor fill = clBlack);

  // The whole raster.
  PixelRect Bounds() const { return {0, 0, width_, height_}; }
  // Later operations draw only inside `clip` (intersected with the raster) until the next
  // SetClip or Resize.
  void SetClip(const PixelRect& clip) { clip_ = Intersection(clip, Bounds()); }
  PixelRect Clip() const { return clip_; }
  // Pixels (x + i, y) for 0 <= i < count take pixels[i], inside the clip. The fast way to draw
  // a prepared row. [Limit: count >= 0; pixels holds count colours, none of the raster's own]
  void PutRow(int x, int y, const TColor* pixels, int count);
  // Pixels (x + i, y) for 0 <= i < count take `color`, inside the clip; pen and brush stay.
  // [Limit: count >= 0]
  void FillRow(int x, int y, int count, TColor color);
  // The pixels of `box` take `color`, inside the clip; pen and brush stay.
  void FillBox(const PixelRect& box, TColor color);
  // The 3 x 3 dot centred on (x, y) takes `color`, inside the clip; pen and brush stay. Nine
  // stores when the dot lies inside the clip: a walk draws one per pixel walked.
  void FillDot(int x, int y, TColor color);

 private:
  void Plot(int x, int y, TColor color) {
    if (!clip_.Contains(x, y)) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = color;
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<TColor> pixels_;
  PixelRect clip_;
  TColor pen_ = clBlack;
  TColor brush_ = 0xFFFFFF;
  int penX_ = 0;
  int penY_ = 0;
};

}  // namespace contournav
