// The route player's sentences in both languages, from explanation records made by hand: each kind
// of decision and each outcome of the wall avoidance with its numbers and directions, the step
// line, the cut, the loop and the walk against the shortest route.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "nav/shortest_route.h"
#include "phrases/decision_phrases.h"
#include "phrases/walk_phrases.h"
#include "recording_editor.h"
#include "ui/language.h"
#include "ui/phrase_text.h"

namespace contournav {
namespace {

// A position at (40, 60) toward the target (200, 100), whose nearest boundary point (34, 60) has
// angle 38000 and whose goal is the point (205, 95) with angle 40420. The point (120, 88) with
// angle 40110 is closer to the goal.
StepExplanation Base() {
  // The numbers must agree with one another, because the expected sentences quote them. The goal
  // gaps are 40420 - 38000 = 2420 for the nearest point and 40420 - 40110 = 310 for the other. The
  // third and fourth values of a seen point are the signs of its offset from the position, and the
  // sixth is the larger of the two axis offsets: 40 - 34 = 6 and 120 - 40 = 80.
  StepExplanation e;
  e.X = 40;
  e.Y = 60;
  e.TargetX = 200;
  e.TargetY = 100;
  e.GoalAngle = 40420;
  e.GoalX = 205;
  e.GoalY = 95;
  e.Probed = true;
  e.HereAngle = 38000;
  e.Count = 2;
  e.Nearest = 0;
  e.Seen[0] = {34, 60, -1, 0, 38000, 6, 2420, SeenVerdict::Nearest};
  e.Seen[1] = {120, 88, 1, 1, 40110, 80, 310, SeenVerdict::Won};
  return e;
}

// TryCount is both the number of tries and the next free index, so setting it to 0 starts the list
// afresh. The position must be set first, since the tried cell is worked out from it at 8 pixels a
// cell: from x = 40, a step of 1 stays in column 41 / 8 = 5, while a step of -1 enters column 39 /
// 8 = 4. The caller keeps the count within the size of Tries.
void AddTry(StepExplanation& e, TryKind what, int dx, int dy, bool free) {
  e.Tries[e.TryCount++] = {what, dx, dy, (e.X + dx) / 8, (e.Y + dy) / 8, free};
}

// Best, the Won verdict and the point (120, 88) in Decision all name the same seen point, Seen[1];
// a change to one needs the others changed too. The single free try has the same direction as the
// decision, so the expected text ends after the wall tests, with no sentence about the step
// finally taken.
StepExplanation Candidate() {
  StepExplanation e = Base();
  e.Best = 1;
  e.Decision = {skCandidate, 1, 1, 120, 88};
  AddTry(e, TryKind::Intended, 1, 1, true);
  return e;
}

// Makes the two mirror cases of a contour step that meets walls. Forward, the goal angle 40420
// lies 2420 beyond 38000. Backward, it is 37464, which lies 536 below, so going the way angles
// grow means wrapping round: 65536 - 536 = 65000, which is not less than 32767. The gaps follow
// the shorter way: 536 for the nearest point and 40110 - 37464 = 2646 for the other.
StepExplanation ContourTurned(bool forward) {
  StepExplanation e = Base();
  e.Seen[1].Verdict = SeenVerdict::NotCloser;
  e.Forward = forward;
  e.AheadDistance = forward ? 2420 : 65000;
  e.GoalAngle = forward ? 40420 : 37464;
  e.Seen[0].GoalGap = forward ? 2420 : 536;
  e.Seen[1].GoalGap = forward ? 310 : 2646;
  // Clockwise is 1 and counter-clockwise is -1, with y growing south. The tries below must turn in
  // that sense by 45° at a time: N, NE, E when forward and S, SE, E when backward. Both end on the
  // free cell to the east, which is the step in Decision, and both hold two Turn tries, the
  // "turns: 2" of the expected text.
  e.TurnSense = forward ? 1 : -1;
  e.Decision = {skContour, 1, 0, -1, -1};
  AddTry(e, TryKind::Intended, 0, forward ? -1 : 1, false);
  AddTry(e, TryKind::Turn, 1, forward ? -1 : 1, false);
  AddTry(e, TryKind::Turn, 1, 0, true);
  return e;
}

// Phrases carries no language of its own: the same list is turned into text twice, once for each
// expected string.
struct TextCase {
  std::string Name;
  std::vector<Phrase> Phrases;
  QString Russian;
  QString English;
};

// The installed language outlasts this call, so Russian is put back after the last case for
// whatever runs next. The checks are EXPECT, not ASSERT: a wrong sentence does not end the loop,
// and that last line is still reached. SCOPED_TRACE adds the case's name to a failure message.
void ExpectSaid(const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.Name);
    InstallLanguage(kRussian);
    EXPECT_EQ(PhraseText(c.Phrases), c.Russian);
    InstallLanguage(kEnglish);
    EXPECT_EQ(PhraseText(c.Phrases), c.English);
  }
  InstallLanguage(kRussian);
}

