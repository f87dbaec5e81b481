#include "phrases/race_phrases.h"

#include <utility>

#include "nav/shortest_route.h"
#include "phrases/decision_phrases.h"
#include "phrases/translate_noop.h"

namespace contournav {
namespace {

constexpr const char* kWalkName = "ContourNav";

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
                                   "%1: шагов %2, длина %3 px, дошёл до цели, × %4 к кратчайшей."),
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

const char* BoundFormula(Walker walker) {
  return walker == Walker::Bug1 ? "D + 1.5 P" : "D + n P / 2";
}

// The rival's bound and both lengths against it, as shares of it.
std::vector<Phrase> BoundLines(const Race& race) {
  const RivalWalk& rival = race.Walk();
  const BugResult& result = rival.Result;
  if (!result.HasBound || result.Bound <= 0.0) return {};
  const auto walkSteps = static_cast<double>(race.WalkSteps());
  std::vector<Phrase> lines = {
      Say(QT_TRANSLATE_NOOP("DecisionText",
                            "Граница %1 (%2): %3 шагов. %1 прошёл %4 % её, ContourNav — %5 %."),
          {Literal(WalkerName(rival.Who)), Literal(BoundFormula(rival.Who)),
           DecimalArg(result.Bound, 1),
           DecimalArg(100.0 * static_cast<double>(result.Steps) / result.Bound, 1),
           DecimalArg(100.0 * walkSteps / result.Bound, 1)})};
  if (result.OverBound) {
    lines.push_back(Say(QT_TRANSLATE_NOOP("DecisionText", "%1 вышел за свою границу."),
                        {Literal(WalkerName(rival.Who))}));
  }
  return lines;
}

}  // namespace

const char* WalkerName(Walker walker) {
  switch (walker) {
    case Walker::Bug0:
      return "Bug0";
    case Walker::Bug1:
      return "Bug1";
    case Walker::Bug2:
      return "Bug2";
    case Walker::Contour:
      break;
  }
  return kWalkName;
}

std::vector<Phrase> RacePhrases(const RoutePlayer& player, const Race& race) {
  if (!race.Running()) return {};
  const int32_t shortest = player.Shortest() ? player.Shortest()->Steps : kNoRoute;
  const RouteResult& walk = player.Trace().Result();
  const RivalWalk& rival = race.Walk();
  std::vector<Phrase> lines = {
      WalkerLine(kWalkName, walk.Steps, race.WalkLength(), walk.Outcome, shortest),
      WalkerLine(WalkerName(rival.Who), rival.Steps(), race.RivalLength(), rival.Result.Outcome,
                 shortest),
  };
  for (Phrase& line : BoundLines(race)) lines.push_back(std::move(line));
  return lines;
}

}  // namespace contournav
