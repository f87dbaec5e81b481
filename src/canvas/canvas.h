// The drawing surface the program draws on: exactly the operations it needs, in client pixels.
// Implementations clip every operation to their size.
#pragma once

#include "canvas/color.h"

namespace contournav {

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Colour of later outlines and lines; the pen is solid and 1 pixel wide.
  virtual void SetPenColor(TColor color) = 0;
  // Colour of later fills.
  virtual void SetBrushColor(TColor color) = 0;
  // Pixels left <= x < right, top <= y < bottom take the brush colour.
  virtual void FillRect(int left, int top, int right, int bottom) = 0;
  // The same pixels: columns left and right - 1 and rows top and bottom - 1 in the pen colour,
  // the inside in the brush colour.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  // Sets the current position; draws nothing.
  virtual void MoveTo(int x, int y) = 0;
  // A 1-pixel line in the pen colour from the current position up to, not including, (x, y);
  // the current position becomes (x, y).
  virtual void LineTo(int x, int y) = 0;
  // That one pixel takes the colour; the pen is unchanged.
  virtual void SetPixel(int x, int y, TColor color) = 0;
};

}  // namespace contournav
