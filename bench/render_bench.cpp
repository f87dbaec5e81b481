// Map rendering: a full DrawMap into a window-sized raster. Goal: under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "canvas/map_render.h"
#include "canvas/raster_canvas.h"
#include "precalc/precalc.h"
#include "support/ascii_map.h"
#include "support/map_kinds.h"

namespace contournav {
namespace {

// Argument 0: a map of walls only (no boundary line); 1: a maze, pre-calculated, with a target
// (the most boundary lines of the map kinds).
std::unique_ptr<GridMap> RenderMap(int64_t kind) {
  auto map = std::make_unique<GridMap>();
  ResetMap(*map);
  if (kind == 1) {
    *map = testing::Maze(7);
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

}  // namespace
}  // namespace contournav
