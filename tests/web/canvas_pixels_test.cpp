// The page's copy of the image for its canvas: every pixel that changed inside the part is
// copied with an opaque alpha and lies inside the rectangle returned; nothing outside the part
// is touched; a part whose pixels the canvas already holds returns an empty rectangle.
#include "canvas_pixels.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace contournav::web {
namespace {

constexpr int kWidth = 7;
constexpr int kHeight = 5;

struct Change {
  int X, Y;
};

struct Case {
  const char* Name;
  PixelRect Part;
  std::vector<Change> Changes;
  PixelRect Expected;  // narrowed to pairs of pixels at most one wider than the change
};

TEST(CanvasPixels, CopiesWhatChangedAndNarrowsTheRectangleToIt) {
  const Case cases[] = {
      {"nothing changed", {0, 0, kWidth, kHeight}, {}, {}},
      {"one pixel at an even column", {0, 0, kWidth, kHeight}, {{2, 1}}, {2, 1, 4, 2}},
      {"one pixel at an odd column", {0, 0, kWidth, kHeight}, {{3, 1}}, {2, 1, 4, 2}},
      {"the row's last, odd one out", {0, 0, kWidth, kHeight}, {{6, 4}}, {6, 4, 7, 5}},
      {"two corners", {0, 0, kWidth, kHeight}, {{0, 0}, {6, 4}}, {0, 0, kWidth, kHeight}},
      {"a part from an odd column", {1, 1, 6, 4}, {{1, 1}, {5, 3}}, {1, 1, 6, 4}},
      {"a change outside the part", {0, 0, 3, 3}, {{5, 4}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<TColor> image(kWidth * kHeight, 0x00102030u);
    std::vector<uint32_t> canvas(image.size(), 0xFF102030u);
    for (const Change& change : c.Changes) {
      image[static_cast<std::size_t>(change.Y * kWidth + change.X)] = 0x00ABCDEFu;
    }
    const std::vector<uint32_t> before = canvas;

    const PixelRect changed = UpdateCanvasPixels(image, kWidth, c.Part, canvas);

    EXPECT_EQ(changed.Left, c.Expected.Left);
    EXPECT_EQ(changed.Top, c.Expected.Top);
    EXPECT_EQ(changed.Right, c.Expected.Right);
    EXPECT_EQ(changed.Bottom, c.Expected.Bottom);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const auto i = static_cast<std::size_t>(y * kWidth + x);
        const bool inPart = c.Part.Contains(x, y);
        EXPECT_EQ(canvas[i], inPart ? (image[i] | 0xFF000000u) : before[i]) << x << "," << y;
        if (canvas[i] != before[i]) {
          EXPECT_TRUE(changed.Contains(x, y)) << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace contournav::web
