// The page's copy of the session's image in the canvas's byte order, and what of it changed.
//
// The canvas takes pixels as the bytes red, green, blue, alpha; the session's TColor 0x00BBGGRR
// holds them in that order in memory with a zero alpha, so a pixel becomes the canvas's with its
// alpha set to 255. The copy is what the canvas holds: only the pixels that differ from it need to
// reach the canvas, and often none do (a seek that lands on a picture like the one before).
#pragma once

#include <cstdint>
#include <span>

#include "session/session_picture.h"  // PixelRect and TColor, as the session hands them out

namespace contournav::web {

// Brings `part` of `canvas` (the canvas's copy, `width` pixels a row) up to date with `image`
// (the same size) and returns the smallest rectangle holding every pixel of it that changed;
// empty when none did. [Limit: part inside the image]
PixelRect UpdateCanvasPixels(std::span<const TColor> image, int width, const PixelRect& part,
                             std::span<uint32_t> canvas);

}  // namespace contournav::web
