/*
 * Puts the decisions and results of the wall-following walkers into Russian sentences with
 * numbered placeholders. BugDecisionPhrase picks a helper by the kind of step, and the helper
 * picks the wording by walker and by the state found in the explanation. Each sentence is returned
 * as a Phrase, its source text apart from its arguments, so it can be translated before the values
 * go in. Nothing about the walk is decided here: distances, flags and counts are taken as given.
 */
#include "phrases/bug_phrases.h"

#include <cmath>
#include <utility>
#include <vector>

#include "phrases/decision_phrases.h"
#include "phrases/translate_noop.h"

namespace contournav {
namespace {

// The order of `args` is the numbering of the placeholders: the first fills %1, the second %2.
// Reordering a list without its sentence puts values in the wrong places.
Phrase Say(const char* source, std::vector<PhraseArg> args) {
  return {kDecisionContext, source, std::move(args)};
}

// Walker names are plain literals, not marked for translation, so they read the same in every
// language.
PhraseArg NameArg(Walker walker) {
  return {PhrasePiece{WalkerName(walker), false}};
}

// Rounds to whole pixels for reading, halves away from zero: 12.5 becomes 13, and 0.4 becomes 0.
PhraseArg Px(double distance) {
  return NumberArg(std::lround(distance));
}

PhraseArg StepArg(const BugDecision& d) {
  return DirectionArg(d.StepX, d.StepY);
}

// Only Bug2 keeps to the m-line, so it has its own wording; the other walkers share the one about
// the straight line to the target.
Phrase HeadingPhrase(const BugExplanation& e) {
  const BugDecision& d = e.Decision;
  if (e.Who == Walker::Bug2) {
    return Say(QT_TRANSLATE_NOOP("DecisionText",
                                 "%1: следующая точка m-линии свободна: шаг по ней на %2, до "
                                 "цели %3 px."),
               {NameArg(e.Who), StepArg(d), Px(e.Distance)});
  }
  return Say(QT_TRANSLATE_NOOP("DecisionText",
                               "%1: следующая точка прямой к цели свободна: шаг на %2, до цели "
                               "%3 px."),
             {NameArg(e.Who), StepArg(d), Px(e.Distance)});
}

// The hit point shown is the current position (X, Y), as the walker meets the wall right here; the
// later phrases take it from HitX and HitY. The word for %2 is in the genitive to fit after
// "следующая точка", so a replacement needs the same case.
Phrase HitPhrase(const BugExplanation& e) {
  const BugDecision& d = e.Decision;
  return Say(QT_TRANSLATE_NOOP("DecisionText",
                               "%1: следующая точка %2 — стена: точка встречи (%3, %4). Поворот "
                               "направо до первого свободного шага, на %5; дальше — вдоль стены, "
                               "держась за неё левой рукой."),
             {NameArg(e.Who),
              WordArg(e.Who == Walker::Bug2 ? QT_TRANSLATE_NOOP("DecisionText", "m-линии")
                                            : QT_TRANSLATE_NOOP("DecisionText", "прямой к цели")),
              NumberArg(d.X), NumberArg(d.Y), StepArg(d)});
}

Phrase FollowingPhrase(const BugExplanation& e) {
  const BugDecision& d = e.Decision;
  // These five arguments fill %1 to %5 in all three sentences below; anything for one walker alone
  // has to be appended after them.
  std::vector<PhraseArg> args = {NameArg(e.Who), NumberArg(d.HitX), NumberArg(d.HitY),
                                 NumberArg(d.WallSteps), StepArg(d)};
  switch (e.Who) {
    case Walker::Bug1:
      // Adds %6 to %8: the closest point to the target found so far on this lap and its distance.
      args.push_back(NumberArg(d.LeaveX));
      args.push_back(NumberArg(d.LeaveY));
      args.push_back(Px(e.LeaveDistance));
      return Say(QT_TRANSLATE_NOOP("DecisionText",
                                   "%1: обход стены от точки встречи (%2, %3), шагов: %4; "
                                   "левой рукой по стене, шаг на %5. Ближе всех к цели пока "
                                   "(%6, %7), %8 px."),
                 std::move(args));
    // Uses the same five arguments, but spells out the conditions for leaving, none of which is
    // met at this point.
    case Walker::Bug2:
      return Say(QT_TRANSLATE_NOOP("DecisionText",
                                   "%1: вдоль стены от точки встречи (%2, %3), шагов: %4; "
                                   "левой рукой по стене, шаг на %5. Выхода здесь нет: он — "
                                   "на m-линии ближе к цели, чем точка встречи, и со свободным "
                                   "следующим шагом по ней."),
                 std::move(args));
    // Bug0 and Contour leave the switch for the shared sentence after it. With every walker listed
    // and no default, a compiler that warns about switches can point out a newly added one.
    case Walker::Bug0:
    case Walker::Contour:
      break;
  }
  return Say(QT_TRANSLATE_NOOP("DecisionText",
                               "%1: вдоль стены от точки встречи (%2, %3), шагов: %4; левой "
                               "рукой по стене, шаг на %5: следующая точка к цели — стена."),
             std::move(args));
}

// Tells the end of a full lap, where the closest point found decides what comes next.
Phrase BackAtHitPhrase(const BugExplanation& e) {
  const BugDecision& d = e.Decision;
  // Zero steps to go means the hit point itself was the closest, so the walker leaves at once and
  // the phrase names its step. Otherwise the phrase names L and the shorter way to it.
  if (d.StepsToLeave == 0) {
    return Say(QT_TRANSLATE_NOOP("DecisionText",
                                 "%1: снова у точки встречи (%2, %3) после круга в %4 шагов; "
                                 "ближе всех к цели была она сама, %5 px: уходит от стены, шаг "
                                 "на %6."),
               {NameArg(e.Who), NumberArg(d.HitX), NumberArg(d.HitY), NumberArg(d.LapSteps),
                Px(e.HitDistance), StepArg(d)});
  }
  // For example, LapSteps 120, StepsToLeave 30 and Backward set read as a lap of 120 steps, then
  // 30 steps back with the right hand on the wall.
  return Say(QT_TRANSLATE_NOOP("DecisionText",
                               "%1: снова у точки встречи (%2, %3) после круга в %4 шагов. "
                               "Ближе всех к цели на круге L = (%5, %6), %7 px; к ней короче %8: "
                               "шагов %9."),
             {NameArg(e.Who), NumberArg(d.HitX), NumberArg(d.HitY), NumberArg(d.LapSteps),
              NumberArg(d.LeaveX), NumberArg(d.LeaveY), Px(e.LeaveDistance),
              WordArg(d.Backward ? QT_TRANSLATE_NOOP("DecisionText", "назад, правой рукой по стене")
                                 : QT_TRANSLATE_NOOP("DecisionText", "дальше по кругу")),
              NumberArg(d.StepsToLeave)});
}

// The two wordings of the way are the same source strings as in BackAtHitPhrase; changing them in
// one place only would split them into separate texts to translate.
Phrase ToLeavePointPhrase(const BugExplanation& e) {
  const BugDecision& d = e.Decision;
  return Say(
      QT_TRANSLATE_NOOP("DecisionText", "%1: к L = (%2, %3) %4, шаг на %5; осталось шагов: %6."),
      {NameArg(e.Who), NumberArg(d.LeaveX), NumberArg(d.LeaveY),
       WordArg(d.Backward ? QT_TRANSLATE_NOOP("DecisionText", "назад, правой рукой по стене")
                          : QT_TRANSLATE_NOOP("DecisionText", "дальше по кругу")),
       StepArg(d), NumberArg(d.StepsToLeave)});
}

// Here the walker stands at the leave point, so the position (X, Y) is shown as that point.
Phrase LeavingPhrase(const BugExplanation& e) {
  const BugDecision& d = e.Decision;
  switch (e.Who) {
    case Walker::Bug2:
      // Gives the gain over the hit point, because Bug2 may leave only where the m-line is closer
      // to the target than that point.
      return Say(QT_TRANSLATE_NOOP("DecisionText",
                                   "%1: снова на m-линии в (%2, %3), на %4 px ближе к цели, чем "
                                   "точка встречи (%5, %6): уходит от стены."),
                 {NameArg(e.Who), NumberArg(d.X), NumberArg(d.Y), Px(e.Gained), NumberArg(d.HitX),
                  NumberArg(d.HitY)});
    case Walker::Bug1:
      // The straight line is cut by a wall corner at its first point, so the phrase explains why
      // the step goes to a free neighbour instead.
      if (e.LineBlocked) {
        return Say(QT_TRANSLATE_NOOP("DecisionText",
                                     "%1: в L = (%2, %3), %4 px до цели; первая точка прямой к "
                                     "цели — угол стены, поэтому уходит через свободного соседа "
                                     "ближе к цели: шаг на %5."),
                   {NameArg(e.Who), NumberArg(d.X), NumberArg(d.Y), Px(e.Distance), StepArg(d)});
      }
      return Say(QT_TRANSLATE_NOOP("DecisionText",
                                   "%1: в L = (%2, %3), %4 px до цели: уходит от стены к цели, "
                                   "шаг на %5."),
                 {NameArg(e.Who), NumberArg(d.X), NumberArg(d.Y), Px(e.Distance), StepArg(d)});
    case Walker::Bug0:
    case Walker::Contour:
      break;
  }
  return Say(QT_TRANSLATE_NOOP("DecisionText",
                               "%1: следующая точка к цели свободна: уходит от стены, шаг на %2."),
             {NameArg(e.Who), StepArg(d)});
}

// Tells the causes apart by which points are known. A coordinate of 0 is a real pixel, so the
// tests are >= 0 and a negative value means the point was never set.
Phrase UnreachablePhrase(const BugExplanation& e) {
  const BugDecision& d = e.Decision;
  // With L known the lap was completed, and the failure is that no free neighbour of L is closer
  // to the target.
  if (e.Who == Walker::Bug1 && d.LeaveX >= 0) {
    return Say(QT_TRANSLATE_NOOP("DecisionText",
                                 "%1: в L = (%2, %3) ни один свободный сосед не ближе к цели: "
                                 "цель недостижима."),
               {NameArg(e.Who), NumberArg(d.X), NumberArg(d.Y)});
  }
  // With a hit point known, Bug2 has come round to it without finding a place to leave the wall.
  if (e.Who == Walker::Bug2 && d.HitX >= 0) {
    return Say(QT_TRANSLATE_NOOP("DecisionText",
                                 "%1: снова у точки встречи (%2, %3), не уйдя со стены к цели: "
                                 "цель недостижима."),
               {NameArg(e.Who), NumberArg(d.HitX), NumberArg(d.HitY)});
  }
  // Remaining cases, such as a walk that ended before any wall was met: there was no target or no
  // possible step.
  return Say(
      QT_TRANSLATE_NOOP("DecisionText", "%1: нет цели или шагнуть некуда: цель недостижима."),
      {NameArg(e.Who)});
}

}  // namespace

// Returns string literals, so the pointer stays valid for the whole run. Contour takes the return
// after the switch, which also covers a value outside the enum.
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
  return "ContourNav";
}

