// The legend: what every colour of a walked route and every mark of the route player's overlay
// means, as data for a face to draw (a mark in its colour) and say (a short text for the player's
// panel, a longer one for the help). Context "Legend".
#pragma once

#include <cstdint>
#include <vector>

#include "canvas/color.h"
#include "phrases/phrase.h"

namespace contournav {

// How an entry's mark is drawn: a 3 x 3 dot, a line, a square ring, a short stroke; a cell (its
// colour inside a black ring), the boundary's angle as a bar from Color (angle 0) to EndColor
// (65535), the target's cross, a two-pixel outline, a trail of single pixels.
enum class LegendMark : uint8_t { Dot, Line, Ring, Stroke, Cell, Gradient, Cross, Outline, Trail };

// Which drawing an entry belongs to: the walk, the map, the analysis of a place, or the route
// player (its overlay and the shortest route, in colours of the player's own that no other entry
// has or comes near).
enum class LegendGroup : uint8_t { Walk, Map, Analysis, Player };

struct LegendEntry {
  LegendMark Mark = LegendMark::Dot;
  TColor Color = 0;     // 0x00BBGGRR, as the picture draws it
  TColor EndColor = 0;  // Gradient only: the colour at the bar's other end
  LegendGroup Group = LegendGroup::Walk;
  Phrase Short;  // a few words, for the player's panel
  Phrase Long;   // a sentence part, for the help
};

// The route's dots and lines first (as the walk draws them), the shortest route, the map's cells,
// boundary, cross and check marks, the analysis marks, then the overlay's marks.
const std::vector<LegendEntry>& Legend();

}  // namespace contournav
