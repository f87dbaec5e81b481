// What the route player's panel says about the walk at the cursor, for both faces: the step line
// with the position, the walk against the shortest route while that route is shown, the decision
// in plain words (or that the step limit cut the walk there), and the loop's sentence for a walk
// that loops. Composed once here; the window and the page only translate and show it.
#pragma once

#include <optional>
#include <vector>

#include "phrases/phrase.h"
#include "session/race.h"
#include "session/route_player.h"

namespace contournav {

struct PlayerWords {
  Phrase Step;
  std::optional<Phrase> Shortest;  // while the shortest route is shown and found
  std::vector<Phrase> Decision;    // sentence by sentence
  std::optional<Phrase> Loop;      // for a walk that loops
};

// The words for the player's cursor. [Requires: player.Loaded()]
PlayerWords WordsAt(const RoutePlayer& player);
// The same, for a rival walked alone when `race` is Alone(): its position, its decision and its
// loop. [Requires: player.Loaded()]
PlayerWords WordsAt(const RoutePlayer& player, const Race& race);

}  // namespace contournav
