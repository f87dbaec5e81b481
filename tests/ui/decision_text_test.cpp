// The route player's sentences, from explanation records made by hand: each kind of decision and
// each outcome of the wall avoidance, with its numbers in place.
#include "ui/decision_text.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "recording_editor.h"

namespace contournav {
namespace {

// A position at (40, 60) toward the target (200, 100), whose nearest boundary point (34, 60) has
// angle 38000 and whose goal is the point (205, 95) with angle 40420.
StepExplanation Base() {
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

void AddTry(StepExplanation& e, TryKind what, int dx, int dy, bool free) {
  e.Tries[e.TryCount++] = {what, dx, dy, (e.X + dx) / 8, (e.Y + dy) / 8, free};
}

struct TextCase {
  std::string name;
  StepExplanation e;
  QString text;
};

StepExplanation Candidate() {
  StepExplanation e = Base();
  e.Best = 1;
  e.Decision = {skCandidate, 1, 1, 120, 88};
  AddTry(e, TryKind::Intended, 1, 1, true);
  return e;
}

StepExplanation ContourTurned(bool forward) {
  StepExplanation e = Base();
  e.Seen[1].Verdict = SeenVerdict::NotCloser;
  e.Forward = forward;
  e.AheadDistance = forward ? 2420 : 65000;
  e.GoalAngle = forward ? 40420 : 37464;
  e.TurnSense = forward ? 1 : -1;
  e.Decision = {skContour, 1, 0, -1, -1};
  AddTry(e, TryKind::Intended, 0, forward ? -1 : 1, false);
  AddTry(e, TryKind::Turn, 1, forward ? -1 : 1, false);
  AddTry(e, TryKind::Turn, 1, 0, true);
  return e;
}

TEST(DecisionTextTest, SaysEachDecisionWithItsNumbers) {
  StepExplanation noTarget;
  StepExplanation arrived = Base();
  arrived.Decision = {};
  StepExplanation blindTarget = Base();
  blindTarget.GoalAngle = -1;
  blindTarget.Decision = {skBlind, 0, 0, -1, -1};
  StepExplanation blindPlace = Base();
  blindPlace.HereAngle = -1;
  blindPlace.Decision = {skBlind, 0, 0, -1, -1};
  StepExplanation direct = Base();
  direct.GoalAngle = 38000;
  direct.Decision = {skDirect, 1, 1, -1, -1};
  StepExplanation halved = Candidate();
  halved.TryCount = 0;
  AddTry(halved, TryKind::Intended, 1, 1, false);
  AddTry(halved, TryKind::VerticalPart, 0, 1, true);
  halved.Decision.StepX = 0;
  StepExplanation stuck = ContourTurned(true);
  stuck.TryCount = 1;
  for (int i = 0; i < 7; ++i) AddTry(stuck, TryKind::Turn, 1, 0, false);
  stuck.Decision = {skContour, 0, 0, -1, -1};

  const QString goal =
      QStringLiteral(" Цель видит ближайшую точку границы (205, 95) с углом 40420.");
  const TextCase cases[] = {
      {"NoTarget", noTarget, QStringLiteral("Цели нет: стоим.")},
      {"Arrived", arrived, QStringLiteral("Пришли: до цели меньше 8 пикселей по обеим осям.")},
      {"BlindTarget", blindTarget, QStringLiteral("Слепо: цель не видит границы, стоим.")},
      {"BlindPlace", blindPlace, QStringLiteral("Слепо: место не видит границы, стоим.")},
      {"Direct", direct,
       QStringLiteral("Напрямик: место и цель видят одну и ту же точку границы (угол 38000), шаг "
                      "прямо к цели (200, 100).")},
      {"Candidate", Candidate(),
       QStringLiteral("Кандидат: идём к точке границы (120, 88), угол 40110, до угла цели 40420 — "
                      "310; у ближайшей точки угол 38000, до цели 2420.") +
           goal},
      {"CandidateVerticalPart", halved,
       QStringLiteral("Кандидат: идём к точке границы (120, 88), угол 40110, до угла цели 40420 — "
                      "310; у ближайшей точки угол 38000, до цели 2420.") +
           goal + QStringLiteral(" Впереди стена: шагнули только по вертикали.")},
      {"ContourAheadTurnedClockwise", ContourTurned(true),
       QStringLiteral(
           "Вдоль контура: ни одна видимая точка не ближе к цели, чем ближайшая (34, 60) "
           "с углом 38000; угол цели 40420 впереди на 2420 — идём в сторону роста "
           "угла.") +
           goal +
           QStringLiteral(" Впереди стена: повернули на 45° по часовой стрелке, поворотов: 2.")},
      {"ContourBehindTurnedCounterClockwise", ContourTurned(false),
       QStringLiteral(
           "Вдоль контура: ни одна видимая точка не ближе к цели, чем ближайшая (34, 60) "
           "с углом 38000; угол цели 37464 позади на 536 — идём в сторону убывания "
           "угла. Цель видит ближайшую точку границы (205, 95) с углом 37464. Впереди "
           "стена: повернули на 45° против часовой стрелки, поворотов: 2.")},
      {"NoFreeTurn", stuck,
       QStringLiteral(
           "Вдоль контура: ни одна видимая точка не ближе к цели, чем ближайшая (34, 60) "
           "с углом 38000; угол цели 40420 впереди на 2420 — идём в сторону роста "
           "угла.") +
           goal + QStringLiteral(" Все восемь соседних шагов упираются в стены: стоим.")},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecisionText(c.e), c.text);
  }
}

TEST(DecisionTextTest, SaysTheStepTheCutAndTheLoop) {
  EXPECT_EQ(StepText(153, 412), QStringLiteral("Шаг 153 из 412."));
  EXPECT_EQ(CutText(), QStringLiteral("Здесь дорогу оборвал предел в 65535 шагов: решения нет."));
  EXPECT_EQ(LoopText(LoopReport{812, 96, 674}),
            QStringLiteral("С шага 812 дорога повторяет петлю из 96 шагов; она прошла бы её 674 "
                           "раз, прежде чем сдаться на шаге 65535."));
}

}  // namespace
}  // namespace contournav
