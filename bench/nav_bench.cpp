// Navigation costs: one boundary probe, the step decision inside a walk and a decision explained, a
// walk cut at its step limit with and without its drawing, and recorded as a trace, and the
// shortest route (its field and its route apart). The probe against the reference: probe_bench.cpp.
// Goals: a 65535-step walk, drawn with slice lines, within 1.3 times the same walk undrawn;
// recorded, within 1.3 times the bare walk; a step explained within 1.5 times the bare decision;
// the shortest route across the largest free area (the whole 66 x 66 cell interior) within 5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench_clock.h"
#include "canvas/raster_canvas.h"
#include "canvas/route_drawing.h"
#include "example_walks.h"
#include "maps/map_kinds.h"
#include "nav/fixtures/cycling_map.h"
#include "nav/probe.h"
#include "nav/route.h"
#include "nav/route_trace.h"
#include "nav/shortest_route.h"
#include "nav/step.h"
#include "nav/step_explanation.h"
#include "precalc/precalc.h"
#include "session/client_area.h"
#include "support/ascii_map.h"

namespace contournav {
namespace {

// Pillars on all sides: every free cell sees axis walls and many see corners too.
std::unique_ptr<GridMap> PillarMap() {
  auto map = std::make_unique<GridMap>(maps::PillarField(6, 5));
  Precalculate(*map);
  map->TargetX = 300;
  map->TargetY = 280;
  return map;
}

// Free pixels of the map, spread over its cells, to cycle through.
std::vector<std::pair<int, int>> FreePixels(const GridMap& map) {
  std::vector<std::pair<int, int>> pixels;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (map.CellStates[x][y] != csWall)
        pixels.emplace_back(8 * x + (x + y) % 8, 8 * y + (3 * x) % 8);
    }
  }
  return pixels;
}

void BM_ProbePlace(benchmark::State& state) {
  const auto map = PillarMap();
  const auto pixels = FreePixels(*map);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto [px, py] = pixels[i];
    benchmark::DoNotOptimize(ProbePlace(*map, px, py));
    if (++i == pixels.size()) i = 0;
  }
}
BENCHMARK(BM_ProbePlace);

// The step decision as a walk makes it: the bare walks from every seventh free cell of an example
// map toward its target (laps skipped), the thread's CPU time over the decisions they made. (A
// decision alone, away from a walk, probes the target too and meets the cells in another order.)
void BM_NavigateStep(benchmark::State& state) {
  const bench::ExampleWalks walks = bench::MakeExampleWalks(static_cast<int>(state.range(0)));
  bench::DecisionCounter counted;
  int64_t cpuNs = 0;
  for (auto _ : state) {
    const int64_t start = bench::ThreadCpuNs();
    for (const RouteStart& s : walks.Starts) WalkRoute(*walks.Map, s.X, s.Y, counted);
    cpuNs += bench::ThreadCpuNs() - start;
  }
  state.SetItemsProcessed(counted.Decisions);
  state.counters["ns_per_decision"] =
      static_cast<double>(cpuNs) / static_cast<double>(std::max<int64_t>(1, counted.Decisions));
  state.SetLabel(std::string(maps::kMenuExamples[state.range(0)].Kind));
}
BENCHMARK(BM_NavigateStep)->DenseRange(0, bench::kExampleCount - 1)->Unit(benchmark::kMillisecond);

// The same decisions explained in full.
void BM_ExplainStep(benchmark::State& state) {
  const auto map = PillarMap();
  const auto pixels = FreePixels(*map);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto [px, py] = pixels[i];
    benchmark::DoNotOptimize(ExplainStep(*map, px, py));
    if (++i == pixels.size()) i = 0;
  }
}
BENCHMARK(BM_ExplainStep);

// The bare decision and its explanation, alternating over the same pixels, each pass over all of
// them timed on the thread's CPU clock: the ratio counter is explained over bare.
void BM_ExplainVsNavigate(benchmark::State& state) {
  const auto map = PillarMap();
  const auto pixels = FreePixels(*map);
  const TProbeResult target = ProbePlace(*map, map->TargetX, map->TargetY);
  bench::CpuSplit split;
  for (auto _ : state) {
    split.Run(0, [&] {
      for (const auto& [px, py] : pixels)
        benchmark::DoNotOptimize(NavigateStep(*map, target, px, py));
    });
    split.Run(1, [&] {
      for (const auto& [px, py] : pixels)
        benchmark::DoNotOptimize(ExplainStep(*map, target, px, py));
    });
  }
  split.Report(state, "navigate_us", "explain_us", "explain_per_navigate");
}
BENCHMARK(BM_ExplainVsNavigate)->Unit(benchmark::kMicrosecond);

// The shortest route across the open interior, corner to corner (the search reaches every free
// pixel), its two parts apart in one loop on the thread's CPU clock: the distance field toward the
// target, then the route from the far corner downhill on that field. Reported time: both.
void BM_ShortestRoute(benchmark::State& state) {
  const auto map = testing::PrecalculatedOpenInterior();
  map->TargetX = 12;
  map->TargetY = 12;
  bench::CpuSplit split;
  for (auto _ : state) {
    std::vector<int32_t> field;
    ShortestRoute route;
    split.Run(0, [&] { field = ShortestStepsToArrival(*map, map->TargetX, map->TargetY); });
    split.Run(1, [&] { route = ShortestRouteDownhill(*map, field, 531, 531); });
    if (route.Steps != 512) state.SkipWithError("the route is not 512 steps long");
    benchmark::DoNotOptimize(route.Positions.data());
  }
  split.Report(state, "field_us", "route_us", "route_per_field");
}
BENCHMARK(BM_ShortestRoute)->Unit(benchmark::kMillisecond);

