// Where the map stands in the window's client area, which the session's retained image covers
// pixel for pixel: both faces and the session place the map, and read a press, by these.
// [Units: client px]
#pragma once

#include "map/grid_map.h"

namespace contournav {

inline constexpr int MapOrigin = 16;  // client pixel of map pixel (0, 0), on both axes
inline constexpr int kMapEnd = MapOrigin + kMapPx;  // 560: first client pixel past the map

}  // namespace contournav
