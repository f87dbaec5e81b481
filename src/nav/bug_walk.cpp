#include "nav/bug_walk.h"

#include <cmath>

namespace contournav {

BugResult WalkBug(const GridMap& map, Walker walker, RouteStart start,
                  std::vector<BugDecision>* decisions) {
  (void)map;
  (void)walker;
  BugDecision d;
  d.X = static_cast<int16_t>(start.X);
  d.Y = static_cast<int16_t>(start.Y);
  d.Kind = BugStepKind::Unreachable;
  if (decisions != nullptr) decisions->push_back(d);
  return {};
}

BugWalk RecordBugWalk(const GridMap& map, Walker walker, RouteStart start) {
  BugWalk walk;
  walk.Who = walker;
  walk.Target = {map.TargetX, map.TargetY};
  walk.Result = WalkBug(map, walker, start, &walk.Decisions);
  return walk;
}

BugExplanation ExplainBugDecision(const GridMap& map, Walker walker, const BugDecision& d) {
  BugExplanation e;
  e.Who = walker;
  e.Decision = d;
  e.TargetX = map.TargetX;
  e.TargetY = map.TargetY;
  return e;
}

}  // namespace contournav
