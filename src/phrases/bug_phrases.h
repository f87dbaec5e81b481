// The sentences about the rival walkers, Bug0, Bug1 and Bug2: why each decision steps where it
// does, with the numbers the walker kept (the hit point, L, how much nearer the target), and a
// rival walk as a whole against its bound and its loop. Context "DecisionText", as the walk's
// decisions, so that the direction words are shared.
#pragma once

#include "nav/bug_walk.h"
#include "nav/route_trace.h"
#include "phrases/phrase.h"

namespace contournav {

// The walker's name as every language writes it: "Bug0", "Bug1", "Bug2", "ContourNav".
const char* WalkerName(Walker walker);

// The sentence that explains one decision of a rival walk.
Phrase BugDecisionPhrase(const BugExplanation& e);

// Bug0's loop: where it starts, how long it is, and why Bug0 goes round it for ever.
Phrase BugLoopPhrase(Walker walker, const LoopReport& loop);

// Bug1's or Bug2's steps against Lumelsky's bound (D, P and for Bug2 n), within it or over it.
// [Limit: result.HasBound]
Phrase BugBoundPhrase(Walker walker, const BugResult& result);

}  // namespace contournav
