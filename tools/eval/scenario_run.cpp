#include "eval/scenario_run.h"

#include <chrono>
#include <memory>

namespace contournav::eval {
namespace {

RouteStart CellCentre(int32_t x, int32_t y) {
  return {CellPx * x + CellPx / 2, CellPx * y + CellPx / 2};
}

// One thread's share of a run: its own copy of the map, whose target it moves, and its own
// shortest-route search.
class ProblemWalker {
 public:
  ProblemWalker(const ScenarioRunInput& in, std::vector<ProblemResult>& results)
      : in_(in), results_(results), map_(std::make_unique<GridMap>(*in.Map)) {
    if (in.Shortest) shortest_ = in.Shortest();
  }

  void operator()(std::size_t i) {
    const ScenarioProblem& p = in_.Problems[i];
    ProblemResult& r = results_[i];
    r.Applicable = ProblemApplicable(*map_, in_.OffsetX, in_.OffsetY, p);
    if (!r.Applicable) return;
    const RouteStart start = CellCentre(p.StartX + in_.OffsetX, p.StartY + in_.OffsetY);
    const RouteStart target = CellCentre(p.GoalX + in_.OffsetX, p.GoalY + in_.OffsetY);
    map_->TargetX = target.X;
    map_->TargetY = target.Y;
    const int32_t shortest = shortest_ ? shortest_(start, target) : kNoRoute;
    for (const Walker w : in_.Walkers) {
      using Clock = std::chrono::steady_clock;
      const Clock::time_point t0 = Clock::now();
      const WalkSummary walk = WalkOnce(*map_, w, start, false);  // no bound: not reported
      const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0);
      r.Walks.push_back({walk.Outcome, walk.Steps, walk.LengthPx, shortest, ns.count()});
    }
  }

 private:
  const ScenarioRunInput& in_;
  std::vector<ProblemResult>& results_;
  std::unique_ptr<GridMap> map_;
  ShortestFn shortest_;
};

}  // namespace

bool ProblemApplicable(const GridMap& map, int32_t offsetX, int32_t offsetY,
                       const ScenarioProblem& p) {
  return InsideScenarioMap(p) && IsFree(map, p.StartX + offsetX, p.StartY + offsetY) &&
         IsFree(map, p.GoalX + offsetX, p.GoalY + offsetY);
}

std::vector<ProblemResult> RunScenario(const ScenarioRunInput& in, const ProgressFn& progress) {
  std::vector<ProblemResult> results(in.Problems.size());
  auto makeWork = [&]() -> IndexWork {
    auto walker = std::make_shared<ProblemWalker>(in, results);
    return [walker](std::size_t i) { (*walker)(i); };
  };
  // One problem at a time: a problem's walks can take from microseconds to a whole lap of a
  // wall, so a larger chunk would leave threads idle at the end.
  ForEachIndex(in.Problems.size(), in.Threads, 1, makeWork, progress);
  return results;
}

}  // namespace contournav::eval
