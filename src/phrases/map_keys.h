// The keys of the map, as both faces list them in their help: which keys, and what they do with
// the map's cursor (session/map_cursor.h). Texts as OutcomeText, context "contournav::MapKeys".
#pragma once

#include <span>

#include "phrases/outcome_texts.h"

namespace contournav {

struct MapKeyHelp {
  OutcomeText Keys;    // the key or keys, as the keyboard names them
  OutcomeText Action;  // what they do, the end of a sentence after the keys
};

// The heading of the list.
OutcomeText MapKeysTitle();
// Tab to the map, the arrows, the paint key, the walk and target keys, in that order.
std::span<const MapKeyHelp> MapKeys();

}  // namespace contournav
