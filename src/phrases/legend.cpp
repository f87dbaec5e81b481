#include "phrases/legend.h"

#include "canvas/decision_overlay.h"
#include "canvas/rival_drawing.h"
#include "canvas/route_drawing.h"
#include "phrases/translate_noop.h"

namespace contournav {
namespace {

constexpr const char* kLegendContext = "Legend";

LegendEntry Entry(LegendMark mark, TColor color, const char* shortText, const char* longText) {
  return {mark, color, {kLegendContext, shortText, {}}, {kLegendContext, longText, {}}};
}

std::vector<LegendEntry> MakeLegend() {
  using M = LegendMark;
  return {
      Entry(M::Dot, StepKindColor(skContour), QT_TRANSLATE_NOOP("Legend", "вдоль контура"),
            QT_TRANSLATE_NOOP("Legend", "шаг вдоль контура от ближайшей точки границы")),
      Entry(M::Dot, StepKindColor(skDirect), QT_TRANSLATE_NOOP("Legend", "напрямик"),
            QT_TRANSLATE_NOOP("Legend", "шаг прямо к цели: место и цель видят один и тот же угол")),
      Entry(M::Dot, StepKindColor(skCandidate), QT_TRANSLATE_NOOP("Legend", "к кандидату"),
            QT_TRANSLATE_NOOP("Legend", "шаг к другой точке границы, ближе к цели по углу")),
      Entry(
          M::Dot, StepKindColor(skNone), QT_TRANSLATE_NOOP("Legend", "стоп"),
          QT_TRANSLATE_NOOP("Legend", "здесь дорога кончилась: пришли, слепо или некуда шагнуть")),
      Entry(M::Line, clYellow, QT_TRANSLATE_NOOP("Legend", "срез"),
            QT_TRANSLATE_NOOP("Legend",
                              "срез, к точке которого идёт шаг к кандидату (с «Показ. срезы»)")),
      Entry(
          M::Dot, kShortestRouteColor, QT_TRANSLATE_NOOP("Legend", "кратчайшая"),
          QT_TRANSLATE_NOOP("Legend", "кратчайшая дорога от старта (флажок «Кратчайшая дорога»)")),
      Entry(M::Line, kRivalColor, QT_TRANSLATE_NOOP("Legend", "соперник"),
            QT_TRANSLATE_NOOP("Legend", "след соперника в гонке (Bug0, Bug1 или Bug2)")),
      Entry(M::Ring, kMarkerColor, QT_TRANSLATE_NOOP("Legend", "место"),
            QT_TRANSLATE_NOOP("Legend", "место, где принимается решение")),
      Entry(M::Line, kSeenLineColor, QT_TRANSLATE_NOOP("Legend", "видимая точка"),
            QT_TRANSLATE_NOOP("Legend", "линия к точке границы, которую видит место")),
      Entry(M::Line, kNearestLineColor, QT_TRANSLATE_NOOP("Legend", "ближайшая"),
            QT_TRANSLATE_NOOP("Legend", "линия к ближайшей точке границы: её угол — угол места")),
      Entry(M::Line, kWinnerLineColor, QT_TRANSLATE_NOOP("Legend", "куда идёт шаг"),
            QT_TRANSLATE_NOOP("Legend",
                              "линия к точке, к которой идёт шаг (при шаге напрямик — к цели)")),
      Entry(M::Ring, kGoalColor, QT_TRANSLATE_NOOP("Legend", "угол цели"),
            QT_TRANSLATE_NOOP("Legend", "ближайшая к цели точка границы: её угол — угол цели")),
      Entry(M::Stroke, kBlockedTryColor, QT_TRANSLATE_NOOP("Legend", "в стену"),
            QT_TRANSLATE_NOOP("Legend", "шаг, который упёрся в стену")),
      Entry(M::Stroke, kTakenStepColor, QT_TRANSLATE_NOOP("Legend", "шаг"),
            QT_TRANSLATE_NOOP("Legend", "сделанный шаг")),
  };
}

}  // namespace

const std::vector<LegendEntry>& Legend() {
  static const std::vector<LegendEntry> legend = MakeLegend();
  return legend;
}

}  // namespace contournav
