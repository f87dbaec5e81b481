// The boundary probe against the reference (reference_probe.h: the probe that cleared its whole
// record on every call), alone and inside the bare walk on each example map, each pair in one loop
// on the thread's CPU clock. Goal: the bare walk at least 20 % faster than with the reference
// probe (walk_per_reference at most 0.8) on every example map.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bench_clock.h"
#include "example_walks.h"
#include "nav/probe.h"
#include "nav/route.h"
#include "nav/step.h"
#include "reference_probe.h"

namespace contournav {
namespace {

using bench::ExampleWalks;
using bench::MakeExampleWalks;

// Every free pixel of the map at one offset within its cell, in column order.
std::vector<RouteStart> FreePixels(const GridMap& map) {
  std::vector<RouteStart> pixels;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (map.CellStates[x][y] != csWall)
        pixels.push_back({CellPx * x + (x + y) % CellPx, CellPx * y + (3 * x) % CellPx});
    }
  }
  return pixels;
}

// The step's probe and the reference over every free pixel of the example, alternating: the
// ratio counter is the probe's time over the reference's.
void BM_ProbeVsReference(benchmark::State& state) {
  const ExampleWalks walks = MakeExampleWalks(static_cast<int>(state.range(0)));
  const GridMap& map = *walks.Map;
  const std::vector<RouteStart> pixels = FreePixels(map);
  bench::CpuSplit split;
  TProbeResult r = EmptyProbeResult();
  for (auto _ : state) {
    split.Run(0, [&] {
      for (const RouteStart& p : pixels)
        benchmark::DoNotOptimize(bench::ReferenceProbePlace(map, p.X, p.Y));
    });
    split.Run(1, [&] {
      for (const RouteStart& p : pixels) {
        ProbePlace<ProbeFill::Step>(map, p.X, p.Y, r);
        benchmark::DoNotOptimize(r);
      }
    });
  }
  split.Report(state, "reference_us", "probe_us", "probe_per_reference");
  state.SetLabel(std::string(maps::kMenuExamples[state.range(0)].Kind));
}
BENCHMARK(BM_ProbeVsReference)
    ->DenseRange(0, bench::kExampleCount - 1)
    ->Unit(benchmark::kMicrosecond);

// The bare walk (WalkRoute, laps skipped) from every start of the example, and the same walks in
// the same loop with the reference probe for the position (the target too is probed by it, once
// a walk), alternating. The two must make the same decisions: the counters are the time of each
// pass, the ratio of the walk over the reference and the nanoseconds per decision of each.
void BM_WalkVsReferenceProbe(benchmark::State& state) {
  const ExampleWalks walks = MakeExampleWalks(static_cast<int>(state.range(0)));
  const GridMap& map = *walks.Map;
  bench::CpuSplit split;
  bench::DecisionCounter counted[2];
  int64_t steps[2] = {0, 0};
  for (auto _ : state) {
    split.Run(0, [&] {
      for (const RouteStart& s : walks.Starts) {
        const TProbeResult target = bench::ReferenceProbePlace(map, map.TargetX, map.TargetY);
        const auto decide = [&](int32_t x, int32_t y) {
          return NavigateStep(map, target, bench::ReferenceProbePlace(map, x, y), x, y);
        };
        steps[0] += WalkRouteDeciding(s.X, s.Y, decide, counted[0]).Steps;
      }
    });
    split.Run(1, [&] {
      for (const RouteStart& s : walks.Starts)
        steps[1] += WalkRoute(map, s.X, s.Y, counted[1]).Steps;
    });
  }
  if (steps[0] != steps[1] || counted[0].Decisions != counted[1].Decisions) {
    state.SkipWithError("the walks with the two probes differ");
  }
  split.Report(state, "reference_us", "walk_us", "walk_per_reference");
  const double perPass = static_cast<double>(counted[1].Decisions) /
                         static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["decisions"] = perPass;
  state.counters["walk_ns_per_decision"] = state.counters["walk_us"] * 1000.0 / perPass;
  state.counters["reference_ns_per_decision"] = state.counters["reference_us"] * 1000.0 / perPass;
  state.SetLabel(std::string(maps::kMenuExamples[state.range(0)].Kind));
}
BENCHMARK(BM_WalkVsReferenceProbe)
    ->DenseRange(0, bench::kExampleCount - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace contournav
