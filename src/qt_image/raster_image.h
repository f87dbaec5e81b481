// The retained raster as a QImage: the one conversion from TColor (0x00BBGGRR) to QImage's opaque
// 0xffRRGGBB, for the view, the picture export and the evaluator's heat map.
//
// (The raster's own bytes would read as RGBX8888, but Qt 6.4 takes that fourth byte, 0 here, as
// alpha when it composes: every pixel is converted instead.)
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include "canvas/raster_canvas.h"

namespace contournav {

// Converts the pixels of `part` [Units: raster px, inside the raster] into the same pixels of
// `image`, which is made a Format_RGB32 image of the raster's size first when it is not one.
void ConvertRasterPart(const RasterCanvas& raster, const QRect& part, QImage& image);

// Converts the pixels of `part` [Units: raster px, inside the raster] into `image` with the part's
// top-left at `at`, which must leave the part inside the image; `image` is a 32-bit image whose
// opaque pixels read 0xffRRGGBB (Format_RGB32, Format_ARGB32 or Format_ARGB32_Premultiplied).
void ConvertRasterPartTo(const RasterCanvas& raster, const QRect& part, QImage& image,
                         const QPoint& at);

// The whole raster as a Format_RGB32 image.
QImage RasterImage(const RasterCanvas& raster);

}  // namespace contournav
