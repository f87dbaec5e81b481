// The pre-calculation at full size: its CPU time per cell on open rooms, mazes and one-cell pillar
// fields of 68, 256, 512 and 1024 cells a side, paired in one loop with the same family on the
// 68 x 68 grid (run often enough to cover as many cells). Goal: per_68, the time per cell over the
// 68 x 68 figure, at most 2.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "bench_clock.h"
#include "maps/map_kinds.h"
#include "precalc/precalc.h"

namespace contournav {
namespace {

GridMap Open(int side) {
  return maps::OpenRoom(side);
}
GridMap Maze(int side) {
  return maps::Maze(1, side);
}
GridMap OneCellPillars(int side) {
  return maps::PillarField(1, 2, side);
}

// Precalculates `map` from the cell states of `built` and adds its thread CPU time to `ns`; the
// states are restored outside the timing.
void TimedPrecalc(const GridMap& built, GridMap& map, int64_t& ns) {
  map.CellStates = built.CellStates;
  const int64_t start = bench::ThreadCpuNs();
  benchmark::DoNotOptimize(Precalculate(map));
  ns += bench::ThreadCpuNs() - start;
  benchmark::ClobberMemory();
}

template <GridMap (*Make)(int)>
void BM_PrecalcPerCell(benchmark::State& state) {
  const auto side = static_cast<int>(state.range(0));
  const auto small = std::make_unique<GridMap>(Make(MapSize));
  const auto big = std::make_unique<GridMap>(Make(side));
  auto smallMap = std::make_unique<GridMap>(*small);
  auto bigMap = std::make_unique<GridMap>(*big);
  const int64_t smallCells = int64_t{MapSize} * MapSize;
  const int64_t bigCells = int64_t{side} * side;
  const int64_t repeats = std::max<int64_t>(1, bigCells / smallCells);
  int64_t smallNs = 0;
  int64_t bigNs = 0;
  for (auto _ : state) {
    for (int64_t r = 0; r < repeats; ++r) TimedPrecalc(*small, *smallMap, smallNs);
    TimedPrecalc(*big, *bigMap, bigNs);
  }
  const auto runs = static_cast<double>(state.iterations());
  const double smallPerCell = static_cast<double>(smallNs) / (runs * static_cast<double>(repeats) *
                                                              static_cast<double>(smallCells));
  const double bigPerCell = static_cast<double>(bigNs) / (runs * static_cast<double>(bigCells));
  state.counters["precalc_ms"] = static_cast<double>(bigNs) / runs / 1e6;
  state.counters["ns_per_cell_68"] = smallPerCell;
  state.counters["ns_per_cell"] = bigPerCell;
  state.counters["per_68"] = bigPerCell / smallPerCell;
}
BENCHMARK(BM_PrecalcPerCell<Open>)
    ->Arg(68)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrecalcPerCell<Maze>)
    ->Arg(68)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrecalcPerCell<OneCellPillars>)
    ->Arg(68)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace contournav
