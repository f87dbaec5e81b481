/*
 * Builds the one list that explains the colours and marks of the map, the walk, the analysis and
 * the player's overlay. Four functions append their entries in turn, and Legend() keeps the result
 * for later calls. Many colours come from the canvas headers, by constant, table or function, so a
 * change there reaches the legend without an edit here. The texts are stored as sources with a
 * context and are not translated here.
 */
#include "phrases/legend.h"

#include "canvas/analysis_drawing.h"
#include "canvas/decision_overlay.h"
#include "canvas/island_outline.h"
#include "canvas/map_render.h"
#include "canvas/rival_drawing.h"
#include "canvas/route_drawing.h"
#include "phrases/translate_noop.h"

namespace contournav {
namespace {

// Must match the "Legend" literal in each QT_TRANSLATE_NOOP below, or the translations are not
// found.
constexpr const char* kLegendContext = "Legend";

// Fills an entry that has one colour and two texts, a short label and a longer explanation, both
// under the same context. An entry that needs a second colour sets it after the call, as the
// gradient in AddMap does.
LegendEntry Entry(LegendGroup group, LegendMark mark, TColor color, const char* shortText,
                  const char* longText) {
  return {mark, color, 0, group, {kLegendContext, shortText, {}}, {kLegendContext, longText, {}}};
}

// The walk's dots in the colours of their step kinds, its slice lines and the shortest route.
void AddWalk(std::vector<LegendEntry>& legend) {
  using M = LegendMark;
  // Covers the step kinds and the slice line; the last two entries of this function name the
  // Player group themselves.
  constexpr LegendGroup g = LegendGroup::Walk;
  // The colour is asked of StepKindColor by step kind, so the four dots follow that function. A
  // new step kind needs an entry of its own here.
  legend.push_back(
      Entry(g, M::Dot, StepKindColor(skContour), QT_TRANSLATE_NOOP("Legend", "вдоль контура"),
            QT_TRANSLATE_NOOP("Legend", "шаг вдоль контура от ближайшей точки границы")));
  legend.push_back(Entry(
      g, M::Dot, StepKindColor(skDirect), QT_TRANSLATE_NOOP("Legend", "напрямик"),
      QT_TRANSLATE_NOOP("Legend", "шаг прямо к цели: место и цель видят один и тот же угол")));
  legend.push_back(
      Entry(g, M::Dot, StepKindColor(skCandidate), QT_TRANSLATE_NOOP("Legend", "к кандидату"),
            QT_TRANSLATE_NOOP("Legend", "шаг к другой точке границы, ближе к цели по углу")));
  legend.push_back(Entry(
      g, M::Dot, StepKindColor(skNone), QT_TRANSLATE_NOOP("Legend", "стоп"),
      QT_TRANSLATE_NOOP("Legend", "здесь дорога кончилась: пришли, слепо или некуда шагнуть")));
  // This colour is named directly, unlike the dots above, so it has to be changed by hand if the
  // slice lines are drawn differently.
  legend.push_back(
      Entry(g, M::Line, clYellow, QT_TRANSLATE_NOOP("Legend", "срез"),
            QT_TRANSLATE_NOOP("Legend",
                              "срез, к точке которого идёт шаг к кандидату (с «Показ. срезы»)")));
  // Belongs to the Player group although it is appended among the walk's entries. The groups are
  // therefore not contiguous in the list: Player entries stand before the map's and again at the
  // end, so sort by the group field and not by position.
  legend.push_back(Entry(
      LegendGroup::Player, M::Dot, kShortestRouteColor, QT_TRANSLATE_NOOP("Legend", "кратчайшая"),
      QT_TRANSLATE_NOOP("Legend", "кратчайшая дорога от старта (флажок «Кратчайшая дорога»)")));
  // Other walkers' routes, drawn beside the walk.
  legend.push_back(
      Entry(LegendGroup::Player, M::Line, kRivalColor, QT_TRANSLATE_NOOP("Legend", "соперник"),
            QT_TRANSLATE_NOOP("Legend", "след соперника в гонке (Bug0, Bug1 или Bug2)")));
}

// The map: its cells, the boundary coloured by its angle, the target and a refused check's marks.
void AddMap(std::vector<LegendEntry>& legend) {
  using M = LegendMark;
  constexpr LegendGroup g = LegendGroup::Map;
  // Cell colours are read from CellColors by cell state, for plain cells here and for the marks of
  // the connectivity check below.
  legend.push_back(Entry(g, M::Cell, CellColors[csWall], QT_TRANSLATE_NOOP("Legend", "стена"),
                         QT_TRANSLATE_NOOP("Legend", "клетка стены")));
  legend.push_back(Entry(g, M::Cell, CellColors[csSpace], QT_TRANSLATE_NOOP("Legend", "свободно"),
                         QT_TRANSLATE_NOOP("Legend", "свободная клетка")));
  // Held in a variable because a gradient needs both ends: Entry sets the colour for angle 0, and
  // EndColor is then set to the colour for 65535, the last angle.
  LegendEntry angle =
      Entry(g, M::Gradient, BoundaryColor(0, 0), QT_TRANSLATE_NOOP("Legend", "угол 0…65535"),
            QT_TRANSLATE_NOOP("Legend",
                              "линия границы: её цвет — угол контура, от синего (0) до "
                              "зелёного (65535); линия вдоль стороны стены, не точка"));
  angle.EndColor = BoundaryColor(65535, 65535);
  legend.push_back(angle);
  // The analysis lines use the same red, so the mark's shape, a cross against a line, is what
  // tells the two entries apart.
  legend.push_back(Entry(g, M::Cross, clRed, QT_TRANSLATE_NOOP("Legend", "цель"),
                         QT_TRANSLATE_NOOP("Legend", "цель: красный косой крест")));
  legend.push_back(
      Entry(g, M::Cell, CellColors[csWallMark], QT_TRANSLATE_NOOP("Legend", "дошла: стена"),
            QT_TRANSLATE_NOOP("Legend", "клетка стены, до которой дошла проверка связности")));
  legend.push_back(
      Entry(g, M::Cell, CellColors[csSpaceMark], QT_TRANSLATE_NOOP("Legend", "дошла: место"),
            QT_TRANSLATE_NOOP("Legend",
                              "свободная клетка, до которой дошла проверка связности (клетка, "
                              "не линия, как у границы)")));
  // An outline and not a filled cell, so it can be told from the two marks above, which stand for
  // cells the check did reach.
  legend.push_back(
      Entry(g, M::Outline, kUnreachedOutlineColor, QT_TRANSLATE_NOOP("Legend", "не дошла"),
            QT_TRANSLATE_NOOP("Legend",
                              "обводка клеток, до которых проверка не дошла: их надо соединить "
                              "с остальными или стереть")));
}

// What «Анализ?» shows of a place.
void AddAnalysis(std::vector<LegendEntry>& legend) {
  using M = LegendMark;
  // These entries have a group of their own, apart from the Player group, whose overlay also has
  // lines to boundary points in other colours.
  constexpr LegendGroup g = LegendGroup::Analysis;
  legend.push_back(
      Entry(g, M::Line, clRed, QT_TRANSLATE_NOOP("Legend", "срезы места"),
            QT_TRANSLATE_NOOP("Legend", "анализ: красные линии от места к его срезам")));
  legend.push_back(Entry(g, M::Line, kAnalysisLineColor,
                         QT_TRANSLATE_NOOP("Legend", "линия анализа"),
                         QT_TRANSLATE_NOOP("Legend", "анализ: линия к ближайшей точке границы")));
  legend.push_back(Entry(g, M::Dot, kAnalysisDotColor, QT_TRANSLATE_NOOP("Legend", "точка анализа"),
                         QT_TRANSLATE_NOOP("Legend", "анализ: ближайшая точка границы")));
  legend.push_back(
      Entry(g, M::Trail, clFuchsia, QT_TRANSLATE_NOOP("Legend", "след"),
            QT_TRANSLATE_NOOP("Legend",
                              "анализ: след по границе в сторону роста угла, пиксель за "
                              "пикселем (тонкий, не точки шагов)")));
}

// The route player's overlay of one decision.
void AddOverlay(std::vector<LegendEntry>& legend) {
  using M = LegendMark;
  // Joins the shortest route and the rival in the Player group. Several entries share a shape
  // here, so colour alone separates them: two rings for the place and the goal's boundary point,
  // three lines, and two strokes for a refused and a taken step.
  constexpr LegendGroup g = LegendGroup::Player;
  legend.push_back(Entry(g, M::Ring, kMarkerColor, QT_TRANSLATE_NOOP("Legend", "место"),
                         QT_TRANSLATE_NOOP("Legend", "место, где принимается решение")));
  legend.push_back(
      Entry(g, M::Line, kSeenLineColor, QT_TRANSLATE_NOOP("Legend", "видимая точка"),
            QT_TRANSLATE_NOOP("Legend", "линия к точке границы, которую видит место")));
  legend.push_back(
      Entry(g, M::Line, kNearestLineColor, QT_TRANSLATE_NOOP("Legend", "ближайшая"),
            QT_TRANSLATE_NOOP("Legend", "линия к ближайшей точке границы: её угол — угол места")));
  // One entry serves two cases: the line ends at the boundary point the step heads for, or at the
  // target itself when the step is direct.
  legend.push_back(
      Entry(g, M::Line, kWinnerLineColor, QT_TRANSLATE_NOOP("Legend", "куда идёт шаг"),
            QT_TRANSLATE_NOOP("Legend",
                              "линия к точке, к которой идёт шаг (при шаге напрямик — к цели)")));
  legend.push_back(
      Entry(g, M::Ring, kGoalColor, QT_TRANSLATE_NOOP("Legend", "угол цели"),
            QT_TRANSLATE_NOOP("Legend", "ближайшая к цели точка границы: её угол — угол цели")));
  legend.push_back(Entry(g, M::Stroke, kBlockedTryColor, QT_TRANSLATE_NOOP("Legend", "в стену"),
                         QT_TRANSLATE_NOOP("Legend", "шаг, который упёрся в стену")));
  legend.push_back(Entry(g, M::Stroke, kTakenStepColor, QT_TRANSLATE_NOOP("Legend", "шаг"),
                         QT_TRANSLATE_NOOP("Legend", "сделанный шаг")));
}

// The order of the calls is the order of the entries in the list, which is also the order within a
// group when it is filled from two functions.
std::vector<LegendEntry> MakeLegend() {
  std::vector<LegendEntry> legend;
  AddWalk(legend);
  AddMap(legend);
  AddAnalysis(legend);
  AddOverlay(legend);
  return legend;
}

}  // namespace

// The list is made on the first call and lives until the program ends, so the reference may be
// kept. It is const and shared by all callers; one who wants another order or selection must copy
// it.
const std::vector<LegendEntry>& Legend() {
  static const std::vector<LegendEntry> legend = MakeLegend();
  return legend;
}

}  // namespace contournav
