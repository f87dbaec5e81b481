// Picture checks for RasterCanvas: compare with an expected picture and, on a mismatch, write the
// actual picture and a diff as PPM files so the fault can be seen.
#pragma once

#include <string>

#include "canvas/raster_canvas.h"

namespace contournav::testing {

// Sets the 3 x 3 pixels centred on (x, y): the dot of a route decision or of a nearest point.
void Dot(RasterCanvas& picture, int x, int y, TColor color);

// Writes the raster as a binary PPM (P6). Returns false when the file cannot be written.
bool WritePpm(const RasterCanvas& canvas, const std::string& path);

// An empty string when the rasters match pixel for pixel; otherwise a description of the first
// mismatches, and `name`-actual.ppm, `name`-expected.ppm and `name`-diff.ppm (differing pixels
// white) are written to the test's output folder (TEST_UNDECLARED_OUTPUTS_DIR or the current
// folder).
std::string CompareRasters(const RasterCanvas& actual, const RasterCanvas& expected,
                           const std::string& name);

}  // namespace contournav::testing
