#include "session/rival_walk.h"

#include <cmath>

namespace contournav {
namespace {

constexpr double kDiagonal = 1.4142135623730951;  // sqrt 2

double StepLength(int32_t dx, int32_t dy) {
  return dx != 0 && dy != 0 ? kDiagonal : (dx != 0 || dy != 0 ? 1.0 : 0.0);
}

}  // namespace

double EuclideanLength(const RouteTrace& trace) {
  double length = 0.0;
  const int32_t steps = trace.Steps();
  for (int32_t n = 0; n < steps; ++n) {
    const StepDecision& d = trace.DecisionAt(n);
    length += StepLength(d.StepX, d.StepY);
  }
  return length;
}

RivalWalk WalkRival(const GridMap& map, Walker who, TracePoint start) {
  std::vector<BugDecision> decisions;
  RivalWalk walk;
  walk.Who = who;
  walk.Result = WalkBug(map, who, RouteStart{start.X, start.Y}, &decisions);
  walk.Positions.reserve(decisions.size());
  for (const BugDecision& d : decisions) walk.Positions.push_back({d.X, d.Y});
  return walk;
}

}  // namespace contournav