// The shared sentences below quote the numbers of Base(), so a change there has to be repeated
// here in both languages. This one opens a text and has no leading space; those that follow it
// begin with one, so that the cases can join them with a plain +.
const QString kGoalRu = QStringLiteral(
    "Цель (200, 100) видит ближайшую к ней точку границы (205, 95) с углом 40420 — "
    "это угол цели.");
const QString kGoalEn = QStringLiteral(
    "The target (200, 100) sees its nearest boundary point (205, 95) at angle 40420: the goal "
    "angle.");
// The count 2 is the record's Count, and 2420 is the goal gap of the nearest point. A record with
// another goal angle cannot use this sentence, which is why the backward contour case spells out
// its own.
const QString kHereRu = QStringLiteral(
    " Место (40, 60) видит точек границы: 2. Ближайшая к нему — (34, 60) с углом 38000: вдоль "
    "контура она от угла цели на 2420.");
const QString kHereEn = QStringLiteral(
    " Boundary points the position (40, 60) sees: 2. The nearest is (34, 60) at angle 38000: "
    "along the contour, 2420 from the goal angle.");
// Quotes both gaps, 310 for the winning point and 2420 for the nearest one, so it fits only
// records that keep Best = 1 and the points of Base().
const QString kCandidateRu = QStringLiteral(
    " Кандидат: точка (120, 88) с углом 40110 ближе к цели вдоль контура, то есть по углу: от "
    "угла цели она на 310, а ближайшая — на 2420. Шаг идёт к ней.");
const QString kCandidateEn = QStringLiteral(
    " Candidate: the point (120, 88) at angle 40110 is closer to the goal along the contour, that "
    "is by angle: 310 from the goal angle, the nearest point 2420. The step heads for it.");
// Holds no numbers, so the forward, backward, stuck and passed-over cases can all share it.
const QString kAlongRu = QStringLiteral(
    " Вдоль контура: ни одна видимая точка, к которой можно шагнуть, не ближе к цели по углу, чем "
    "ближайшая.");
const QString kAlongEn = QStringLiteral(
    " Along the contour: no point seen that a step may head for is closer to the goal by angle "
    "than the nearest one.");

