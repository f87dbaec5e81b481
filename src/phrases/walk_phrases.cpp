/*
 * Turns the numbers of a walk into sentences for the player's panel. Each function picks a source
 * text and lists its fillers in the order of the places, and Say adds the context they share.
 * Nothing is translated or filled in here; the face does that with the finished Phrase.
 */
#include "phrases/walk_phrases.h"

#include <utility>

#include "nav/shortest_route.h"
#include "phrases/decision_phrases.h"
#include "phrases/translate_noop.h"

namespace contournav {
namespace {

// The context matters beyond the sentence itself: the comma piece from DecimalArg is marked under
// "DecisionText" and is looked up in the phrase's context.
Phrase Say(const char* source, std::vector<PhraseArg> args = {}) {
  return {kDecisionContext, source, std::move(args)};
}

}  // namespace

Phrase StepPhrase(int32_t step, int32_t lastStep, const TracePoint& position) {
  return Say(QT_TRANSLATE_NOOP("DecisionText", "Шаг %1 из %2, место (%3, %4)."),
             {NumberArg(step), NumberArg(lastStep), NumberArg(position.X), NumberArg(position.Y)});
}

// Stands in for the whole step line, since such a walk has no steps to count.
Phrase StartInWallPhrase(const TracePoint& start) {
  return Say(QT_TRANSLATE_NOOP("DecisionText",
                               "Старт (%1, %2) в стене: из стены дорога не начинается. Поставьте "
                               "старт на свободное место."),
             {NumberArg(start.X), NumberArg(start.Y)});
}

// The limit is written into the text, here and in two other sentences below, so changing the limit
// means changing these texts and their translations.
Phrase CutPhrase() {
  return Say(
      QT_TRANSLATE_NOOP("DecisionText", "Здесь дорогу оборвал предел в 65535 шагов: решения нет."));
}

// Three fillers serve four places, because %1, the step where the loop starts, is used twice. With
// a start of 100 and a length of 40, the walk is back at step 140 where it was at step 100.
Phrase LoopPhrase(const LoopReport& loop) {
  return Say(QT_TRANSLATE_NOOP("DecisionText",
                               "С шага %1 дорога идёт по петле (шагов в петле: %2) и "
                               "возвращается туда, где была на шаге %1. Каждый шаг зависит только "
                               "от места, поэтому оттуда она снова пройдёт ту же петлю, и так без "
                               "конца: к цели она не придёт никогда. Кругов до предела в 65535 "
                               "шагов: %3."),
             {NumberArg(loop.Start), NumberArg(loop.Length), NumberArg(loop.Laps)});
}

// The kNoRoute test comes first because that value is a mark, not a count, and must not reach the
// ratio or be printed as steps.
Phrase ShortestRoutePhrase(const RouteResult& walk, int32_t shortestSteps) {
  if (shortestSteps == kNoRoute) {
    return Say(QT_TRANSLATE_NOOP("DecisionText", "От старта к цели не ведёт ни одна дорога."));
  }
  // Only a walk that arrived gets a ratio: 150 steps against 100 give 1.5, shown as "× 1,50" in
  // the source language. A walk that fell short would make the number meaningless.
  switch (walk.Outcome) {
    case RouteOutcome::Arrived: {
      // A start that arrives at once walks no step, as the shortest route: the ratio is 1.
      const double ratio =
          shortestSteps == 0 ? 1.0
                             : static_cast<double>(walk.Steps) / static_cast<double>(shortestSteps);
      // A no-break space after the sign keeps it on the line of its number.
      return Say(QT_TRANSLATE_NOOP("DecisionText", "Шагов: дорога %1, кратчайшая %2, × %3."),
                 {NumberArg(walk.Steps), NumberArg(shortestSteps), DecimalArg(ratio, 2)});
    }
    // The walk's own count is left out, as the sentence already names the limit that cut it.
    case RouteOutcome::GaveUp:
      return Say(QT_TRANSLATE_NOOP("DecisionText",
                                   "Шагов: кратчайшая %1; дорога не дошла — её оборвал предел в "
                                   "65535 шагов."),
                 {NumberArg(shortestSteps)});
    // A stopped walk ended at no fixed count, so the sentence after the switch gives its steps as
    // %2.
    case RouteOutcome::Stopped:
      break;
  }
  return Say(QT_TRANSLATE_NOOP("DecisionText",
                               "Шагов: кратчайшая %1; дорога остановилась после %2, не дойдя до "
                               "цели."),
             {NumberArg(shortestSteps), NumberArg(walk.Steps)});
}

}  // namespace contournav
