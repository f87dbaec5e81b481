#include "nav/bug_walk.h"

#include <cmath>

#include "nav/bug_rules.h"
#include "nav/bug_walkers.h"
#include "nav/cycle_finder.h"

namespace contournav {
namespace bug_rules {

int32_t LapLength(const GridMap& map, Pixel h, int first) {
  Pixel p = Neighbour(h, first);
  Lap lap{p};
  int heading = first;
  for (int32_t steps = 0; steps < kBugStepLimit; ++steps) {
    const int k = FollowStep(map, p, heading, Hand::Left);
    if (k < 0 || lap.Closes(p, k)) return steps;
    p = Neighbour(p, k);
    heading = k;
  }
  return kBugStepLimit;
}

int32_t MLineCrossings(const GridMap& map, const MLine& line) {
  Pixel p = line.Start;
  bool free = MayEnter(map, p);
  int32_t crossings = 0;
  // Every step of the m-line is strictly nearer the target, so it ends within 2 * 544 steps.
  for (int k = line.Next(p); k >= 0; k = line.Next(p)) {
    p = Neighbour(p, k);
    if (MayEnter(map, p) != free) {
      free = !free;
      ++crossings;
    }
  }
  return crossings;
}

}  // namespace bug_rules

namespace {

using bug_rules::Pixel;

Pixel After(Pixel p, const BugDecision& d) {
  return {p.X + d.StepX, p.Y + d.StepY};
}

// Where a walker that comes back to a state it held, `lap` steps later, first entered its loop:
// two copies of a fresh walker, one `lap` steps ahead, walk on until their states meet.
template <typename W>
int32_t LoopStart(const W& fresh, Pixel start, int32_t lap) {
  W a = fresh;
  W b = fresh;
  Pixel pa = start;
  Pixel pb = start;
  for (int32_t i = 0; i < lap; ++i) pb = After(pb, b.Decide(pb));
  int32_t mu = 0;
  while (!(a.State(pa) == b.State(pb))) {
    pa = After(pa, a.Decide(pa));
    pb = After(pb, b.Decide(pb));
    ++mu;
  }
  return mu;
}

// Diagonal steps in the next `lap` steps of a copy of the walker.
template <typename W>
int32_t LapDiagonals(W walker, Pixel p, int32_t lap) {
  int32_t diagonals = 0;
  for (int32_t i = 0; i < lap; ++i) {
    const BugDecision d = walker.Decide(p);
    diagonals += d.StepX != 0 && d.StepY != 0;
    p = After(p, d);
  }
  return diagonals;
}

// Runs walker w from `start`: one decision per position until a zero step or the step limit. A
// walker that may loop is watched for its loop (Brent, as the walk is); without decisions to keep
// its whole laps are skipped.
template <typename W>
BugResult Drive(const GridMap& map, W w, Pixel start, std::vector<BugDecision>* out) {
  const W fresh = w;
  const Pixel target{map.TargetX, map.TargetY};
  BugResult r;
  r.StartDistance = std::sqrt(static_cast<double>(bug_rules::Dist2(start, target)));
  int32_t diagonals = 0;
  Pixel p = start;
  auto keep = [&](const BugDecision& d) {
    if (out != nullptr) out->push_back(d);
  };
  std::optional<CycleFinder<bug_rules::Bug0State>> loop;
  if constexpr (W::kMayLoop) loop.emplace(w.State(p));
  for (;;) {
    if (InArrivalBox(p.X, p.Y, target.X, target.Y)) {
      keep(bug_rules::DecisionAt(p, BugStepKind::Arrived, -1));
      r.Outcome = RouteOutcome::Arrived;
      break;
    }
    const BugDecision d = w.Decide(p);
    keep(d);
    if (d.StepX == 0 && d.StepY == 0) break;
    r.Hits += d.Kind == BugStepKind::Hit;
    diagonals += d.StepX != 0 && d.StepY != 0;
    p = After(p, d);
    if (++r.Steps == W::kStepLimit) {
      keep(bug_rules::DecisionAt(p, BugStepKind::GaveUp, -1));
      r.Outcome = RouteOutcome::GaveUp;
      break;
    }
    if constexpr (W::kMayLoop) {
      if (!loop || r.Loop) continue;
      const int32_t lap = loop->Step(w.State(p));
      if (lap == 0) continue;
      const int32_t mu = LoopStart(fresh, start, lap);
      r.Loop = LoopReport{mu, lap, (W::kStepLimit - mu) / lap};
      if (out != nullptr) continue;
      // Every whole lap left before the limit repeats the same steps: skip them.
      const int32_t laps = (W::kStepLimit - r.Steps) / lap;
      diagonals += laps * LapDiagonals(w, p, lap);
      r.Steps += laps * lap;
      if (r.Steps == W::kStepLimit) {
        r.Outcome = RouteOutcome::GaveUp;
        break;
      }
    }
  }
  r.EuclideanLength = (r.Steps - diagonals) + diagonals * std::sqrt(2.0);
  w.FillBound(r);
  r.OverBound = r.HasBound && r.Steps > r.Bound;
  return r;
}

}  // namespace

BugResult WalkBug(const GridMap& map, Walker walker, RouteStart start,
                  std::vector<BugDecision>* decisions) {
  const Pixel s{start.X, start.Y};
  const Pixel t{map.TargetX, map.TargetY};
  if (map.TargetX < 0 || !bug_rules::MayEnter(map, s)) {
    if (decisions != nullptr) {
      decisions->push_back(bug_rules::DecisionAt(s, BugStepKind::Unreachable, -1));
    }
    return {};
  }
  switch (walker) {
    case Walker::Bug0:
      return Drive(map, bug_rules::Bug0Walker(map, s, t), s, decisions);
    case Walker::Bug1:
      return Drive(map, bug_rules::Bug1Walker(map, s, t), s, decisions);
    case Walker::Bug2:
      return Drive(map, bug_rules::Bug2Walker(map, s, t), s, decisions);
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
  if (d.HitX >= 0) {
    e.HitDistance = distance(d.HitX, d.HitY);
    e.Gained = e.HitDistance - e.Distance;
  }
  if (d.LeaveX >= 0) e.LeaveDistance = distance(d.LeaveX, d.LeaveY);
  const Pixel p{d.X, d.Y};
  const int line = bug_rules::LineStep(p, p, t);
  e.LineBlocked = line >= 0 && !bug_rules::MayEnter(map, bug_rules::Neighbour(p, line));
  return e;
}

}  // namespace contournav
