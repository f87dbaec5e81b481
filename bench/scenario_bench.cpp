// Scenario runs of the evaluator: a scenario the benchmark makes itself (random pairs of free
// cells of a 68 x 68 example map, in buckets of four cells of octile distance) walked by all four
// walkers, on 1, 2 and all hardware threads. Problems are the unit of work, so more threads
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

#include "eval/box_shortest.h"
#include "eval/scenario_file.h"
#include "eval/scenario_run.h"
#include "maps/example_maps.h"

namespace contournav::eval {
namespace {

constexpr int kProblems = 400;

struct Scenario {
  std::unique_ptr<GridMap> Map = std::make_unique<GridMap>();
  std::vector<ScenarioProblem> Problems;
};

// kProblems pairs of different free cells drawn with a fixed seed; the map's cells are the
// scenario's (offset 0).
Scenario MakeScenario(const char* kind) {
  Scenario s;
  maps::MakeExampleMap(kind, 1, *s.Map);
  std::vector<std::pair<int32_t, int32_t>> free;
  for (int32_t x = 0; x < s.Map->Width(); ++x) {
    for (int32_t y = 0; y < s.Map->Height(); ++y) {
      if (IsFree(*s.Map, x, y)) free.emplace_back(x, y);
    }
  }
  std::mt19937 rng(7);
  while (static_cast<int>(s.Problems.size()) < kProblems) {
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

const Scenario& Pillars() {
  static const Scenario s = MakeScenario("pillars");
  return s;
}

const Scenario& MazeScenario() {
  static const Scenario s = MakeScenario("maze");
  return s;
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
  if (shortest) in.Shortest = BoxAStarShortest(*s.Map);
  benchmark::DoNotOptimize(RunScenario(in));
}

// Arguments: the map (0 pillars, 1 maze), the threads (0: all), the shortest route (0 or 1).
void BM_ScenarioRun(benchmark::State& state) {
  const Scenario& s = state.range(0) == 0 ? Pillars() : MazeScenario();
  const unsigned threads =
      state.range(1) == 0 ? AllThreads() : static_cast<unsigned>(state.range(1));
  for (auto _ : state) RunOnce(s, threads, state.range(2) != 0);
  state.SetItemsProcessed(state.iterations() * kProblems);  // problems per second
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

// One thread and two threads in the same loop, on the wall clock: their ratio is the speed-up.
void BM_ScenarioSpeedup(benchmark::State& state) {
  const Scenario& s = state.range(0) == 0 ? Pillars() : MazeScenario();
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

}  // namespace
}  // namespace contournav::eval
