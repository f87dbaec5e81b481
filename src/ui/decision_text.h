// The route player's words: one decision of a walk, and the loop of a walk that gives up, as the
// sentences the player panel shows. Russian, like the rest of the window, through Qt's
// translation (context "DecisionText") for the English one.
#pragma once

#include <QString>
#include <cstdint>

#include "nav/route_trace.h"
#include "nav/step_explanation.h"

namespace contournav {

// "Шаг 153 из 412."
QString StepText(int32_t step, int32_t lastStep);

// What the decision saw and did, with its numbers: the kind and its reason, the goal, the point
// it heads for or the direction along the contour, and the turns at a wall.
QString DecisionText(const StepExplanation& e);

// The position where the step limit cut the walk: no decision was made there.
QString CutText();

// "С шага 812 дорога повторяет петлю из 96 шагов; ..."
QString LoopText(const LoopReport& loop);

}  // namespace contournav