// Entry point for a single decision. Arrived leaves the switch for the sentence at the end, so a
// kind without a case of its own would be announced as an arrival.
Phrase BugDecisionPhrase(const BugExplanation& e) {
  switch (e.Decision.Kind) {
    case BugStepKind::Heading:
      return HeadingPhrase(e);
    case BugStepKind::Hit:
      return HitPhrase(e);
    case BugStepKind::Following:
      return FollowingPhrase(e);
    case BugStepKind::BackAtHit:
      return BackAtHitPhrase(e);
    case BugStepKind::ToLeavePoint:
      return ToLeavePointPhrase(e);
    case BugStepKind::Leaving:
      return LeavingPhrase(e);
    case BugStepKind::Unreachable:
      return UnreachablePhrase(e);
    case BugStepKind::Arrived:
      break;
    // The limit is chosen here by walker and not read from the explanation, so this choice has to
    // follow any change in the limits the walks run under.
    case BugStepKind::GaveUp:
      return Say(
          QT_TRANSLATE_NOOP("DecisionText", "%1: предел в %2 шагов: не дошёл."),
          {NameArg(e.Who), NumberArg(e.Who == Walker::Bug0 ? kRouteStepLimit : kBugStepLimit)});
  }
  return Say(
      QT_TRANSLATE_NOOP("DecisionText", "%1: цель (%2, %3) не дальше 7 px по обеим осям: пришёл."),
      {NameArg(e.Who), NumberArg(e.TargetX), NumberArg(e.TargetY)});
}

