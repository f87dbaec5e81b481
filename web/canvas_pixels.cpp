#include "canvas_pixels.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

namespace contournav::web {
namespace {

constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint64_t kOpaquePair = uint64_t{kOpaque} << 32 | kOpaque;

// One row of `count` pixels: copies those that changed; returns the first and one past the last
// changed pixel's index, equal when none did. Two pixels at a time, as one 64-bit word (the
// WebAssembly build has no vectors): a word that did not change costs one compare.
std::pair<int, int> UpdateRow(const TColor* image, uint32_t* canvas, int count) {
  int first = count;
  int last = 0;
  int x = 0;
  for (; x + 2 <= count; x += 2) {
    uint64_t source;
    uint64_t shown;
    std::memcpy(&source, image + x, sizeof source);
    std::memcpy(&shown, canvas + x, sizeof shown);
    source |= kOpaquePair;
    if (source == shown) continue;
    std::memcpy(canvas + x, &source, sizeof source);
    first = std::min(first, x);
    last = x + 2;
  }
  for (; x < count; ++x) {
    const uint32_t source = image[x] | kOpaque;
    if (source == canvas[x]) continue;
    canvas[x] = source;
    first = std::min(first, x);
    last = x + 1;
  }
  return {first, std::max(first, last)};
}

}  // namespace

PixelRect UpdateCanvasPixels(std::span<const TColor> image, int width, const PixelRect& part,
                             std::span<uint32_t> canvas) {
  PixelRect changed;
  const int count = part.Right - part.Left;
  for (int y = part.Top; y < part.Bottom && count > 0; ++y) {
    const auto at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(part.Left);
    const auto [first, last] = UpdateRow(image.data() + at, canvas.data() + at, count);
    if (first == last) continue;
    changed = BoundingUnion(changed, {part.Left + first, y, part.Left + last, y + 1});
  }
  return changed;
}

}  // namespace contournav::web
