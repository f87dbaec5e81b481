#include "session/rival_walk.h"

#include <cmath>
#include <cstdlib>

namespace contournav {
namespace {

constexpr double kDiagonal = 1.4142135623730951;  // sqrt 2

double StepLength(int32_t dx, int32_t dy) {
  return dx != 0 && dy != 0 ? kDiagonal : (dx != 0 || dy != 0 ? 1.0 : 0.0);
}

}  // namespace

double EuclideanLength(const std::vector<TracePoint>& positions) {
  double length = 0.0;
  for (std::size_t i = 1; i < positions.size(); ++i) {
    length += StepLength(positions[i].X - positions[i - 1].X, positions[i].Y - positions[i - 1].Y);
  }
  return length;
}

double EuclideanLength(const RouteTrace& trace) {
  double length = 0.0;
  const int32_t steps = trace.Steps();
  for (int32_t n = 0; n < steps; ++n) {
    const StepDecision& d = trace.DecisionAt(n);
    length += StepLength(d.StepX, d.StepY);
  }
  return length;
}

}  // namespace contournav
