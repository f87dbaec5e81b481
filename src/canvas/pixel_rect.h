// A rectangle of pixels, as the canvas and the session name the parts of an image they touch.
#pragma once

#include <algorithm>

namespace contournav {

// Pixels Left <= x < Right, Top <= y < Bottom [Units: px]. Empty when it holds no pixel; every
// empty rectangle means the same thing, whatever its fields.
struct PixelRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  constexpr bool Empty() const { return Right <= Left || Bottom <= Top; }
  constexpr int Width() const { return Empty() ? 0 : Right - Left; }
  constexpr int Height() const { return Empty() ? 0 : Bottom - Top; }
  constexpr bool Contains(int x, int y) const {
    return x >= Left && x < Right && y >= Top && y < Bottom;
  }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The pixels in both; empty when they do not overlap.
constexpr PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}

// The smallest rectangle holding both; an empty one adds nothing.
constexpr PixelRect BoundingUnion(const PixelRect& a, const PixelRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

}  // namespace contournav
