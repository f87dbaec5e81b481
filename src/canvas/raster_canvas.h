// A software raster of 32-bit pixels implementing Canvas. The window keeps one the size of its
// client area as its retained image; tests read its pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas/canvas.h"

namespace contournav {

class RasterCanvas final : public Canvas {
 public:
  // A width x height raster, every pixel `fill`. [Limit: width, height >= 0]
  RasterCanvas(int width, int height, TColor fill = clBlack);

  void SetPenColor(TColor color) override { pen_ = color; }
  void SetBrushColor(TColor color) override { brush_ = color; }
  void FillRect(int left, int top, int right, int bottom) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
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
  // Gives the raster a new size, every pixel `fill`; pen, brush and position stay.
  void Resize(int width, int height, TColor fill = clBlack);

 private:
  void Plot(int x, int y, TColor color);

  int width_ = 0;
  int height_ = 0;
  std::vector<TColor> pixels_;
  TColor pen_ = clBlack;
  TColor brush_ = 0xFFFFFF;
  int penX_ = 0;
  int penY_ = 0;
};

}  // namespace contournav
