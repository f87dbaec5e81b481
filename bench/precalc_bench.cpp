// The pre-calculation of the mode switch (connectivity check, then contour tracing with all rays
// and fans) on maps of several kinds. Goals: under 1 ms on the open interior and under 16 ms on
// the worst map for the corner fans; on every map kind at most 20 times its floor, one pass that
// writes every record (BM_PrecalcVsFloor).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

#include "bench_clock.h"
#include "maps/example_maps.h"
#include "maps/map_kinds.h"
#include "maps/random_maps.h"
#include "precalc/contour.h"
#include "precalc/precalc.h"

namespace contournav {
namespace {

enum class Stage { Whole, CheckOnly, TraceOnly };

// Runs `stage` on a copy of `built`. Only the cell states are restored between iterations: the
// check clears and sets marks, the tracing clears them and rewrites every record it uses.
void RunPrecalc(benchmark::State& state, const GridMap& built, Stage stage) {
  auto map = std::make_unique<GridMap>(built);
  if (Precalculate(*map) != Connectivity::Passes) {
    state.SkipWithError("map is not simply connected");
    return;
  }
  const int32_t length = map->ContourLength;
  for (auto _ : state) {
    map->CellStates = built.CellStates;
    if (stage != Stage::TraceOnly) {
      benchmark::DoNotOptimize(CheckSimplyConnected(*map));
    }
    if (stage != Stage::CheckOnly) {
      map->ContourLength = 0;
      TraceContour(*map);
    }
    benchmark::ClobberMemory();
  }
  state.counters["contour"] = length;
}

template <GridMap (*Build)()>
void BM_Precalc(benchmark::State& state) {
  static const auto built = std::make_unique<GridMap>(Build());
  RunPrecalc(state, *built, static_cast<Stage>(state.range(0)));
}

GridMap OpenRoom() {
  return maps::OpenRoom();
}
GridMap Comb() {
  return maps::Comb(4, 2);
}
GridMap Maze() {
  return maps::Maze(1);
}
GridMap Serpentine() {
  return maps::Serpentine();
}
GridMap PillarField() {
  return maps::PillarField();
}

void Stages(benchmark::internal::Benchmark* b) {
  b->ArgName("stage");  // 0 whole, 1 check only, 2 trace only
  b->Arg(0)->Arg(1)->Arg(2);
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Precalc<OpenRoom>)->Apply(Stages);
BENCHMARK(BM_Precalc<Comb>)->Apply(Stages);
BENCHMARK(BM_Precalc<Maze>)->Apply(Stages);
BENCHMARK(BM_Precalc<Serpentine>)->Apply(Stages);
BENCHMARK(BM_Precalc<PillarField>)->Apply(Stages);

// The fans' cost over the pillar length and spacing, to find the worst pillar field.
void BM_PillarFieldShapes(benchmark::State& state) {
  const auto built = std::make_unique<GridMap>(
      maps::PillarField(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
  RunPrecalc(state, *built, Stage::Whole);
}
BENCHMARK(BM_PillarFieldShapes)
    ->ArgNames({"length", "spacing"})
    ->ArgsProduct({{1, 2, 4, 8, 16}, {2, 3, 4}})
    ->Unit(benchmark::kMicrosecond);

// The floor of the pre-calculation: one pass over the records that writes every field of every
// record (the coordinate fields -1, the angles 0).
void WriteEveryRecord(GridMap& map) {
  TCellSlices empty{};
  empty.WallN = empty.WallS = empty.WallW = empty.WallE = -1;
  empty.CornerSE = empty.CornerSW = empty.CornerNE = empty.CornerNW = CornerCell{-1, -1};
  const TCellSlices kEmpty = empty;
  TCellSlices* records = map.CellSlices.Data();
  const std::size_t count = map.CellSlices.Count();
  for (std::size_t i = 0; i < count; ++i) records[i] = kEmpty;
}

GridMap PillarsExample() {
  GridMap map;
  maps::MakeExampleMap("pillars", 1, map);
  return map;
}
GridMap OneCellPillars() {
  return maps::PillarField(1, 2);
}
GridMap Spiral() {
  return maps::Spiral();
}
GridMap RandomMap() {
  std::mt19937 rng(1);
  return maps::RandomSimplyConnectedMap(rng, 400);
}

// The whole pre-calculation and its floor in one loop, alternating, each timed on the thread's
// CPU clock; counters floor_us, precalc_us and their ratio per_floor. The cell states are restored
// between iterations outside both timings.
template <GridMap (*Build)()>
void BM_PrecalcVsFloor(benchmark::State& state) {
  static const auto built = std::make_unique<GridMap>(Build());
  auto map = std::make_unique<GridMap>(*built);
  if (Precalculate(*map) != Connectivity::Passes) {
    state.SkipWithError("map is not simply connected");
    return;
  }
  bench::CpuSplit split;
  for (auto _ : state) {
    split.Run(0, [&] { WriteEveryRecord(*map); });
    benchmark::ClobberMemory();
    map->CellStates = built->CellStates;
    split.Run(1, [&] { benchmark::DoNotOptimize(Precalculate(*map)); });
    benchmark::ClobberMemory();
  }
  split.Report(state, "floor_us", "precalc_us", "per_floor");
}
BENCHMARK(BM_PrecalcVsFloor<OpenRoom>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrecalcVsFloor<Comb>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrecalcVsFloor<Serpentine>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrecalcVsFloor<Maze>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrecalcVsFloor<Spiral>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrecalcVsFloor<RandomMap>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrecalcVsFloor<PillarsExample>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrecalcVsFloor<OneCellPillars>)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace contournav
