// A canvas that keeps the list of what is drawn on it rather than pixels: for walks and trails too
// long to compare as pictures.
#pragma once

#include <vector>

#include "canvas/canvas.h"

namespace contournav::testing {

class RecordingCanvas final : public Canvas {
 public:
  struct Pixel {
    int X, Y;
    TColor Color;
  };
  struct Line {
    int FromX, FromY, ToX, ToY;
    TColor Color;
  };

  void SetPenColor(TColor color) override { pen_ = color; }
  void SetBrushColor(TColor) override {}
  void FillRect(int, int, int, int) override {}
  void Rectangle(int, int, int, int) override {}
  void MoveTo(int x, int y) override {
    x_ = x;
    y_ = y;
  }
  void LineTo(int x, int y) override {
    Lines.push_back({x_, y_, x, y, pen_});
    MoveTo(x, y);
  }
  void SetPixel(int x, int y, TColor color) override { Pixels.push_back({x, y, color}); }

  TColor Pen() const { return pen_; }

  // The walk's 3 x 3 dots: the centre of every run of nine pixels, in drawing order.
  std::vector<Pixel> DotCentres() const {
    std::vector<Pixel> centres;
    for (std::size_t i = 4; i < Pixels.size(); i += 9) centres.push_back(Pixels[i]);
    return centres;
  }

  std::vector<Pixel> Pixels;
  std::vector<Line> Lines;

 private:
  TColor pen_ = 0;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace contournav::testing
