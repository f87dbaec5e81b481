#include "canvas/raster_canvas.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace contournav {
namespace {

// The pixels of LineTo's line from the pixel at `p` by (toX, toY), the end left out, in a raster
// of `width` pixels a row, with no clip test: the same Bresenham steps as LineTo, moving a pointer.
// A line straight along a row, a column or a diagonal takes one fixed step per pixel.
void PlotLineUnclipped(TColor* p, int width, int toX, int toY, TColor color) {
  const int dx = std::abs(toX);
  const int dy = -std::abs(toY);
  const int sx = toX > 0 ? 1 : -1;
  const std::ptrdiff_t rowStep = toY > 0 ? width : -std::ptrdiff_t{width};
  if (dx == 0 || dy == 0 || dx == -dy) {
    const std::ptrdiff_t step = (dx != 0 ? sx : 0) + (dy != 0 ? rowStep : 0);
    for (int n = std::max(dx, -dy); n > 0; --n, p += step) *p = color;
    return;
  }
  int cx = 0;
  int cy = 0;
  int err = dx + dy;
  const int sy = toY > 0 ? 1 : -1;
  while (cx != toX || cy != toY) {
    *p = color;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      cx += sx;
      p += sx;
    }
    if (e2 <= dx) {
      err += dx;
      cy += sy;
      p += rowStep;
    }
  }
}

}  // namespace

RasterCanvas::RasterCanvas(int width, int height, TColor fill) {
  Resize(width, height, fill);
}

void RasterCanvas::Resize(int width, int height, TColor fill) {
  assert(width >= 0 && height >= 0);
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
  clip_ = Bounds();
}

TColor RasterCanvas::Pixel(int x, int y) const {
  assert(x >= 0 && x < width_ && y >= 0 && y < height_);
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void RasterCanvas::PutRow(int x, int y, const TColor* pixels, int count) {
  assert(count >= 0);
  if (y < clip_.Top || y >= clip_.Bottom) return;
  const int x0 = std::max(x, clip_.Left);
  const int x1 = static_cast<int>(std::min(int64_t{x} + count, int64_t{clip_.Right}));
  if (x0 >= x1) return;
  TColor* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  // memcpy, not a copy that may overlap: under AddressSanitizer that one is a byte loop.
  std::memcpy(row + x0, pixels + (x0 - x), static_cast<std::size_t>(x1 - x0) * sizeof(TColor));
}

void RasterCanvas::FillRect(int left, int top, int right, int bottom) {
  const PixelRect r = Intersection({left, top, right, bottom}, clip_);
  if (r.Empty()) return;  // also keeps row + Left inside the raster when left lies beyond it
  for (int y = r.Top; y < r.Bottom; ++y) {
    TColor* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    std::fill(row + r.Left, row + r.Right, brush_);
  }
}

void RasterCanvas::FillRow(int x, int y, int count, TColor color) {
  if (y < clip_.Top || y >= clip_.Bottom) return;
  const int x0 = std::max(x, clip_.Left);
  const int x1 = static_cast<int>(std::min(int64_t{x} + count, int64_t{clip_.Right}));
  TColor* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  for (int i = x0; i < x1; ++i) row[i] = color;
}

void RasterCanvas::FillBox(const PixelRect& box, TColor color) {
  const PixelRect r = Intersection(box, clip_);
  if (r.Empty()) return;
  for (int y = r.Top; y < r.Bottom; ++y) {
    TColor* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    std::fill(row + r.Left, row + r.Right, color);
  }
}

void RasterCanvas::FillDot(int x, int y, TColor color) {
  if (x > clip_.Left && x < clip_.Right - 1 && y > clip_.Top && y < clip_.Bottom - 1) {
    const auto w = static_cast<std::size_t>(width_);
    TColor* p =
        pixels_.data() + static_cast<std::size_t>(y - 1) * w + static_cast<std::size_t>(x - 1);
    p[0] = p[1] = p[2] = color;
    p[w] = p[w + 1] = p[w + 2] = color;
    p[2 * w] = p[2 * w + 1] = p[2 * w + 2] = color;
    return;
  }
  // Cut by the clip, anywhere an int reaches: the dot's box in 64 bits, then cut to the clip.
  const auto bound = [](int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
  };
  FillBox(
      {bound(int64_t{x} - 1), bound(int64_t{y} - 1), bound(int64_t{x} + 2), bound(int64_t{y} + 2)},
      color);
}

void RasterCanvas::Rectangle(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  FillRect(left, top, right, bottom);
  for (int x = left; x < right; ++x) {
    Plot(x, top, pen_);
    Plot(x, bottom - 1, pen_);
  }
  for (int y = top; y < bottom; ++y) {
    Plot(left, y, pen_);
    Plot(right - 1, y, pen_);
  }
}

// Bresenham from the current position to (x, y), the end pixel left out.
void RasterCanvas::LineTo(int x, int y) {
  if (clip_.Contains(penX_, penY_) && clip_.Contains(x, y)) {
    // The clip is a rectangle, so every pixel between two ends inside it lies inside it too.
    TColor* start = pixels_.data() +
                    static_cast<std::size_t>(penY_) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(penX_);
    PlotLineUnclipped(start, width_, x - penX_, y - penY_, pen_);
    penX_ = x;
    penY_ = y;
    return;
  }
  int64_t cx = penX_;
  int64_t cy = penY_;
  const int64_t dx = std::abs(int64_t{x} - cx);
  const int64_t dy = -std::abs(int64_t{y} - cy);
  const int sx = cx < x ? 1 : -1;
  const int sy = cy < y ? 1 : -1;
  int64_t err = dx + dy;
  while (cx != x || cy != y) {
    Plot(static_cast<int>(cx), static_cast<int>(cy), pen_);
    const int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      cx += sx;
    }
    if (e2 <= dx) {
      err += dx;
      cy += sy;
    }
  }
  penX_ = x;
  penY_ = y;
}

void RasterCanvas::SetPixel(int x, int y, TColor color) {
  Plot(x, y, color);
}

}  // namespace contournav
