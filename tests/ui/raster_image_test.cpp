// The raster's pixels as Qt's opaque 0xffRRGGBB, for every part the view converts: any width
// (the four-at-a-time rows and their tails) and any place, and nothing outside the part.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cstdint>

#include "canvas/color.h"
#include "canvas/raster_canvas.h"
#include "qt_image/raster_image.h"

namespace contournav::testing {
namespace {

TEST(RasterImageTest, ConvertsExactlyThePartAsked) {
  RasterCanvas raster(37, 11);
  uint32_t seed = 99;
  for (int y = 0; y < raster.Height(); ++y) {
    for (int x = 0; x < raster.Width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      raster.SetPixel(x, y, seed >> 8);  // any TColor: 0x00BBGGRR
    }
  }
  const QRect parts[] = {{0, 0, 37, 11}, {3, 2, 1, 1}, {5, 4, 7, 3}, {1, 0, 33, 9}, {36, 10, 1, 1}};
  for (const QRect& part : parts) {
    SCOPED_TRACE(::testing::Message()
                 << part.x() << ", " << part.y() << ", " << part.width() << " x " << part.height());
    QImage image(raster.Width(), raster.Height(), QImage::Format_RGB32);
    image.fill(0xff345678u);
    ConvertRasterPart(raster, part, image);
    for (int y = 0; y < raster.Height(); ++y) {
      for (int x = 0; x < raster.Width(); ++x) {
        const QRgb expected =
            part.contains(x, y) ? 0xff000000u | TColorToRgb(raster.Pixel(x, y)) : 0xff345678u;
        ASSERT_EQ(image.pixel(x, y), expected) << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace contournav::testing