// The text says the walker remembers only its place, wall and direction, which is why a repeated
// state means an endless loop. It does not fit a walker that also remembers a hit point. Start
// 200, Length 50 and Laps 16 read as a loop of 50 steps entered at step 200 and run 16 times.
Phrase BugLoopPhrase(Walker walker, const LoopReport& loop) {
  return Say(
      QT_TRANSLATE_NOOP("DecisionText",
                        "%1: с шага %2 идёт по петле (шагов в петле: %3). Он ничего не "
                        "помнит, кроме места, стены и направления, поэтому пойдёт по ней "
                        "снова и снова: кругов до предела: %4."),
      {NameArg(walker), NumberArg(loop.Start), NumberArg(loop.Length), NumberArg(loop.Laps)});
}

// Compares the steps walked with the walker's bound. The formula appears only in the text, while
// the value comes from r.Bound, so the two must be changed together. For D = 100, P = 80 and n =
// 4, D + nP/2 is 260 and D + 1,5P is 220.
Phrase BugBoundPhrase(Walker walker, const BugResult& r) {
  std::vector<PhraseArg> args = {NameArg(walker), NumberArg(r.Steps), Px(r.Bound),
                                 Px(r.StartDistance), NumberArg(r.BoundaryLength)};
  // Only Bug2's formula has n, so Crossings is appended as %6 and the first five keep their places
  // in both formulas.
  if (walker == Walker::Bug2) {
    args.push_back(NumberArg(r.Crossings));
    return Say(r.OverBound ? QT_TRANSLATE_NOOP("DecisionText",
                                               "%1: шагов %2 — больше границы D + nP/2 = %3 "
                                               "(D = %4 px, P = %5, n = %6).")
                           : QT_TRANSLATE_NOOP("DecisionText",
                                               "%1: шагов %2, граница D + nP/2 = %3 (D = %4 px, "
                                               "P = %5, n = %6): в её пределах."),
               std::move(args));
  }
  // OverBound decides the wording, not the printed numbers: a bound of 220.4 is shown as 220, and
  // 221 steps would exceed it while 220 would not. Any walker but Bug2 gets this formula.
  return Say(r.OverBound ? QT_TRANSLATE_NOOP("DecisionText",
                                             "%1: шагов %2 — больше границы D + 1,5P = %3 (D = "
                                             "%4 px, P = %5).")
                         : QT_TRANSLATE_NOOP("DecisionText",
                                             "%1: шагов %2, граница D + 1,5P = %3 (D = %4 px, P "
                                             "= %5): в её пределах."),
             std::move(args));
}

}  // namespace contournav
