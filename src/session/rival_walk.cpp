/*
 * Walks a rival and turns its decisions into the positions a race draws, measures a recorded walk
 * by the same step lengths, and finds where runs of equal decisions begin.
 */
#include "session/rival_walk.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

RivalWalk WalkRival(const GridMap& map, Walker who, TracePoint start, bool keepDecisions) {
  std::vector<BugDecision> decisions;
  RivalWalk walk;
  walk.Who = who;
  walk.Result = WalkBug(map, who, RouteStart{start.X, start.Y}, &decisions);
  walk.Positions.reserve(decisions.size());
  for (const BugDecision& d : decisions) walk.Positions.push_back({d.X, d.Y});
  // Moved only after the positions have been read out of the list.
  if (keepDecisions) walk.Decisions = std::move(decisions);
  return walk;
}

int32_t BugKindRunStart(const RivalWalk& walk, int32_t from, int direction) {
  const auto last = static_cast<int32_t>(walk.Decisions.size()) - 1;
  if (last < 0) return 0;
  const auto kindAt = [&walk](int32_t n) {
    return walk.Decisions[static_cast<std::size_t>(n)].Kind;
  };
  int32_t n = std::clamp(from, 0, last);
  if (direction > 0) {
    for (++n; n <= last; ++n) {
      // For kinds A A B B C, forward from step 0 gives 2; from step 4 no change follows, so the
      // last step is returned.
      if (kindAt(n) != kindAt(n - 1)) return n;
    }
    return last;
  }
  if (n == 0) return 0;
  // The start of the run that holds the step before the cursor.
  for (--n; n > 0 && kindAt(n - 1) == kindAt(n);) --n;
  return n;
}

}  // namespace contournav
