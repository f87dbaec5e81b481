#include "qt_image/raster_image.h"

#include <cstddef>
#include <cstdint>

#include "canvas/color.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace contournav {
namespace {

// `count` TColor pixels as opaque 0xffRRGGBB: red and blue swap places, green stays. Four pixels
// at a time where the processor has SSE2 (every x86-64 one), so a frame's worth of pixels costs a
// fraction of a nanosecond each.
void ConvertRow(const TColor* __restrict source, QRgb* __restrict target, int count) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i low = _mm_set1_epi32(0xFF);
  const __m128i green = _mm_set1_epi32(0xFF00);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; x + 4 <= count; x += 4) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
    const __m128i red = _mm_slli_epi32(_mm_and_si128(c, low), 16);
    const __m128i blue = _mm_and_si128(_mm_srli_epi32(c, 16), low);
    const __m128i rgb = _mm_or_si128(_mm_or_si128(red, blue), _mm_and_si128(c, green));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), _mm_or_si128(rgb, opaque));
  }
#endif
  for (; x < count; ++x) target[x] = 0xff000000u | TColorToRgb(source[x]);
}

}  // namespace

void ConvertRasterPart(const RasterCanvas& raster, const QRect& part, QImage& image) {
  const QSize size(raster.Width(), raster.Height());
  if (image.size() != size || image.format() != QImage::Format_RGB32) {
    image = QImage(size, QImage::Format_RGB32);
  }
  ConvertRasterPartTo(raster, part, image, part.topLeft());
}

void ConvertRasterPartTo(const RasterCanvas& raster, const QRect& part, QImage& image,
                         const QPoint& at) {
  const TColor* source = raster.Pixels().data();
  const auto width = static_cast<std::ptrdiff_t>(raster.Width());
  for (int y = part.top(); y <= part.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(at.y() + y - part.top()));
    ConvertRow(source + static_cast<std::ptrdiff_t>(y) * width + part.left(), line + at.x(),
               part.width());
  }
}

QImage RasterImage(const RasterCanvas& raster) {
  QImage image;
  ConvertRasterPart(raster, QRect(0, 0, raster.Width(), raster.Height()), image);
  return image;
}

}  // namespace contournav
