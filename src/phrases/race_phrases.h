// What the route player's panel says about a race: for the walk and for its rival, the length in
// steps and in pixels (diagonals sqrt 2), whether it arrived and its stretch against the shortest
// route from the same start; for a rival with a guaranteed bound on its steps (Bug1, Bug2), the
// bound (the rival walkers' own sentence) and where both walks stand against it; then where the
// rival stands at the cursor, and which of the two waits where it ended. Context
// "DecisionText", as the player's other sentences.
#pragma once

#include <vector>

#include "phrases/phrase.h"
#include "session/race.h"
#include "session/route_player.h"

namespace contournav {

// The race's sentences, line by line; empty while no race runs. [Requires: player.Loaded()]
std::vector<Phrase> RacePhrases(const RoutePlayer& player, const Race& race);

}  // namespace contournav