// The walk on the cycling map, every one of its 65535 steps walked (no laps skipped), drawn into a
// window-sized raster; the argument turns the slice lines on.
void BM_WalkRouteCutAtLimit(benchmark::State& state) {
  const auto map = testing::CyclingMap();
  RasterCanvas canvas(800, 590);
  const bool showSlices = state.range(0) != 0;
  for (auto _ : state) {
    const int steps = DrawRoute(*map, testing::kCyclingStartX, testing::kCyclingStartY, canvas,
                                RouteStyle{MapOrigin, MapOrigin, showSlices},
                                /*skipLaps=*/false)
                          .Steps;
    if (steps != kRouteStepLimit) state.SkipWithError("the walk was not cut at its limit");
  }
  state.SetItemsProcessed(state.iterations() * kRouteStepLimit);
}
BENCHMARK(BM_WalkRouteCutAtLimit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same walk with no drawing (and no laps skipped): its decisions alone.
void BM_WalkRouteCutAtLimitUndrawn(benchmark::State& state) {
  const auto map = testing::CyclingMap();
  for (auto _ : state) {
    const int steps = WalkRoute(*map, testing::kCyclingStartX, testing::kCyclingStartY,
                                /*skipLaps=*/false)
                          .Steps;
    if (steps != kRouteStepLimit) state.SkipWithError("the walk was not cut at its limit");
  }
  state.SetItemsProcessed(state.iterations() * kRouteStepLimit);
}
BENCHMARK(BM_WalkRouteCutAtLimitUndrawn)->Unit(benchmark::kMillisecond);

// Both walks in one loop, alternating, each timed on the thread's CPU clock: the ratio counter is
// the drawn walk's time over the undrawn walk's. The argument turns the slice lines on.
void BM_WalkRouteDrawnVsUndrawn(benchmark::State& state) {
  const auto map = testing::CyclingMap();
  RasterCanvas canvas(800, 590);
  const bool showSlices = state.range(0) != 0;
  bench::CpuSplit split;
  int32_t steps[2] = {0, 0};
  for (auto _ : state) {
    split.Run(0, [&] {
      steps[0] = WalkRoute(*map, testing::kCyclingStartX, testing::kCyclingStartY,
                           /*skipLaps=*/false)
                     .Steps;
    });
    split.Run(1, [&] {
      steps[1] = DrawRoute(*map, testing::kCyclingStartX, testing::kCyclingStartY, canvas,
                           RouteStyle{MapOrigin, MapOrigin, showSlices},
                           /*skipLaps=*/false)
                     .Steps;
    });
    if (steps[0] != kRouteStepLimit || steps[1] != kRouteStepLimit) {
      state.SkipWithError("a walk was not cut at its limit");
    }
  }
  split.Report(state, "undrawn_us", "drawn_us", "drawn_per_undrawn");
}
BENCHMARK(BM_WalkRouteDrawnVsUndrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The bare walk and the same walk recorded as a trace, alternating, both walking every one of the
// 65535 steps (the trace then keeps them all): the ratio counter is recorded over bare.
void BM_WalkRouteRecordedVsBare(benchmark::State& state) {
  const auto map = testing::CyclingMap();
  bench::CpuSplit split;
  int32_t steps[2] = {0, 0};
  std::size_t kept = 0;
  for (auto _ : state) {
    split.Run(0, [&] {
      steps[0] = WalkRoute(*map, testing::kCyclingStartX, testing::kCyclingStartY,
                           /*skipLaps=*/false)
                     .Steps;
    });
    split.Run(1, [&] {
      TraceRecorder recorder;
      const RouteResult result = WalkRoute(*map, testing::kCyclingStartX, testing::kCyclingStartY,
                                           recorder, /*skipLaps=*/false);
      const RouteTrace trace = recorder.Finish(result);
      steps[1] = trace.Steps();
      kept = trace.DecisionBytes();
    });
    if (steps[0] != kRouteStepLimit || steps[1] != kRouteStepLimit) {
      state.SkipWithError("a walk was not cut at its limit");
    }
  }
  split.Report(state, "bare_us", "recorded_us", "recorded_per_bare");
  state.counters["trace_bytes"] = static_cast<double>(kept);
}
BENCHMARK(BM_WalkRouteRecordedVsBare)->Unit(benchmark::kMillisecond);

// What the window does with that walk: drawn, the loop's whole laps skipped.
void BM_WalkRouteDrawnSkippingLaps(benchmark::State& state) {
  const auto map = testing::CyclingMap();
  RasterCanvas canvas(800, 590);
  for (auto _ : state) {
    const int steps = DrawRoute(*map, testing::kCyclingStartX, testing::kCyclingStartY, canvas,
                                RouteStyle{MapOrigin, MapOrigin, true})
                          .Steps;
    if (steps != kRouteStepLimit) state.SkipWithError("the walk was not cut at its limit");
  }
}
BENCHMARK(BM_WalkRouteDrawnSkippingLaps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace contournav
