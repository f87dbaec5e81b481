// What a face's view does with the session's image after an event, for the benchmarks that
// measure an event as the user sees it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas/color.h"
#include "canvas/raster_canvas.h"
#include "session/editing_session.h"

namespace contournav::bench {

// Takes the rectangle that changed and converts those pixels into the view's shown frame (ARGB,
// EditingSession::kClientWidth pixels a row), as its paint of that rectangle does.
inline void HandToView(const RasterCanvas& image, const PixelRect& changed,
                       std::vector<uint32_t>& frame) {
  constexpr int kWidth = EditingSession::kClientWidth;
  const TColor* source = image.Pixels().data();
  for (int y = changed.Top; y < changed.Bottom; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * kWidth;
    for (int x = changed.Left; x < changed.Right; ++x) {
      frame[row + static_cast<std::size_t>(x)] =
          0xff000000u | TColorToRgb(source[row + static_cast<std::size_t>(x)]);
    }
  }
}

}  // namespace contournav::bench
