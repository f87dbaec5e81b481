// The one driver of the rival walkers: it runs a walker's Decide from position to position,
// keeps the decisions when asked, counts the steps and the diagonals, stops at arrival, a zero
// step or the walker's limit, finds the loop of a walker that may go round one (Brent, as the walk
// does) and skips its laps when no decisions are kept. Each walker's file instantiates it, so that
// the walker's rules inline into the loop. Internal to nav/.
#pragma once

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "map/grid_map.h"
#include "nav/bug_rules.h"
#include "nav/bug_walk.h"
#include "nav/cycle_finder.h"
#include "nav/shortest_route.h"

namespace contournav::bug_rules {

template <typename D>
inline Pixel After(Pixel p, const D& d) {
  return {p.X + StepX(d), p.Y + StepY(d)};
}

// Where a walker that comes back to a state it held, `lap` steps later, first entered its loop:
// two copies of a fresh walker, one `lap` steps ahead, walk on until their states meet.
template <typename W>
int32_t LoopStart(const W& fresh, Pixel start, int32_t lap) {
  W a = fresh;
  W b = fresh;
  Pixel pa = start;
  Pixel pb = start;
  for (int32_t i = 0; i < lap; ++i) pb = After(pb, b.template Decide<BugMove>(pb));
  int32_t mu = 0;
  while (!(a.State(pa) == b.State(pb))) {
    pa = After(pa, a.template Decide<BugMove>(pa));
    pb = After(pb, b.template Decide<BugMove>(pb));
    ++mu;
  }
  return mu;
}

// Diagonal steps and hits in the next `lap` steps of a copy of the walker.
struct LapCounts {
  int32_t Diagonals = 0;
  int32_t Hits = 0;
};
template <typename W>
LapCounts CountLap(W walker, Pixel p, int32_t lap) {
  LapCounts counts;
  for (int32_t i = 0; i < lap; ++i) {
    const BugMove d = walker.template Decide<BugMove>(p);
    counts.Diagonals += StepX(d) != 0 && StepY(d) != 0;
    counts.Hits += d.Kind == BugStepKind::Hit;
    p = After(p, d);
  }
  return counts;
}

// Brent's loop finding over the states of a walker that may loop; nothing for the others.
template <typename W, bool MayLoop = W::kMayLoop>
struct LoopWatch {
  LoopWatch(const W&, Pixel) {}
};
template <typename W>
struct LoopWatch<W, true> {
  LoopWatch(const W& w, Pixel p) : Finder(w.State(p)) {}
  int32_t Step(const W& w, Pixel p) { return Finder.Step(w.State(p)); }
  CycleFinder<decltype(std::declval<const W&>().State(Pixel{}))> Finder;
};

// Runs walker w from `start`: one decision per position until a zero step or the step limit. A
// walker that may loop is watched for its loop (Brent, as the walk is); without decisions to keep
// its whole laps are skipped. D is BugDecision when `out` is given, else BugMove: the same walk,
// without the numbers nobody reads.
template <typename D, typename W>
inline BugResult DriveWith(const GridMap& map, W w, Pixel start, std::vector<BugDecision>* out,
                           bool withBound) {
  const W fresh = w;
  const Pixel target{map.TargetX, map.TargetY};
  BugResult r;
  r.StartDistance = std::sqrt(static_cast<double>(Dist2(start, target)));
  // Counted in locals rather than in r, which the compiler would keep in memory.
  int32_t steps = 0;
  int32_t hits = 0;
  int32_t diagonals = 0;
  const int32_t limit = w.StepLimit();
  Pixel p = start;
  auto keep = [&](const D& d) {
    if constexpr (kKeepsNotes<D>) out->push_back(d);
  };
  LoopWatch<W> loop(w, p);
  for (;;) {
    if (InArrivalBox(p.X, p.Y, target.X, target.Y)) {
      keep(DecisionAt<D>(p, BugStepKind::Arrived, -1));
      r.Outcome = RouteOutcome::Arrived;
      break;
    }
    const D d = w.template Decide<D>(p);
    keep(d);
    if (StepX(d) == 0 && StepY(d) == 0) break;
    hits += d.Kind == BugStepKind::Hit;
    diagonals += StepX(d) != 0 && StepY(d) != 0;
    p = After(p, d);
    if (++steps == limit) {
      keep(DecisionAt<D>(p, BugStepKind::GaveUp, -1));
      r.Outcome = RouteOutcome::GaveUp;
      break;
    }
    if constexpr (W::kMayLoop) {
      if (r.Loop) continue;
      const int32_t lap = loop.Step(w, p);
      if (lap == 0) continue;
      const int32_t mu = LoopStart(fresh, start, lap);
      r.Loop = LoopReport{mu, lap, (limit - mu) / lap};
      if constexpr (kKeepsNotes<D>) continue;
      // Every whole lap left before the limit repeats the same steps: skip them.
      const int32_t laps = (limit - steps) / lap;
      const LapCounts counts = CountLap(w, p, lap);
      diagonals += laps * counts.Diagonals;
      hits += laps * counts.Hits;
      steps += laps * lap;
      if (steps == limit) {
        r.Outcome = RouteOutcome::GaveUp;
        break;
      }
    }
  }
  r.Steps = steps;
  r.Hits = hits;
  r.EuclideanLength = (steps - diagonals) + diagonals * std::sqrt(2.0);
  if (withBound) w.FillBound(r);
  r.OverBound = r.HasBound && r.Steps > r.Bound;
  return r;
}

template <typename W>
inline BugResult Drive(const GridMap& map, W w, Pixel start, std::vector<BugDecision>* out,
                       bool withBound) {
  return out != nullptr ? DriveWith<BugDecision>(map, w, start, out, withBound)
                        : DriveWith<BugMove>(map, w, start, out, withBound);
}

}  // namespace contournav::bug_rules
