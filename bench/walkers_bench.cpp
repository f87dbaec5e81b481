// The rival walkers against ContourNav's walk: on every example map, from the same starts to the
// same target, the walk and one rival are timed side by side in one loop, both for their result
// alone (the walk skipping the laps of a loop, Bug0 likewise; Bug1's and Bug2's bounds, which
// trace a wall's lap once more, left out as the shortest route is for the walk). Goal: each rival
// at most 2 times the walk, the median over the example maps (BM_RivalMedianRatio's counter
// rival/walk).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench_clock.h"
#include "maps/example_maps.h"
#include "nav/bug_walk.h"
#include "nav/route.h"

namespace contournav {
namespace {

struct Example {
  std::string_view Kind;
  std::unique_ptr<GridMap> Map;
  std::vector<RouteStart> Starts;  // every fifth free cell's centre
};

const std::vector<Example>& Examples() {
  static const std::vector<Example> examples = [] {
    std::vector<Example> all;
    for (std::string_view kind : maps::kExampleKinds) {
      Example e{kind, std::make_unique<GridMap>(), {}};
      maps::MakeExampleMap(kind, 1, *e.Map);
      int n = 0;
      for (int x = 0; x < MapSize; ++x) {
        for (int y = 0; y < MapSize; ++y) {
          if (IsFree(*e.Map, x, y) && n++ % 5 == 0) e.Starts.push_back({8 * x + 4, 8 * y + 4});
        }
      }
      all.push_back(std::move(e));
    }
    return all;
  }();
  return examples;
}

const char* Name(Walker w) {
  return w == Walker::Bug0 ? "bug0" : w == Walker::Bug1 ? "bug1" : "bug2";
}

// One pair: every start walked by the walk, then by the rival.
void WalkPair(bench::CpuSplit& split, const Example& e, Walker rival) {
  split.Run(0, [&] {
    for (const RouteStart& s : e.Starts) benchmark::DoNotOptimize(WalkRoute(*e.Map, s.X, s.Y));
  });
  split.Run(1, [&] {
    for (const RouteStart& s : e.Starts)
      benchmark::DoNotOptimize(WalkBug(*e.Map, rival, s, nullptr, false));
  });
}

// Arguments: the example map's index in kExampleKinds, the rival (1 Bug0, 2 Bug1, 3 Bug2).
void BM_RivalVsWalk(benchmark::State& state) {
  const Example& e = Examples()[static_cast<std::size_t>(state.range(0))];
  const auto rival = static_cast<Walker>(state.range(1));
  bench::CpuSplit split;
  for (auto _ : state) WalkPair(split, e, rival);
  split.Report(state, "walk_us", "rival_us", "rival/walk");
  // Steps of each over all starts: how much of the ratio is the rival's longer routes.
  double walkSteps = 0;
  double rivalSteps = 0;
  for (const RouteStart& s : e.Starts) {
    walkSteps += WalkRoute(*e.Map, s.X, s.Y).Steps;
    rivalSteps += WalkBug(*e.Map, rival, s).Steps;
  }
  state.counters["rival_steps/walk_steps"] = rivalSteps / std::max(walkSteps, 1.0);
  state.SetLabel(std::string(e.Kind) + " " + Name(rival) + ", " + std::to_string(e.Starts.size()) +
                 " starts");
}
BENCHMARK(BM_RivalVsWalk)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(maps::kExampleKinds) - 1, 1),
                   {1, 2, 3}})
    ->Unit(benchmark::kMillisecond);

// The median over the example maps of the rival's time over the walk's, each map's pair timed
// once per iteration. Argument: the rival.
void BM_RivalMedianRatio(benchmark::State& state) {
  const auto rival = static_cast<Walker>(state.range(0));
  const std::vector<Example>& examples = Examples();
  std::vector<int64_t> walkNs(examples.size(), 0);
  std::vector<int64_t> rivalNs(examples.size(), 0);
  for (auto _ : state) {
    for (std::size_t m = 0; m < examples.size(); ++m) {
      const Example& e = examples[m];
      int64_t t = bench::ThreadCpuNs();
      for (const RouteStart& s : e.Starts) benchmark::DoNotOptimize(WalkRoute(*e.Map, s.X, s.Y));
      walkNs[m] += bench::ThreadCpuNs() - t;
      t = bench::ThreadCpuNs();
      for (const RouteStart& s : e.Starts)
        benchmark::DoNotOptimize(WalkBug(*e.Map, rival, s, nullptr, false));
      rivalNs[m] += bench::ThreadCpuNs() - t;
    }
  }
  std::vector<double> ratios;
  for (std::size_t m = 0; m < examples.size(); ++m) {
    ratios.push_back(static_cast<double>(rivalNs[m]) /
                     static_cast<double>(std::max<int64_t>(walkNs[m], 1)));
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["rival/walk"] = ratios[ratios.size() / 2];
  state.counters["max"] = ratios.back();
  state.SetLabel(Name(rival));
}
BENCHMARK(BM_RivalMedianRatio)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace contournav
