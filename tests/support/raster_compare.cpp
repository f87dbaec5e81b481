/*
 * Compares two rasters pixel by pixel and leaves pictures behind when they differ. CompareRasters
 * gathers the text and a black diff raster in one pass, then writes three files through WritePpm
 * to the folder OutputPath picks. Matching rasters write nothing.
 */
#include "support/raster_compare.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace contournav::testing {
namespace {

std::string OutputPath(const std::string& file) {
  const char* dir = std::getenv("TEST_UNDECLARED_OUTPUTS_DIR");
  return dir != nullptr ? std::string(dir) + "/" + file : file;
}

}  // namespace

void Dot(RasterCanvas& picture, int x, int y, TColor color) {
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) picture.SetPixel(x + i, y + j, color);
  }
}

bool WritePpm(const RasterCanvas& canvas, const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  std::fprintf(f, "P6\n%d %d\n255\n", canvas.Width(), canvas.Height());
  for (TColor c : canvas.Pixels()) {
    // TColor holds red in its lowest byte, while PPM wants red first: 0x0000FF becomes 255, 0, 0.
    const unsigned char rgb[3] = {static_cast<unsigned char>(c & 0xFF),
                                  static_cast<unsigned char>((c >> 8) & 0xFF),
                                  static_cast<unsigned char>((c >> 16) & 0xFF)};
    std::fwrite(rgb, 1, 3, f);
  }
  return std::fclose(f) == 0;
}

std::string CompareRasters(const RasterCanvas& actual, const RasterCanvas& expected,
                           const std::string& name) {
  std::ostringstream out;
  // The loops below use the actual raster's size for both, so a difference in size returns here,
  // before any picture is written.
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
    out << "size " << actual.Width() << "x" << actual.Height() << " != " << expected.Width() << "x"
        << expected.Height();
    return out.str();
  }
  RasterCanvas diff(actual.Width(), actual.Height(), clBlack);
  int mismatches = 0;
  for (int y = 0; y < actual.Height(); ++y) {
    for (int x = 0; x < actual.Width(); ++x) {
      if (actual.Pixel(x, y) == expected.Pixel(x, y)) continue;
      diff.SetPixel(x, y, 0xFFFFFF);
      // Counts every mismatch but describes only the first ten: 25 differences give ten lines and
      // "25 pixels differ".
      if (mismatches++ < 10) {
        // std::dec restores decimal for the next coordinates and the final count.
        out << "(" << x << ", " << y << "): 0x" << std::hex << actual.Pixel(x, y) << " != 0x"
            << expected.Pixel(x, y) << std::dec << "\n";
      }
    }
  }
  if (mismatches == 0) return {};
  out << mismatches << " pixels differ; see " << name << "-diff.ppm";
  WritePpm(actual, OutputPath(name + "-actual.ppm"));
  WritePpm(expected, OutputPath(name + "-expected.ppm"));
  WritePpm(diff, OutputPath(name + "-diff.ppm"));
  return out.str();
}

}  // namespace contournav::testing
