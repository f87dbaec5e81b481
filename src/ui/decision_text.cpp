/*
 * Turns one explained step of a walk into Russian sentences, passed through Qt's translation.
 * DecisionText first settles the cases that have no movement to explain, then joins a sentence for
 * the kind of step, one for the goal where needed, and one for a wall that got in the way. The
 * helpers read the explanation without checking it, so they rely on the tests DecisionText makes
 * before calling them.
 */
#include "ui/decision_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace contournav {
namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("DecisionText", text);
}

QString GoalText(const StepExplanation& e) {
  return Tr("Цель видит ближайшую точку границы (%1, %2) с углом %3.")
      .arg(e.GoalX)
      .arg(e.GoalY)
      .arg(e.GoalAngle);
}

// Best and Nearest index Seen unchecked, so this is called for skCandidate alone.
QString CandidateText(const StepExplanation& e) {
  const SeenPoint& won = e.Seen[e.Best];
  const SeenPoint& nearest = e.Seen[e.Nearest];
  return Tr("Кандидат: идём к точке границы (%1, %2), угол %3, до угла цели %4 — %5; у ближайшей "
            "точки угол %6, до цели %7.")
      .arg(won.X)
      .arg(won.Y)
      .arg(won.Angle)
      .arg(e.GoalAngle)
      .arg(won.GoalGap)
      .arg(nearest.Angle)
      .arg(nearest.GoalGap);
}

QString ContourText(const StepExplanation& e) {
  const SeenPoint& nearest = e.Seen[e.Nearest];
  const QString head = Tr("Вдоль контура: ни одна видимая точка не ближе к цели, чем ближайшая "
                          "(%1, %2) с углом %3; ")
                           .arg(nearest.X)
                           .arg(nearest.Y)
                           .arg(e.HereAngle);
  if (e.Forward) {
    return head + Tr("угол цели %1 впереди на %2 — идём в сторону роста угла.")
                      .arg(e.GoalAngle)
                      .arg(e.AheadDistance);
  }
  // AheadDistance is measured toward growing angles on a circle of 65536 units, so the way back is
  // the rest of the circle: 60000 ahead reads as 5536 behind.
  return head + Tr("угол цели %1 позади на %2 — идём в сторону убывания угла.")
                    .arg(e.GoalAngle)
                    .arg(65536 - e.AheadDistance);
}

// What the wall avoidance did, or nothing when the first step was free.
QString WallText(const StepExplanation& e) {
  // Also keeps the index TryCount - 1 below from going negative.
  if (e.TryCount == 0) return {};
  const bool axisBlocked = e.Tries[0].What == TryKind::AxisStep && !e.Tries[0].Free;
  const QString axis =
      axisBlocked ? Tr("Шаг по оси к точке упирается в стену: шаг по диагонали. ") : QString();
  const TriedStep& last = e.Tries[e.TryCount - 1];
  // The intended step ended the tries, so at most the axis sentence is left, without its trailing
  // space; with no blocked axis step the result is empty.
  if (last.What == TryKind::Intended) return axis.trimmed();
  if (e.NoFreeTurn()) return axis + Tr("Все восемь соседних шагов упираются в стены: стоим.");
  if (last.What == TryKind::VerticalPart) {
    return axis + Tr("Впереди стена: шагнули только по вертикали.");
  }
  if (last.What == TryKind::HorizontalPart) {
    return axis + Tr("Впереди стена: шагнули только по горизонтали.");
  }
  const QString sense = e.TurnSense > 0 ? Tr("по часовой стрелке") : Tr("против часовой стрелки");
  return axis +
         Tr("Впереди стена: повернули на 45° %1, поворотов: %2.").arg(sense).arg(e.TurnsTaken());
}

}  // namespace

QString StepText(int32_t step, int32_t lastStep) {
  return Tr("Шаг %1 из %2.").arg(step).arg(lastStep);
}

QString DecisionText(const StepExplanation& e) {
  // The order matters: a missing target is told before skNone is read as an arrival, and both
  // angles are checked for -1 before any sentence prints them.
  if (e.TargetX == -1) return Tr("Цели нет: стоим.");
  const StepDecision& d = e.Decision;
  if (d.Kind == skNone) return Tr("Пришли: до цели меньше 8 пикселей по обеим осям.");
  if (e.GoalAngle == -1) return Tr("Слепо: цель не видит границы, стоим.");
  if (e.HereAngle == -1) return Tr("Слепо: место не видит границы, стоим.");
  QStringList parts;
  switch (d.Kind) {
    case skDirect:
      parts << Tr("Напрямик: место и цель видят одну и ту же точку границы (угол %1), шаг прямо к "
                  "цели (%2, %3).")
                   .arg(e.HereAngle)
                   .arg(e.TargetX)
                   .arg(e.TargetY);
      break;
    case skCandidate:
      parts << CandidateText(e);
      break;
    // Every kind not named above is told as a walk along the contour.
    default:
      parts << ContourText(e);
      break;
  }
  // The direct sentence already says that the goal sees the same boundary point.
  if (d.Kind != skDirect) parts << GoalText(e);
  const QString wall = WallText(e);
  // An empty part would leave a stray space at the end of the joined text.
  if (!wall.isEmpty()) parts << wall;
  return parts.join(QLatin1Char(' '));
}

// The limit 65535 is written into this sentence and LoopText's, so a changed step limit means
// editing both, and their translations, which are looked up by the source text.
QString CutText() {
  return Tr("Здесь дорогу оборвал предел в 65535 шагов: решения нет.");
}

QString LoopText(const LoopReport& loop) {
  return Tr("С шага %1 дорога повторяет петлю из %2 шагов; она прошла бы её %3 раз, прежде чем "
            "сдаться на шаге 65535.")
      .arg(loop.Start)
      .arg(loop.Length)
      .arg(loop.Laps);
}

}  // namespace contournav
