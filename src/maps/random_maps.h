// Random maps that pass the connectivity check, for the example maps, property tests and fuzz
// corpora.
#pragma once

#include <random>

#include "map/grid_map.h"

namespace contournav::maps {

// A map grown from `stamps` random space brushes (sizes 1..maxBrush) and then repaired until the
// connectivity check passes: free cells outside the first free piece become wall, wall islands
// become free, and the wall cells of every crosswise 2 x 2 block become free. Never all walls.
// The map holds no marks and its records are not computed.
GridMap RandomSimplyConnectedMap(std::mt19937& rng, int stamps, int maxBrush = 6);
// The same on a grid of width x height cells. [Limit: 4 <= width, height <= kMaxGridSide]
GridMap RandomSimplyConnectedMap(std::mt19937& rng, int stamps, int maxBrush, int32_t width,
                                 int32_t height);

// Makes the map pass the connectivity check as described above (adds a free cell at (W/2 - 1,
// H/2 - 1), (33, 33) on 68 x 68, when it has none). Returns the number of repair rounds.
int RepairToSimplyConnected(GridMap& map);

}  // namespace contournav::maps
