#include "canvas/raster_canvas.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace contournav {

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
  std::copy(pixels + (x0 - x), pixels + (x1 - x), row + x0);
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

void RasterCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

// Bresenham from the current position to (x, y), the end pixel left out.
void RasterCanvas::LineTo(int x, int y) {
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
