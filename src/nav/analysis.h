// Place analysis: what the navigation sees from one place: the slices of its cell, its nearest
// boundary point with that point's contour angle, and the trail that follows the boundary from it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "map/grid_map.h"

namespace contournav {

inline constexpr int32_t kTrailLimit = 65535;

struct MapPoint {
  int32_t X = 0;  // [Units: map px]
  int32_t Y = 0;
  friend bool operator==(const MapPoint&, const MapPoint&) = default;
};

struct PlaceAnalysis {
  MapPoint Place;
  // For every slice recorded in the place's cell, in the order N, S, W, E, SW, SE, NW, NE: the
  // pixel in the recorded wall cell at the place's own offset within its cell. Entries from
  // SliceCount on are unused.
  MapPoint SliceEnds[8] = {};
  int32_t SliceCount = 0;
  // The contour angle of the nearest boundary point, 0..65535; empty when the place sees no
  // boundary (then Nearest and Trail are empty too).
  std::optional<int32_t> Angle;
  MapPoint Nearest;  // the nearest boundary point
  // The trail's positions in order, from the place on: it follows the nearest candidate's forward
  // step (angle increasing) until the angle has changed and come back to its start, the place sees
  // nothing, or 65537 positions. A trail that comes back to an earlier state only goes round the
  // same positions again, so it ends there: at most one copy of each position's loop is kept.
  std::vector<MapPoint> Trail;
};

// Analyses map pixel (px, py). Its cell is (px / 8, py / 8), truncating toward zero; a place whose
// cell is off the grid sees nothing.
PlaceAnalysis AnalysePlace(const GridMap& map, int32_t px, int32_t py);

}  // namespace contournav
