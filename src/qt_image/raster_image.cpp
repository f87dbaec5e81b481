#include "qt_image/raster_image.h"

#include <cstddef>

#include "canvas/color.h"

namespace contournav {

void ConvertRasterPart(const RasterCanvas& raster, const QRect& part, QImage& image) {
  const QSize size(raster.Width(), raster.Height());
  if (image.size() != size || image.format() != QImage::Format_RGB32) {
    image = QImage(size, QImage::Format_RGB32);
  }
  const TColor* source = raster.Pixels().data();
  for (int y = part.top(); y <= part.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const TColor* row = source + static_cast<std::ptrdiff_t>(y) * size.width();
    for (int x = part.left(); x <= part.right(); ++x) line[x] = 0xff000000u | TColorToRgb(row[x]);
  }
}

QImage RasterImage(const RasterCanvas& raster) {
  QImage image;
  ConvertRasterPart(raster, QRect(0, 0, raster.Width(), raster.Height()), image);
  return image;
}

}  // namespace contournav
