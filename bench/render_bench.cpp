// Map rendering: a full DrawMap into a window-sized raster, next to the memory floor of the same
// picture (one fill of the map's square in one colour). Goal: DrawMap within 2 times that fill.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_clock.h"
#include "canvas/map_render.h"
#include "canvas/raster_canvas.h"
#include "maps/map_kinds.h"
#include "precalc/precalc.h"
#include "session/client_area.h"
#include "support/ascii_map.h"

namespace contournav {
namespace {

constexpr int kMapSquarePx = kMapPx + 1;  // 545: the map's square with its last grid line

// Argument 0: a map of walls only (no boundary line); 1: a maze, pre-calculated, with a target
// (the most boundary lines of the map kinds).
std::unique_ptr<GridMap> RenderMap(int64_t kind) {
  auto map = std::make_unique<GridMap>();
  ResetMap(*map);
  if (kind == 1) {
    *map = maps::Maze(7);
    Precalculate(*map);
    map->TargetX = 271;
    map->TargetY = 300;
  }
  return map;
}

void BM_DrawMap(benchmark::State& state) {
  const auto map = RenderMap(state.range(0));
  RasterCanvas canvas(800, 590);
  for (auto _ : state) {
    DrawMap(*map, canvas, MapOrigin, MapOrigin);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawMap)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor: one FillRect over the map's 545 x 545 square.
void BM_FillMapSquare(benchmark::State& state) {
  RasterCanvas canvas(800, 590);
  canvas.SetBrushColor(clSilver);
  for (auto _ : state) {
    canvas.FillRect(MapOrigin, MapOrigin, MapOrigin + kMapSquarePx, MapOrigin + kMapSquarePx);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillMapSquare)->Unit(benchmark::kMicrosecond);

// Both in one loop, alternating, each timed on the thread's CPU clock, so that the ratio counter
// compares them under the same load and cache state. Reported time: the pair.
void BM_DrawMapVsFill(benchmark::State& state) {
  const auto map = RenderMap(state.range(0));
  RasterCanvas canvas(800, 590);
  bench::CpuSplit split;
  for (auto _ : state) {
    split.Run(0, [&] {
      canvas.SetBrushColor(clSilver);
      canvas.FillRect(MapOrigin, MapOrigin, MapOrigin + kMapSquarePx, MapOrigin + kMapSquarePx);
    });
    benchmark::ClobberMemory();
    split.Run(1, [&] { DrawMap(*map, canvas, MapOrigin, MapOrigin); });
    benchmark::ClobberMemory();
  }
  split.Report(state, "fill_us", "draw_us", "draw_per_fill");
}
BENCHMARK(BM_DrawMapVsFill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace contournav
