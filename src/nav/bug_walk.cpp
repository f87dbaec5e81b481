/*
 * Builds the padded wall grid, counts wall laps and m-line crossings for the bounds, runs a chosen
 * rival walk and explains its decisions. WalkBug screens target and start before handing over to
 * the walker's own function, and RecordBugWalk wraps it to keep the decisions. ExplainBugDecision
 * works afterwards from one stored decision, going back to the map only for the target and one
 * pixel test.
 */
#include "nav/bug_walk.h"

#include <cmath>

#include "nav/bug_rules.h"
#include "nav/bug_walkers.h"

namespace contournav {

using bug_rules::Pixel;
namespace bug_rules {

WallRing::WallRing(const GridMap& map)
    : Side(map.Height() + 2),
      Free(static_cast<std::size_t>(map.Width() + 2) * static_cast<std::size_t>(Side)),
      RouteLimit(RouteStepLimit(map)),
      BugLimit(BugStepLimit(map)) {
  for (int x = 0; x < map.Width(); ++x) {
    // The + 1 terms skip the ring, whose zeros read as wall: with Side 70, cell (0, 0) lands at
    // index 71.
    uint8_t* column = Free.data() + static_cast<std::size_t>((x + 1) * Side + 1);
    for (int y = 0; y < map.Height(); ++y) column[y] = map.CellStates[x][y] != csWall;
  }
}

int32_t LapLength(const WallRing& walls, Pixel h, int first) {
  Pixel p = Neighbour(h, first);
  Lap lap{p};
  int heading = first;
  for (int32_t steps = 0; steps < walls.BugLimit; ++steps) {
    const int k = FollowStep(walls, p, heading, Hand::Left);
    // k < 0 is tested first because Lap takes a negative FirstRule as not yet recorded. The first
    // Closes call only records k, so no lap closes at 0 steps.
    if (k < 0 || lap.Closes(p, k)) return steps;
    p = Neighbour(p, k);
    heading = k;
  }
  return walls.BugLimit;
}

int32_t MLineCrossings(const GridMap& map, const MLine& line) {
  Pixel p = line.Start;
  bool free = MayEnter(map, p);
  int32_t crossings = 0;
  // Every step of the m-line is strictly nearer the target, so it ends within 2 * 544 steps.
  for (int k = line.Next(p); k >= 0; k = line.Next(p)) {
    p = Neighbour(p, k);
    // Passing through one wall counts 2, in and out, which makes Bug2's bound D + P.
    if (MayEnter(map, p) != free) {
      free = !free;
      ++crossings;
    }
  }
  return crossings;
}

}  // namespace bug_rules

BugResult WalkBug(const GridMap& map, Walker walker, RouteStart start,
                  std::vector<BugDecision>* decisions, bool withBound) {
  const bug_rules::Pixel s{start.X, start.Y};
  const bug_rules::Pixel t{map.TargetX, map.TargetY};
  // The walkers' table look-up needs a pixel on the map, which this test secures.
  if (map.TargetX < 0 || !bug_rules::MayEnter(map, s)) {
    if (decisions != nullptr) {
      decisions->push_back(bug_rules::DecisionAt(s, BugStepKind::Unreachable, -1));
    }
    return {};
  }
  switch (walker) {
    case Walker::Bug0:
      return bug_rules::WalkBug0(map, s, t, decisions, withBound);
    case Walker::Bug1:
      return bug_rules::WalkBug1(map, s, t, decisions, withBound);
    case Walker::Bug2:
      return bug_rules::WalkBug2(map, s, t, decisions, withBound);
    case Walker::Contour:
      break;
  }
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
  const Pixel t{map.TargetX, map.TargetY};
  auto distance = [&](int32_t x, int32_t y) {
    return std::sqrt(static_cast<double>(bug_rules::Dist2({x, y}, t)));
  };
  e.Distance = distance(d.X, d.Y);
  // Without a hit both numbers stay 0. Gained is negative where the wall has led away from the
  // target.
  if (d.HitX >= 0) {
    e.HitDistance = distance(d.HitX, d.HitY);
    e.Gained = e.HitDistance - e.Distance;
  }
  if (d.LeaveX >= 0) e.LeaveDistance = distance(d.LeaveX, d.LeaveY);
  const Pixel p{d.X, d.Y};
  const int line = bug_rules::LineStep(p, p, t);
  // At the target itself line is -1, which must not index the direction tables.
  e.LineBlocked = line >= 0 && !bug_rules::MayEnter(map, bug_rules::Neighbour(p, line));
  return e;
}

}  // namespace contournav
