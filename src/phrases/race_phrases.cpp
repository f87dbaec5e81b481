#include "phrases/race_phrases.h"

#include <utility>

#include "nav/shortest_route.h"
#include "phrases/bug_phrases.h"
#include "phrases/decision_phrases.h"
#include "phrases/translate_noop.h"

namespace contournav {
namespace {

Phrase Say(const char* source, std::vector<PhraseArg> args) {
  return {kDecisionContext, source, std::move(args)};
}

PhraseArg Literal(const char* text) {
  return {PhrasePiece{text, false}};
}

// One walker's line: its steps and length, whether it arrived, and its stretch against the
// shortest route's steps (kNoRoute: not known).
Phrase WalkerLine(const char* name, int32_t steps, double length, RouteOutcome outcome,
                  int32_t shortestSteps) {
  std::vector<PhraseArg> args = {Literal(name), NumberArg(steps), DecimalArg(length, 1)};
  switch (outcome) {
    case RouteOutcome::Arrived: {
      if (shortestSteps == kNoRoute) {
        return Say(QT_TRANSLATE_NOOP("DecisionText", "%1: шагов %2, длина %3 px, дошёл до цели."),
                   std::move(args));
      }
      const double stretch = shortestSteps == 0
                                 ? 1.0
                                 : static_cast<double>(steps) / static_cast<double>(shortestSteps);
      args.push_back(DecimalArg(stretch, 2));
      return Say(QT_TRANSLATE_NOOP("DecisionText",
                                   "%1: шагов %2, длина %3 px, дошёл до цели, × %4 к кратчайшей."),
                 std::move(args));
    }
    case RouteOutcome::GaveUp:
      args.push_back(NumberArg(steps));  // a walk gives up exactly at its limit
      return Say(QT_TRANSLATE_NOOP("DecisionText",
                                   "%1: шагов %2, длина %3 px, не дошёл: его оборвал предел в %4 "
                                   "шагов."),
                 std::move(args));
    case RouteOutcome::Stopped:
      break;
  }
  return Say(QT_TRANSLATE_NOOP("DecisionText",
                               "%1: шагов %2, длина %3 px, остановился, не дойдя до цели."),
             std::move(args));
}

// The rival's steps against its bound, and the walk's steps as a share of that bound.
std::vector<Phrase> BoundLines(const Race& race) {
  const RivalWalk& rival = race.Walk();
  const BugResult& result = rival.Result;
  if (!result.HasBound || result.Bound <= 0.0) return {};
  const auto walkSteps = static_cast<double>(race.WalkSteps());
  return {BugBoundPhrase(rival.Who, result),
          Say(QT_TRANSLATE_NOOP("DecisionText", "%1: шагов %2, это %3 % границы %4."),
              {Literal(WalkerName(Walker::Contour)), NumberArg(race.WalkSteps()),
               DecimalArg(100.0 * walkSteps / result.Bound, 1), Literal(WalkerName(rival.Who))})};
}

}  // namespace

// Where a walker of `steps` steps stands at clock step n: still walking, at its position; or
// waiting where it ended.
Phrase WhereLine(const char* name, int32_t n, int32_t steps, RouteOutcome outcome,
                 const TracePoint& at) {
  if (n < steps) {
    return Say(QT_TRANSLATE_NOOP("DecisionText", "%1 идёт: место (%2, %3)."),
               {Literal(name), NumberArg(at.X), NumberArg(at.Y)});
  }
  return Say(outcome == RouteOutcome::Arrived
                 ? QT_TRANSLATE_NOOP("DecisionText", "%1 у цели с шага %2 и ждёт.")
                 : QT_TRANSLATE_NOOP("DecisionText", "%1 стоит с шага %2: дальше он не идёт."),
             {Literal(name), NumberArg(steps)});
}

std::vector<Phrase> RacePhrases(const RoutePlayer& player, const Race& race) {
  if (!race.Running()) return {};
  if (race.Alone()) {
    // No race: a walker walked alone says only where it stands against its bound.
    const BugResult& result = race.Walk().Result;
    if (!result.HasBound) return {};
    return {BugBoundPhrase(race.Walk().Who, result)};
  }
  const int32_t shortest = player.Shortest() ? player.Shortest()->Steps : kNoRoute;
  const RouteResult& walk = player.Trace().Result();
  const RivalWalk& rival = race.Walk();
  std::vector<Phrase> lines = {
      WalkerLine(WalkerName(Walker::Contour), walk.Steps, race.WalkLength(), walk.Outcome,
                 shortest),
      WalkerLine(WalkerName(rival.Who), rival.Steps(), race.RivalLength(), rival.Result.Outcome,
                 shortest),
  };
  for (Phrase& line : BoundLines(race)) lines.push_back(std::move(line));
  // At the cursor: the rival's place, and which of the two waits.
  const int32_t n = player.Step();
  if (rival.Positions.empty()) return lines;
  const auto rivalAt = static_cast<std::size_t>(race.RivalStep(n));
  lines.push_back(WhereLine(WalkerName(rival.Who), n, rival.Steps(), rival.Result.Outcome,
                            rival.Positions[rivalAt]));
  if (n > walk.Steps) {
    lines.push_back(WhereLine(WalkerName(Walker::Contour), n, walk.Steps, walk.Outcome, {}));
  }
  return lines;
}

}  // namespace contournav
