/*
 * Turns the record of one step decision into sentences for translation, kept as source texts with
 * numbered arguments. DecisionPhrases settles first the cases that need one sentence (no target,
 * arrived, goal blind), then builds a list: the goal, what the place sees, why the step heads
 * where it does, the wall tests and the way round a wall. The helpers read the same
 * StepExplanation and change nothing in it. Those that index its Seen points or Tries do not check
 * the index, so they rely on the order of the tests in DecisionPhrases.
 */
#include "phrases/decision_phrases.h"

#include <utility>

#include "phrases/translate_noop.h"

namespace contournav {
namespace {

// The direction words in the order of Dir8X/Dir8Y: W, NW, N, NE, E, SE, S, SW.
constexpr const char* kDirections[8] = {
    QT_TRANSLATE_NOOP("DecisionText", "З"), QT_TRANSLATE_NOOP("DecisionText", "СЗ"),
    QT_TRANSLATE_NOOP("DecisionText", "С"), QT_TRANSLATE_NOOP("DecisionText", "СВ"),
    QT_TRANSLATE_NOOP("DecisionText", "В"), QT_TRANSLATE_NOOP("DecisionText", "ЮВ"),
    QT_TRANSLATE_NOOP("DecisionText", "Ю"), QT_TRANSLATE_NOOP("DecisionText", "ЮЗ"),
};

// The n-th argument fills placeholder %n of the source, so the order of args is part of the
// meaning. The source must be the same literal that QT_TRANSLATE_NOOP marks at the call, since the
// macro marks text for extraction and translates nothing itself.
Phrase Say(const char* source, std::vector<PhraseArg> args = {}) {
  return {kDecisionContext, source, std::move(args)};
}

// "(x, y)" of a point as two numbers.
std::vector<PhraseArg> Point(int32_t x, int32_t y) {
  // A point takes two placeholders, so whatever is joined after it starts two numbers later.
  return {NumberArg(x), NumberArg(y)};
}

// Appends b after a and keeps both orders, which fixes the placeholder numbers: Join(Point, Point)
// fills %1 to %4 and a further list starts at %5. Both are taken by value, so the pieces are moved
// and not copied.
std::vector<PhraseArg> Join(std::vector<PhraseArg> a, std::vector<PhraseArg> b) {
  for (PhraseArg& arg : b) a.push_back(std::move(arg));
  return a;
}

Phrase GoalPhrase(const StepExplanation& e) {
  return Say(
      QT_TRANSLATE_NOOP("DecisionText",
                        "Цель (%1, %2) видит ближайшую к ней точку границы (%3, %4) с "
                        "углом %5 — это угол цели."),
      Join(Join(Point(e.TargetX, e.TargetY), Point(e.GoalX, e.GoalY)), {NumberArg(e.GoalAngle)}));
}

// Needs a valid e.Nearest, so it runs after the blind cases have returned. One angle, HereAngle,
// is printed for place and goal alike, because the sentence says they are equal. The direction is
// the decided step itself: a direct step has no wall tests that could turn it.
Phrase DirectPhrase(const StepExplanation& e) {
  const SeenPoint& nearest = e.Seen[e.Nearest];
  return Say(QT_TRANSLATE_NOOP("DecisionText",
                               "Напрямик: ближайшая к месту точка границы (%1, %2) имеет тот же "
                               "угол %3, что и цель, — значит, между местом и целью нет границы, "
                               "и шаг идёт прямо к цели, без проверки стен: на %4."),
             Join(Point(nearest.X, nearest.Y),
                  {NumberArg(e.HereAngle), DirectionArg(e.Decision.StepX, e.Decision.StepY)}));
}

// GoalGap is the distance by angle from the goal's angle, not a distance in pixels.
// CandidatePhrase prints the same value for the nearest point again, as the one the winner had to
// beat.
Phrase HerePhrase(const StepExplanation& e) {
  const SeenPoint& nearest = e.Seen[e.Nearest];
  return Say(QT_TRANSLATE_NOOP("DecisionText",
                               "Место (%1, %2) видит точек границы: %3. Ближайшая к нему — (%4, "
                               "%5) с углом %6: вдоль контура она от угла цели на %7."),
             Join(Join(Point(e.X, e.Y), {NumberArg(e.Count)}),
                  Join(Point(nearest.X, nearest.Y),
                       {NumberArg(nearest.Angle), NumberArg(nearest.GoalGap)})));
}

// The points closer by angle that the scan passed over: straight along an axis toward a wall.
void AddPassedOver(const StepExplanation& e, std::vector<Phrase>& phrases) {
  for (int32_t i = 0; i < e.Count; ++i) {
    const SeenPoint& s = e.Seen[i];
    // Other verdicts get no sentence here, so the list may grow by nothing or by several
    // sentences, in the order in which the points were seen.
    if (s.Verdict != SeenVerdict::WallInWay) continue;
    phrases.push_back(Say(
        QT_TRANSLATE_NOOP("DecisionText",
                          "Точка (%1, %2) с углом %3 ближе к цели по углу (от угла цели на %4), "
                          "но лежит прямо на %5, а клетка в ту сторону — стена: её не берём."),
        Join(Point(s.X, s.Y),
             {NumberArg(s.Angle), NumberArg(s.GoalGap), DirectionArg(s.TowardX, s.TowardY)})));
  }
}

Phrase ContourPhrase(const StepExplanation& e) {
  // Both sentences take the same three arguments in the same order. The direction is the intended
  // step, before any wall turned it; where the step went in the end is told by AddAvoidance.
  std::vector<PhraseArg> args = {NumberArg(e.HereAngle), NumberArg(e.AheadDistance),
                                 DirectionArg(e.IntendedX(), e.IntendedY())};
  // The side is taken from the record and not worked out from AheadDistance. The texts put the
  // border at 32767: a distance of 32766 reads as ahead, and 32767 reads as behind, with the step
  // toward falling angles.
  if (e.Forward) {
    return Say(QT_TRANSLATE_NOOP("DecisionText",
                                 "Вдоль контура: ни одна видимая точка, к которой можно "
                                 "шагнуть, не ближе к цели по углу, чем ближайшая. Угол цели "
                                 "впереди: от %1 до него %2 в сторону "
                                 "роста угла, меньше 32767, — и шаг идёт вдоль контура в сторону "
                                 "роста угла: на %3."),
               std::move(args));
  }
  return Say(QT_TRANSLATE_NOOP("DecisionText",
                               "Вдоль контура: ни одна видимая точка, к которой можно шагнуть, "
                               "не ближе к цели по углу, чем ближайшая. Угол цели позади: от %1 до "
                               "него %2 в сторону роста "
                               "угла, не меньше 32767, — и шаг идёт вдоль контура в сторону "
                               "убывания угла: на %3."),
             std::move(args));
}

// Sets the winner's gap against the nearest point's. With gaps of 300 and 900 the sentence says
// 300 from the goal's angle for the candidate and 900 for the nearest point, which is why the step
// leaves the nearest one.
Phrase CandidatePhrase(const StepExplanation& e) {
  const SeenPoint& won = e.Seen[e.Best];
  return Say(QT_TRANSLATE_NOOP("DecisionText",
                               "Кандидат: точка (%1, %2) с углом %3 ближе к цели вдоль контура, то "
                               "есть по углу: от угла цели она на %4, а ближайшая — на %5. Шаг "
                               "идёт к ней."),
             Join(Point(won.X, won.Y), {NumberArg(won.Angle), NumberArg(won.GoalGap),
                                        NumberArg(e.Seen[e.Nearest].GoalGap)}));
}

// How a candidate step was chosen: along the axis on which its point lies farther, or
// diagonally.
Phrase CandidateStepPhrase(const StepExplanation& e) {
  // Holds the first try of a candidate step, read without looking at TryCount. An AxisStep here
  // means that the point lies farther along one axis; another kind means an exact diagonal.
  const TriedStep& first = e.Tries[0];
  if (first.What != TryKind::AxisStep) {
    return Say(QT_TRANSLATE_NOOP("DecisionText", "Точка лежит точно по диагонали: шаг на %1."),
               {DirectionArg(e.IntendedX(), e.IntendedY())});
  }
  // An axis step has one part that is not zero, so StepX alone tells horizontal from vertical.
  const bool horizontal = first.StepX != 0;
  if (first.Free) {
    return Say(horizontal ? QT_TRANSLATE_NOOP("DecisionText",
                                              "Точка дальше по горизонтали, чем по вертикали: "
                                              "шаг по оси, на %1.")
                          : QT_TRANSLATE_NOOP("DecisionText",
                                              "Точка дальше по вертикали, чем по горизонтали: шаг "
                                              "по оси, на %1."),
               {DirectionArg(first.StepX, first.StepY)});
  }
  // The axis step was refused, so two directions are named: the refused one from the first try,
  // then the diagonal that became the intended step. For a refused (1, 0) the first word is east.
  return Say(horizontal ? QT_TRANSLATE_NOOP("DecisionText",
                                            "Точка дальше по горизонтали, чем по вертикали, но "
                                            "шаг по оси, на %1, упирается в стену: шаг по "
                                            "диагонали, на %2.")
                        : QT_TRANSLATE_NOOP("DecisionText",
                                            "Точка дальше по вертикали, чем по горизонтали, но шаг "
                                            "по оси, на %1, упирается в стену: шаг по диагонали, "
                                            "на %2."),
             {DirectionArg(first.StepX, first.StepY), DirectionArg(e.IntendedX(), e.IntendedY())});
}

// Every wall test from the intended step on: "Ю — стена, ЮВ — свободно".
Phrase WallTestsPhrase(const StepExplanation& e) {
  // One argument made of many pieces, so the whole list fills the single %1 however many tests
  // there were. Words carry true, to be translated; punctuation carries false.
  PhraseArg list;
  for (int32_t i = 0; i < e.TryCount; ++i) {
    const TriedStep& t = e.Tries[i];
    // An axis try is already told by CandidateStepPhrase, and would be told twice here.
    if (t.What == TryKind::AxisStep) continue;
    // Asks whether the list is empty, not whether i is 0: when try 0 is a skipped axis step, the
    // first piece written comes from try 1, and a test on i would put a comma before it.
    if (!list.empty()) list.push_back({", ", false});
    const PhraseArg direction = DirectionArg(t.StepX, t.StepY);
    list.insert(list.end(), direction.begin(), direction.end());
    list.push_back({" — ", false});
    list.push_back({t.Free ? QT_TRANSLATE_NOOP("DecisionText", "свободно")
                           : QT_TRANSLATE_NOOP("DecisionText", "стена"),
                    true});
  }
  return Say(QT_TRANSLATE_NOOP("DecisionText", "Проверка стен: %1."), {std::move(list)});
}

// Why the tests after the intended one were made, and where the step went.
void AddAvoidance(const StepExplanation& e, std::vector<Phrase>& phrases) {
  // One pass over the tries gathers what happened, and the sentences follow in fixed order. A
  // refused axis step does not count as blocked, since CandidateStepPhrase has explained it.
  bool parts = false;
  bool turns = false;
  bool blocked = false;
  for (int32_t i = 0; i < e.TryCount; ++i) {
    const TriedStep& t = e.Tries[i];
    parts |= t.What == TryKind::VerticalPart || t.What == TryKind::HorizontalPart;
    turns |= t.What == TryKind::Turn;
    blocked |= t.What != TryKind::AxisStep && !t.Free;
  }
  if (parts) {
    phrases.push_back(Say(QT_TRANSLATE_NOOP("DecisionText",
                                            "Диагональный шаг упёрся в стену: сначала пробуем "
                                            "его вертикальную часть, потом горизонтальную.")));
  }
  // Must come before the turns and the result: with no free neighbour there is no final step to
  // name.
  if (e.NoFreeTurn()) {
    phrases.push_back(Say(
        QT_TRANSLATE_NOOP("DecisionText", "Все восемь соседних шагов упираются в стены: стоим.")));
    return;
  }
  if (turns) {
    // The sense of turning is a translated word piece placed inside a translated sentence, so both
    // texts need a translation.
    const char* sense =
        e.TurnSense > 0
            ? QT_TRANSLATE_NOOP("DecisionText", "по часовой стрелке (угол цели впереди)")
            : QT_TRANSLATE_NOOP("DecisionText", "против часовой стрелки (угол цели позади)");
    phrases.push_back(Say(QT_TRANSLATE_NOOP("DecisionText",
                                            "Шаг упёрся в стену: поворачиваем его по 45° %1, "
                                            "пока клетка не окажется свободной; поворотов: %2."),
                          {WordArg(sense), NumberArg(e.TurnsTaken())}));
  }
  // Written when a wall changed the step. If the axis step was refused but the diagonal was free,
  // blocked stays false, because the diagonal has been named already.
  if (blocked) {
    phrases.push_back(Say(QT_TRANSLATE_NOOP("DecisionText", "Итог: шаг на %1."),
                          {DirectionArg(e.Decision.StepX, e.Decision.StepY)}));
  }
}

}  // namespace

// The index found in Dir8X/Dir8Y is the index into kDirections, so the two orders must stay the
// same. A pair that is no neighbour, such as (0, 0), gives an untranslated "?".
PhraseArg DirectionArg(int32_t dx, int32_t dy) {
  for (int k = 0; k < 8; ++k) {
    if (Dir8X[k] == dx && Dir8Y[k] == dy) return WordArg(kDirections[k]);
  }
  return {{"?", false}};
}

std::vector<Phrase> DecisionPhrases(const StepExplanation& e) {
  // A TargetX of -1 means that there is no target; this is asked first because the later sentences
  // speak of one.
  if (e.TargetX == -1) return {Say(QT_TRANSLATE_NOOP("DecisionText", "Цели нет: стоим."))};
  const StepDecision& d = e.Decision;
  if (d.Kind == skNone) {
    return {
        Say(QT_TRANSLATE_NOOP("DecisionText", "Пришли: до цели меньше 8 пикселей по обеим осям."))};
  }
  // An angle of -1 means that no boundary point was found. The goal's is tested before GoalPhrase,
  // which would print it as a number.
  if (e.GoalAngle == -1) {
    return {Say(QT_TRANSLATE_NOOP("DecisionText", "Слепо: цель не видит границы, стоим."))};
  }
  std::vector<Phrase> phrases = {GoalPhrase(e)};
  // The goal's sentence stays, as the goal does see the boundary. Returning here keeps the helpers
  // below from using e.Nearest for a place that sees nothing.
  if (e.HereAngle == -1) {
    phrases.push_back(
        Say(QT_TRANSLATE_NOOP("DecisionText", "Слепо: место не видит границы, стоим.")));
    return phrases;
  }
  if (d.Kind == skDirect) {
    phrases.push_back(DirectPhrase(e));
    return phrases;
  }
  phrases.push_back(HerePhrase(e));
  AddPassedOver(e, phrases);
  // The passed-over points come before this choice, so that the reader knows why points closer by
  // angle did not win.
  if (d.Kind == skCandidate) {
    phrases.push_back(CandidatePhrase(e));
    phrases.push_back(CandidateStepPhrase(e));
  } else {
    phrases.push_back(ContourPhrase(e));
  }
  phrases.push_back(WallTestsPhrase(e));
  AddAvoidance(e, phrases);
  return phrases;
}

}  // namespace contournav
