// Scenario runs of the evaluator: a scenario the benchmark makes itself (random pairs of free
// cells of a 68 x 68 example map, or 1000 of a random 512 x 512 map of rooms, in buckets of four
// cells of octile distance) walked by all four walkers, on 1, 2 and all hardware threads. Goal:
// the 1000 problems of the 512 x 512 map under a minute on two threads without the shortest-route
// search. Problems are the unit of work, so more threads
// should give nearly proportionally more problems per second: goal, 2 threads at least 1.8 times
// one (BM_ScenarioSpeedup's counter speedup_2_over_1, both runs timed in one loop on the wall
// clock). Without the shortest-route search unless the name says so.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "eval/scenario_file.h"
#include "eval/scenario_run.h"
#include "eval/scenario_shortest.h"
#include "maps/example_maps.h"
#include "maps/random_maps.h"
#include "precalc/precalc.h"

namespace contournav::eval {
namespace {

constexpr int kProblems = 400;        // on the 68 x 68 maps
constexpr int kLargeProblems = 1000;  // on the 512 x 512 map

struct Scenario {
  std::unique_ptr<GridMap> Map = std::make_unique<GridMap>();
  std::vector<ScenarioProblem> Problems;
};

// `count` pairs of different free cells of `map` drawn with a fixed seed; the map's cells are the
// scenario's (offset 0).
Scenario MakeScenario(GridMap map, int count) {
  Scenario s;
  *s.Map = std::move(map);
  std::vector<std::pair<int32_t, int32_t>> free;
  for (int32_t x = 0; x < s.Map->Width(); ++x) {
    for (int32_t y = 0; y < s.Map->Height(); ++y) {
      if (IsFree(*s.Map, x, y)) free.emplace_back(x, y);
    }
  }
  std::mt19937 rng(7);
  while (static_cast<int>(s.Problems.size()) < count) {
    const auto [sx, sy] = free[rng() % free.size()];
    const auto [gx, gy] = free[rng() % free.size()];
    if (sx == gx && sy == gy) continue;
    ScenarioProblem p;
    p.Number = static_cast<int32_t>(s.Problems.size()) + 1;
    p.MapWidth = s.Map->Width();
    p.MapHeight = s.Map->Height();
    p.StartX = sx;
    p.StartY = sy;
    p.GoalX = gx;
    p.GoalY = gy;
    const int32_t dx = std::abs(sx - gx);
    const int32_t dy = std::abs(sy - gy);
    p.Optimal = std::max(dx, dy) + (std::sqrt(2.0) - 1) * std::min(dx, dy);
    p.OptimalText = std::to_string(p.Optimal);
    p.Bucket = static_cast<int32_t>(p.Optimal / 4);
    s.Problems.push_back(p);
  }
  return s;
}

GridMap Example(const char* kind) {
  GridMap map;
  maps::MakeExampleMap(kind, 1, map);
  return map;
}

// Rooms of random sizes stamped over a 512 x 512 grid, pre-calculated.
GridMap Large() {
  std::mt19937 rng(512);
  GridMap map = maps::RandomSimplyConnectedMap(rng, 6000, 12, 512, 512);
  Precalculate(map);
  return map;
}

const Scenario& ScenarioOf(int64_t which) {
  static const Scenario pillars = MakeScenario(Example("pillars"), kProblems);
  static const Scenario maze = MakeScenario(Example("maze"), kProblems);
  if (which == 0) return pillars;
  if (which == 1) return maze;
  static const Scenario large = MakeScenario(Large(), kLargeProblems);
  return large;
}

unsigned AllThreads() {
  return std::max(1u, std::thread::hardware_concurrency());
}

void RunOnce(const Scenario& s, unsigned threads, bool shortest) {
  ScenarioRunInput in;
  in.Map = s.Map.get();
  in.Problems = s.Problems;
  in.Walkers = {Walker::Contour, Walker::Bug0, Walker::Bug1, Walker::Bug2};
  in.Threads = threads;
  if (shortest) in.Shortest = PixelShortest(*s.Map);
  benchmark::DoNotOptimize(RunScenario(in));
}

// Arguments: the map (0 pillars, 1 maze, 2 the 512 x 512 rooms), the threads (0: all), the
// shortest route (0 or 1).
void BM_ScenarioRun(benchmark::State& state) {
  const Scenario& s = ScenarioOf(state.range(0));
  const unsigned threads =
      state.range(1) == 0 ? AllThreads() : static_cast<unsigned>(state.range(1));
  for (auto _ : state) RunOnce(s, threads, state.range(2) != 0);
  state.SetItemsProcessed(state.iterations() *
                          static_cast<int64_t>(s.Problems.size()));  // problems per second
  state.counters["threads"] = threads;
}
BENCHMARK(BM_ScenarioRun)
    ->ArgNames({"map", "threads", "shortest"})
    ->Args({0, 1, 0})
    ->Args({0, 2, 0})
    ->Args({0, 0, 0})
    ->Args({0, 1, 1})
    ->Args({0, 2, 1})
    ->Args({1, 1, 0})
    ->Args({1, 2, 0})
    ->Args({1, 0, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// The 512 x 512 map: one run each, seconds long.
BENCHMARK(BM_ScenarioRun)
    ->ArgNames({"map", "threads", "shortest"})
    ->Args({2, 1, 0})
    ->Args({2, 2, 0})
    ->Args({2, 0, 0})
    ->Args({2, 2, 1})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One thread and two threads in the same loop, on the wall clock: their ratio is the speed-up.
void BM_ScenarioSpeedup(benchmark::State& state) {
  const Scenario& s = ScenarioOf(state.range(0));
  using Clock = std::chrono::steady_clock;
  Clock::duration one{};
  Clock::duration two{};
  for (auto _ : state) {
    const Clock::time_point t0 = Clock::now();
    RunOnce(s, 1, false);
    const Clock::time_point t1 = Clock::now();
    RunOnce(s, 2, false);
    one += t1 - t0;
    two += Clock::now() - t1;
  }
  state.counters["speedup_2_over_1"] =
      std::chrono::duration<double>(one).count() / std::chrono::duration<double>(two).count();
}
BENCHMARK(BM_ScenarioSpeedup)
    ->ArgName("map")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScenarioSpeedup)
    ->ArgName("map")
    ->Arg(2)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace contournav::eval
