// The legend: what every colour of a walked route and every mark of the route player's overlay
// means, as data for a face to draw (a mark in its colour) and say (a short text for the player's
// panel, a longer one for the help). Context "Legend".
#pragma once

#include <cstdint>
#include <vector>

#include "canvas/color.h"
#include "phrases/phrase.h"

namespace contournav {

// How an entry's mark is drawn: a 3 x 3 dot, a line, a square ring or a short stroke.
enum class LegendMark : uint8_t { Dot, Line, Ring, Stroke };

struct LegendEntry {
  LegendMark Mark = LegendMark::Dot;
  TColor Color = 0;  // 0x00BBGGRR, as the picture draws it
  Phrase Short;      // a few words, for the player's panel
  Phrase Long;       // a sentence part, for the help
};

// The route's dots and lines first (as the walk draws them, then the shortest route), then the
// overlay's marks.
const std::vector<LegendEntry>& Legend();

}  // namespace contournav
