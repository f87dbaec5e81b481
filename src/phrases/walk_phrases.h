// The route player's sentences about the walk as a whole: the step line with the position, the
// position where the step limit cut the walk, the loop of a walk that gives up and why it can
// never arrive, and the walk against the shortest route from its start. Context "DecisionText",
// as the decisions' sentences.
#pragma once

#include <cstdint>

#include "nav/route.h"
#include "nav/route_trace.h"
#include "phrases/phrase.h"

namespace contournav {

// "Шаг 153 из 412, место (40, 60)."
Phrase StepPhrase(int32_t step, int32_t lastStep, const TracePoint& position);

// The position where the step limit cut the walk: no decision was made there.
Phrase CutPhrase();
// The step line of a walk that starts inside a wall, at map pixel `start`.
Phrase StartInWallPhrase(const TracePoint& start);

// Where the loop starts, how long it is, and why a walk that comes back to a position can never
// arrive (each step depends on the position alone); the laps it would go round before the limit.
Phrase LoopPhrase(const LoopReport& loop);

// The walk's steps against the shortest route's from the same start (`shortestSteps`, kNoRoute
// when none arrives): both counts and the walk's length over the shortest for a walk that
// arrived, the shortest alone for one that did not, or that no route arrives at all.
Phrase ShortestRoutePhrase(const RouteResult& walk, int32_t shortestSteps);

}  // namespace contournav