// Checks one record for each wording. Most records start from Base() or a helper and change just
// the fields that lead to another sentence, so a failing case points at those fields. The records
// need not describe a possible walk: the phrases are expected to follow what is recorded, not to
// work it out again from the coordinates.
TEST(DecisionTextTest, SaysEachDecisionWithItsNumbersAndDirections) {
  // A default-made record, with no target set, stands for the case without a target.
  StepExplanation noTarget;
  StepExplanation arrived = Base();
  // An empty decision with a target present reads as arrival. The text speaks of less than 8
  // pixels although the target of Base() is 160 by 40 pixels away, so the wording comes from the
  // record alone.
  arrived.Decision = {};
  StepExplanation blindTarget = Base();
  // An angle of -1 means that no boundary is seen. With no goal angle to quote, the expected text
  // leaves out the goal sentence altogether.
  blindTarget.GoalAngle = -1;
  blindTarget.Decision = {skBlind, 0, 0, -1, -1};
  StepExplanation blindPlace = Base();
  // Here the target still has its angle, so the goal sentence comes first and only then the blind
  // place.
  blindPlace.HereAngle = -1;
  blindPlace.Decision = {skBlind, 0, 0, -1, -1};
  StepExplanation direct = Base();
  // Makes the goal angle equal to the nearest point's 38000, the condition that the straight
  // sentence explains. No try is added, since such a step makes no wall test.
  direct.GoalAngle = 38000;
  direct.Decision = {skDirect, 1, 1, -1, -1};
  StepExplanation axisFree = Candidate();
  // Drops the diagonal try of Candidate() before the new ones are added. The AxisStep try selects
  // the sentence about the axis; the wall tests in the expected text list only the Intended try
  // after it, so E appears there once.
  axisFree.TryCount = 0;
  AddTry(axisFree, TryKind::AxisStep, 1, 0, true);
  AddTry(axisFree, TryKind::Intended, 1, 0, true);
  // Keeps the decision in line with the intended step, now (1, 0). Otherwise the record would hold
  // a step that differs from its last free try.
  axisFree.Decision.StepY = 0;
  StepExplanation axisBlocked = Candidate();
  axisBlocked.TryCount = 0;
  // Only the tries differ from Candidate(), yet the expected sentence now says that the point is
  // farther vertically: that wording follows the direction of the axis try, (0, 1), and not the
  // point's coordinates. The decision stays diagonal, which matches the Intended try.
  AddTry(axisBlocked, TryKind::AxisStep, 0, 1, false);
  AddTry(axisBlocked, TryKind::Intended, 1, 1, true);
  StepExplanation halved = Candidate();
  halved.TryCount = 0;
  // The diagonal is blocked and its vertical part is free, so no horizontal try follows. StepX = 0
  // below turns the decision into S; since this differs from the intended SE, the text closes with
  // the step taken.
  AddTry(halved, TryKind::Intended, 1, 1, false);
  AddTry(halved, TryKind::VerticalPart, 0, 1, true);
  halved.Decision.StepX = 0;
  StepExplanation stuck = ContourTurned(true);
  // Keeps only the blocked step N from ContourTurned(). The seven turns added next make 1 + 7 = 8
  // tries, one for each neighbour step, and none is free, so the decision is (0, 0). The turns all
  // repeat E, and the expected text repeats it seven times as well.
  stuck.TryCount = 1;
  for (int i = 0; i < 7; ++i) AddTry(stuck, TryKind::Turn, 1, 0, false);
  stuck.Decision = {skContour, 0, 0, -1, -1};
  // The closer point lies straight east, behind a wall: the step follows the contour.
  StepExplanation passedOver = Base();
  // The new point shares the position's y = 60, so its direction is exactly (1, 0). Its gap of 310
  // still beats 2420, and the WallInWay verdict is what rules it out and adds the sentence about
  // the wall. The decision names no point, hence -1, -1.
  passedOver.Seen[1] = {120, 60, 1, 0, 40110, 80, 310, SeenVerdict::WallInWay};
  passedOver.Forward = true;
  passedOver.AheadDistance = 2420;
  passedOver.Decision = {skContour, 0, -1, -1, -1};
  AddTry(passedOver, TryKind::Intended, 0, -1, true);

  // The phrases are made here, before ExpectSaid installs a language, so they must not depend on
  // the one in force. Neighbouring string pieces join with nothing between them, so each break
  // between words needs its space inside one of the pieces.
  const std::vector<TextCase> cases = {
      {"NoTarget", DecisionPhrases(noTarget), QStringLiteral("Цели нет: стоим."),
       QStringLiteral("No target: it stops.")},
      {"Arrived", DecisionPhrases(arrived),
       QStringLiteral("Пришли: до цели меньше 8 пикселей по обеим осям."),
       QStringLiteral("Arrived: the target is less than 8 pixels away on both axes.")},
      {"BlindTarget", DecisionPhrases(blindTarget),
       QStringLiteral("Слепо: цель не видит границы, стоим."),
       QStringLiteral("Blind: the target sees no boundary, it stops.")},
      {"BlindPlace", DecisionPhrases(blindPlace),
       kGoalRu + QStringLiteral(" Слепо: место не видит границы, стоим."),
       kGoalEn + QStringLiteral(" Blind: the place sees no boundary, it stops.")},
      {"Direct", DecisionPhrases(direct),
       QStringLiteral("Цель (200, 100) видит ближайшую к ней точку границы (205, 95) с углом 38000 "
                      "— это угол цели. Напрямик: ближайшая к месту точка границы (34, 60) имеет "
                      "тот же угол 38000, что и цель, — значит, между местом и целью нет границы, "
                      "и шаг идёт прямо к цели, без проверки стен: на ЮВ."),
       QStringLiteral("The target (200, 100) sees its nearest boundary point (205, 95) at angle "
                      "38000: the goal angle. Straight: the position's nearest boundary point (34, "
                      "60) has the goal angle 38000 too, so no boundary lies between the position "
                      "and the target, and the step heads straight for the target with no wall "
                      "test: SE.")},
      {"CandidateDiagonal", DecisionPhrases(Candidate()),
       kGoalRu + kHereRu + kCandidateRu +
           QStringLiteral(" Точка лежит точно по диагонали: шаг на ЮВ. Проверка стен: ЮВ — "
                          "свободно."),
       kGoalEn + kHereEn + kCandidateEn +
           QStringLiteral(" The point lies exactly diagonally: step SE. Wall tests: SE — free.")},
      {"CandidateAxisStep", DecisionPhrases(axisFree),
       kGoalRu + kHereRu + kCandidateRu +
           QStringLiteral(" Точка дальше по горизонтали, чем по вертикали: шаг по оси, на В. "
                          "Проверка стен: В — свободно."),
       kGoalEn + kHereEn + kCandidateEn +
           QStringLiteral(" The point is farther horizontally than vertically: an axis step, E. "
                          "Wall tests: E — free.")},
      {"CandidateAxisStepBlocked", DecisionPhrases(axisBlocked),
       kGoalRu + kHereRu + kCandidateRu +
           QStringLiteral(" Точка дальше по вертикали, чем по горизонтали, но шаг по оси, на Ю, "
                          "упирается в стену: шаг по диагонали, на ЮВ. Проверка стен: ЮВ — "
                          "свободно."),
       kGoalEn + kHereEn + kCandidateEn +
           QStringLiteral(" The point is farther vertically than horizontally, but the axis step "
                          "S runs into a wall: a diagonal step, SE. Wall tests: SE — free.")},
      {"CandidateVerticalPart", DecisionPhrases(halved),
       kGoalRu + kHereRu + kCandidateRu +
           QStringLiteral(" Точка лежит точно по диагонали: шаг на ЮВ. Проверка стен: ЮВ — "
                          "стена, Ю — свободно. Диагональный шаг упёрся в стену: сначала пробуем "
                          "его вертикальную часть, потом горизонтальную. Итог: шаг на Ю."),
       kGoalEn + kHereEn + kCandidateEn +
           QStringLiteral(" The point lies exactly diagonally: step SE. Wall tests: SE — wall, S "
                          "— free. The diagonal step ran into a wall: first its vertical part is "
                          "tried, then its horizontal part. The step taken: S.")},
      {"ContourAheadTurnedClockwise", DecisionPhrases(ContourTurned(true)),
       kGoalRu + kHereRu + kAlongRu +
           QStringLiteral(" Угол цели впереди: от 38000 до него 2420 в сторону роста угла, "
                          "меньше 32767, — и шаг идёт вдоль контура в сторону роста угла: на С. "
                          "Проверка стен: С — стена, СВ — стена, В — свободно. Шаг упёрся в "
                          "стену: поворачиваем его по 45° по часовой стрелке (угол цели впереди), "
                          "пока клетка не окажется свободной; поворотов: 2. Итог: шаг на В."),
       kGoalEn + kHereEn + kAlongEn +
           QStringLiteral(" The goal angle lies ahead: from 38000 it is 2420 the way angles "
                          "grow, less than 32767, so the step follows the contour the way angles "
                          "grow: N. Wall tests: N — wall, NE — wall, E — free. The step ran into "
                          "a wall: it turns 45° at a time clockwise (the goal angle lies ahead) "
                          "until its cell is free; turns: 2. The step taken: E.")},
      {"ContourBehindTurnedCounterClockwise", DecisionPhrases(ContourTurned(false)),
       QStringLiteral("Цель (200, 100) видит ближайшую к ней точку границы (205, 95) с углом 37464 "
                      "— это угол цели. Место (40, 60) видит точек границы: 2. Ближайшая к нему — "
                      "(34, 60) с углом 38000: вдоль контура она от угла цели на 536.") +
           kAlongRu +
           QStringLiteral(" Угол цели позади: от 38000 до него 65000 в сторону роста угла, не "
                          "меньше 32767, — и шаг идёт вдоль контура в сторону убывания угла: на "
                          "Ю. Проверка стен: Ю — стена, ЮВ — стена, В — свободно. Шаг упёрся в "
                          "стену: поворачиваем его по 45° против часовой стрелки (угол цели "
                          "позади), пока клетка не окажется свободной; поворотов: 2. Итог: шаг на "
                          "В."),
       QStringLiteral("The target (200, 100) sees its nearest boundary point (205, 95) at angle "
                      "37464: the goal angle. Boundary points the position (40, 60) sees: 2. The "
                      "nearest is (34, 60) at angle 38000: along the contour, 536 from the goal "
                      "angle.") +
           kAlongEn +
           QStringLiteral(" The goal angle lies behind: from 38000 it is 65000 the way angles "
                          "grow, not less than 32767, so the step follows the contour the way "
                          "angles fall: S. Wall tests: S — wall, SE — wall, E — free. The step "
                          "ran into a wall: it turns 45° at a time counter-clockwise (the goal "
                          "angle lies behind) until its cell is free; turns: 2. The step taken: "
                          "E.")},
      {"NoFreeTurn", DecisionPhrases(stuck),
       kGoalRu + kHereRu + kAlongRu +
           QStringLiteral(" Угол цели впереди: от 38000 до него 2420 в сторону роста угла, "
                          "меньше 32767, — и шаг идёт вдоль контура в сторону роста угла: на С. "
                          "Проверка стен: С — стена, В — стена, В — стена, В — стена, В — стена, В "
                          "— стена, В — стена, В — стена. Все восемь соседних шагов упираются в "
                          "стены: стоим."),
       kGoalEn + kHereEn + kAlongEn +
           QStringLiteral(" The goal angle lies ahead: from 38000 it is 2420 the way angles "
                          "grow, less than 32767, so the step follows the contour the way angles "
                          "grow: N. Wall tests: N — wall, E — wall, E — wall, E — wall, E — wall, "
                          "E — wall, E — wall, E — wall. All eight neighbour steps meet walls: it "
                          "stops.")},
      {"CloserPointBehindAWall", DecisionPhrases(passedOver),
       kGoalRu + kHereRu +
           QStringLiteral(" Точка (120, 60) с углом 40110 ближе к цели по углу (от угла цели на "
                          "310), но лежит прямо на В, а клетка в ту сторону — стена: её не "
                          "берём.") +
           kAlongRu +
           QStringLiteral(" Угол цели впереди: от 38000 до него 2420 в сторону роста угла, "
                          "меньше 32767, — и шаг идёт вдоль контура в сторону роста угла: на С. "
                          "Проверка стен: С — свободно."),
       kGoalEn + kHereEn +
           QStringLiteral(" The point (120, 60) at angle 40110 is closer to the goal by angle "
                          "(310 from the goal angle), but it lies straight E and the cell that way "
                          "is a wall: it is passed over.") +
           kAlongEn +
           QStringLiteral(" The goal angle lies ahead: from 38000 it is 2420 the way angles "
                          "grow, less than 32767, so the step follows the contour the way angles "
                          "grow: N. Wall tests: N — free.")},
  };
  ExpectSaid(cases);
}

