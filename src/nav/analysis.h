// Place analysis: shows what the navigation sees from one place.
#pragma once

#include <cstdint>
#include <optional>

#include "canvas/canvas.h"
#include "map/grid_map.h"

namespace contournav {

inline constexpr TColor kNearestLineColor = 0x404000;  // dark teal
inline constexpr TColor kNearestDotColor = 0x004000;   // dark green
inline constexpr int32_t kTrailLimit = 65535;

// Draws, for map pixel (px, py) in 0..543: red lines to every slice of its cell, a teal line and a
// green dot at the nearest boundary point, and a magenta trail following the boundary (angle
// increasing) until the angle comes back to its start. Returns the contour angle of the nearest
// boundary point, 0..65535, or nothing when the place sees no boundary.
std::optional<int32_t> AnalysePlace(const GridMap& map, Canvas& canvas, int originX, int originY,
                                    int32_t px, int32_t py);

}  // namespace contournav
