// The route player's sentences about one step decision, composed from its explanation: where the
// goal is, what the position sees, why the step heads where it does (closer to the goal means
// closer along the contour, by angle), and every wall test with its direction named.
//
// The numbers are the ones the decision used, as the explanation records them; nothing is worked
// out again here. Each sentence is one Phrase in the translation context "DecisionText"; the
// direction words (N, NE, E, ...) and the verdicts of the wall tests are word pieces in it.
#pragma once

#include <cstdint>
#include <vector>

#include "nav/step_explanation.h"
#include "phrases/phrase.h"

namespace contournav {

// The translation context of the route player's sentences.
inline constexpr const char* kDecisionContext = "DecisionText";

// The word for unit step (dx, dy): З, СЗ, С, СВ, В, ЮВ, Ю, ЮЗ in the source, the neighbours in
// the order of Dir8X/Dir8Y. [Limit: dx, dy in -1..1, not both 0]
PhraseArg DirectionArg(int32_t dx, int32_t dy);

// What the decision saw and did, sentence by sentence: no target, arrived or blind in one
// sentence; else the goal, then for a direct step why it is direct, and for a contour or
// candidate step what the position sees, which point wins and why, and the wall tests.
std::vector<Phrase> DecisionPhrases(const StepExplanation& e);

}  // namespace contournav
