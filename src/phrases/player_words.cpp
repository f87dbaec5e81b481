/*
 * Gathers what the panel says at the player's cursor, taking the facts from the player and, for a
 * rival walked alone, from the race. Both overloads go the same way: a start in a wall ends with
 * one sentence, otherwise the step line comes first, then the optional parts. A part that does not
 * apply stays empty, and the panel can leave it out.
 */
#include "phrases/player_words.h"

#include <cassert>

#include "phrases/bug_phrases.h"
#include "phrases/decision_phrases.h"
#include "phrases/walk_phrases.h"

namespace contournav {

PlayerWords WordsAt(const RoutePlayer& player) {
  assert(player.Loaded());
  const RouteTrace& trace = player.Trace();
  const std::optional<StepExplanation>& explanation = player.Explanation();
  // The explanation knows its position; only where the limit cut the walk is it added up.
  const TracePoint position = explanation ? TracePoint{explanation->X, explanation->Y}
                                          : trace.PositionAt(player.WalkStep());
  PlayerWords words;
  if (player.StartsInWall()) {
    // Nothing to play and no decision to explain: only where the start is.
    words.Step = StartInWallPhrase(trace.Start());
    return words;
  }
  words.Step = StepPhrase(player.Step(), player.LastStep(), position);
  // Two conditions: the user's switch, and a route that is there to be dereferenced.
  if (player.ShowShortest() && player.Shortest()) {
    words.Shortest = ShortestRoutePhrase(trace.Result(), player.Shortest()->Steps);
  }
  words.Decision = explanation ? DecisionPhrases(*explanation) : std::vector<Phrase>{CutPhrase()};
  if (trace.Loop()) words.Loop = LoopPhrase(*trace.Loop());
  return words;
}

// While the rival is not alone the panel describes the main walk, so the call passes to the other
// overload.
PlayerWords WordsAt(const RoutePlayer& player, const Race& race) {
  if (!race.Alone()) return WordsAt(player);
  const RivalWalk& walk = race.Walk();
  PlayerWords words;
  if (player.StartsInWall()) {
    words.Step = StartInWallPhrase(player.Trace().Start());
    return words;
  }
  // The step line keeps the player's own step number, but the place is looked up through
  // RivalStep, which turns that step into an index of the rival's positions.
  const auto at = static_cast<std::size_t>(race.RivalStep(player.Step()));
  words.Step = StepPhrase(player.Step(), player.LastStep(), walk.Positions[at]);
  if (player.ShowShortest() && player.Shortest()) {
    // The rival's outcome and steps are repacked as a RouteResult, so the same sentence serves
    // both kinds of walk.
    words.Shortest = ShortestRoutePhrase(RouteResult{walk.Result.Outcome, walk.Result.Steps},
                                         player.Shortest()->Steps);
  }
  // Without an explanation the decision stays empty; CutPhrase is said only for the main walk.
  if (race.Explanation()) words.Decision = {BugDecisionPhrase(*race.Explanation())};
  if (walk.Result.Loop) words.Loop = BugLoopPhrase(walk.Who, *walk.Result.Loop);
  return words;
}

}  // namespace contournav