// Covers the phrases that take plain numbers instead of an explanation record. The outcome chooses
// the wording for the shortest route: an arrived walk gets a ratio, while one cut by the limit or
// stopped early gets its reason. kNoRoute comes before any outcome, so its text does not mention
// the walk.
TEST(DecisionTextTest, SaysTheStepTheCutTheLoopAndTheShortestRoute) {
  using O = RouteOutcome;
  // The numbers fit together. A loop of 96 steps entered at step 812 leaves 65535 - 812 = 64723
  // steps, which is 674 whole laps. The ratio 584 / 213 is 2.74 to two places, written with a
  // comma in Russian. When both lengths are 0 there is nothing to divide, and the expected ratio
  // is 1.00.
  const std::vector<TextCase> cases = {
      {"Step",
       {StepPhrase(153, 412, {40, 60})},
       QStringLiteral("Шаг 153 из 412, место (40, 60)."),
       QStringLiteral("Step 153 of 412, position (40, 60).")},
      {"Cut",
       {CutPhrase()},
       QStringLiteral("Здесь дорогу оборвал предел в 65535 шагов: решения нет."),
       QStringLiteral("Here the 65535-step limit cut the route: no decision.")},
      {"Loop",
       {LoopPhrase(LoopReport{812, 96, 674})},
       QStringLiteral("С шага 812 дорога идёт по петле (шагов в петле: 96) и возвращается туда, "
                      "где была на шаге 812. Каждый шаг зависит только от места, поэтому оттуда "
                      "она снова пройдёт ту же петлю, и так без конца: к цели она не придёт "
                      "никогда. Кругов до предела в 65535 шагов: 674."),
       QStringLiteral("From step 812 the walk goes round a loop (steps in the loop: 96) and comes "
                      "back to where it was at step 812. Every step depends on the position "
                      "alone, so from there it takes the same loop again, and so on for ever: it "
                      "can never arrive. Laps before the 65535-step limit: 674.")},
      {"ShortestArrived",
       {ShortestRoutePhrase({O::Arrived, 584}, 213)},
       // The ratio in each language's numbers, kept on one line with its sign.
       QStringLiteral("Шагов: дорога 584, кратчайшая 213, ×\u00a02,74."),
       QStringLiteral("Steps: walk 584, shortest 213, ×\u00a02.74.")},
      {"ShortestArrivedAtOnce",
       {ShortestRoutePhrase({O::Arrived, 0}, 0)},
       QStringLiteral("Шагов: дорога 0, кратчайшая 0, ×\u00a01,00."),
       QStringLiteral("Steps: walk 0, shortest 0, ×\u00a01.00.")},
      {"ShortestGaveUp",
       {ShortestRoutePhrase({O::GaveUp, 65535}, 40)},
       QStringLiteral("Шагов: кратчайшая 40; дорога не дошла — её оборвал предел в 65535 шагов."),
       QStringLiteral("Steps: shortest 40; the walk never arrived: the 65535-step limit cut it.")},
      {"ShortestStopped",
       {ShortestRoutePhrase({O::Stopped, 12}, 40)},
       QStringLiteral("Шагов: кратчайшая 40; дорога остановилась после 12, не дойдя до цели."),
       QStringLiteral("Steps: shortest 40; the walk stopped after 12 without arriving.")},
      {"NoShortest",
       {ShortestRoutePhrase({O::Stopped, 0}, kNoRoute)},
       QStringLiteral("От старта к цели не ведёт ни одна дорога."),
       QStringLiteral("No route at all leads from the start to the target.")},
  };
  ExpectSaid(cases);
}

}  // namespace
}  // namespace contournav
