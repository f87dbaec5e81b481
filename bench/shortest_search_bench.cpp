// The evaluator's per-problem shortest route (ShortestSearch): against Boost.Graph's A* to the same
// box (AStarToBox) on the 68 x 68 example maze and pillars, in one loop on the thread's CPU clock,
// and alone on generated maps of 512 x 512 cells (4096 x 4096 pixels), the size of the standard
// benchmark maps that the evaluator's scenario runs search about a thousand times.
//
// Counters: reference_us and search_us, the mean per search of AStarToBox and of ShortestSearch;
// per_reference, ShortestSearch's time over AStarToBox's (below 1: faster). On the large maps:
// search_ms, the mean per problem, and labels_mib, what one search object keeps.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench_clock.h"
#include "eval/astar_to_box.h"
#include "eval/route_eval.h"
#include "eval/shortest_search.h"
#include "maps/example_maps.h"

namespace contournav::eval {
namespace {

void BM_ShortestSearchVsAStar(benchmark::State& state, const char* kind) {
  auto map = std::make_unique<GridMap>();
  maps::MakeExampleMap(kind, 1, *map);
  const std::vector<RouteStart> starts = SampleStarts(*map, 32, 1);
  const RouteStart target{map->TargetX, map->TargetY};
  AStarToBox reference(*map);
  ShortestSearch search(*map);
  for (const RouteStart& s : starts) {
    if (search.Steps(s, target) != reference.Search(s.X, s.Y)) {
      state.SkipWithError("ShortestSearch and A* disagree");
      return;
    }
  }
  bench::CpuSplit split;
  for (auto _ : state) {
    for (const RouteStart& s : starts) {
      split.Run(0, [&] { benchmark::DoNotOptimize(reference.Search(s.X, s.Y)); });
      split.Run(1, [&] { benchmark::DoNotOptimize(search.Steps(s, target)); });
    }
  }
  split.Report(state, "reference_us", "search_us", "per_reference");
}
BENCHMARK_CAPTURE(BM_ShortestSearchVsAStar, maze, "maze")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShortestSearchVsAStar, pillars, "pillars")->Unit(benchmark::kMillisecond);

constexpr int32_t kLargeSide = 512;  // [Units: cells]

FreeCellGrid WallGrid(int32_t side) {
  const auto n = static_cast<std::size_t>(side);
  return {side, side, std::vector<uint8_t>(n * n, 0)};
}

uint8_t& CellAt(FreeCellGrid& g, int32_t x, int32_t y) {
  return g.Free[static_cast<std::size_t>(y) * static_cast<std::size_t>(g.Width) +
                static_cast<std::size_t>(x)];
}

// A perfect maze: corridors one cell wide between walls one cell thick, carved depth first.
FreeCellGrid LargeMaze() {
  FreeCellGrid g = WallGrid(kLargeSide);
  const int32_t nodes = (kLargeSide - 1) / 2;
  std::mt19937_64 random(3);
  std::vector<std::pair<int32_t, int32_t>> stack{{0, 0}};
  CellAt(g, 1, 1) = 1;
  constexpr int32_t kDx[4] = {1, -1, 0, 0};
  constexpr int32_t kDy[4] = {0, 0, 1, -1};
  while (!stack.empty()) {
    const auto [x, y] = stack.back();
    int32_t open[4];
    int32_t count = 0;
    for (int32_t k = 0; k < 4; ++k) {
      const int32_t nx = x + kDx[k];
      const int32_t ny = y + kDy[k];
      if (nx >= 0 && ny >= 0 && nx < nodes && ny < nodes && CellAt(g, 2 * nx + 1, 2 * ny + 1) == 0)
        open[count++] = k;
    }
    if (count == 0) {
      stack.pop_back();
      continue;
    }
    const int32_t k = open[random() % static_cast<uint64_t>(count)];
    CellAt(g, 2 * x + 1 + kDx[k], 2 * y + 1 + kDy[k]) = 1;
    CellAt(g, 2 * (x + kDx[k]) + 1, 2 * (y + kDy[k]) + 1) = 1;
    stack.emplace_back(x + kDx[k], y + kDy[k]);
  }
  return g;
}

// An open room with a one-cell pillar at every third cell on both axes, a fifth of them missing.
FreeCellGrid LargePillars() {
  FreeCellGrid g = WallGrid(kLargeSide);
  std::mt19937_64 random(5);
  for (int32_t y = 1; y < kLargeSide - 1; ++y) {
    for (int32_t x = 1; x < kLargeSide - 1; ++x) {
      const bool pillar = x % 3 == 0 && y % 3 == 0 && random() % 5 != 0;
      CellAt(g, x, y) = pillar ? 0 : 1;
    }
  }
  return g;
}

// Problems between free pixels drawn at random, as a scenario file's starts and goals are.
std::vector<std::pair<RouteStart, RouteStart>> LargeProblems(const FreeCellGrid& g) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int32_t> pixel(0, g.Width * CellPx - 1);
  const auto freePixel = [&] {
    for (;;) {
      const RouteStart p{pixel(random), pixel(random)};
      if (g.Free[static_cast<std::size_t>(p.Y / CellPx) * static_cast<std::size_t>(g.Width) +
                 static_cast<std::size_t>(p.X / CellPx)] != 0)
        return p;
    }
  };
  std::vector<std::pair<RouteStart, RouteStart>> problems;
  for (int i = 0; i < 16; ++i) problems.emplace_back(freePixel(), freePixel());
  return problems;
}

void BM_ShortestSearchLarge(benchmark::State& state, FreeCellGrid (*make)()) {
  const FreeCellGrid grid = make();
  const auto problems = LargeProblems(grid);
  ShortestSearch search(grid);
  int64_t routes = 0;
  double ns = 0;
  for (auto _ : state) {
    for (const auto& [start, target] : problems) {
      const int64_t t0 = bench::ThreadCpuNs();
      const int32_t steps = search.Steps(start, target);
      ns += static_cast<double>(bench::ThreadCpuNs() - t0);
      routes += steps != kNoRoute ? 1 : 0;
      benchmark::DoNotOptimize(steps);
    }
  }
  const double searches = static_cast<double>(state.iterations()) * 16.0;
  if (routes != static_cast<int64_t>(searches)) state.SkipWithError("a problem has no route");
  state.counters["search_ms"] = ns / searches / 1e6;
  state.counters["labels_mib"] = static_cast<double>(search.BytesKept()) / (1 << 20);
}
BENCHMARK_CAPTURE(BM_ShortestSearchLarge, maze512, LargeMaze)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_ShortestSearchLarge, pillars512, LargePillars)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace contournav::eval
