// Map rendering: a full DrawMap into a window-sized raster, next to the memory floor of the same
// picture (every pixel of the map's square written once, in one colour). Goal: DrawMap within 2
// times that floor, on every map the window shows: a new window's map of walls only and each
// example the faces offer.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "canvas/map_render.h"
#include "canvas/raster_canvas.h"
#include "maps/example_maps.h"
#include "session/client_area.h"

namespace contournav {
namespace {

constexpr int kMapSquarePx = kMapPx + 1;  // 545: the map's square with its last grid line
constexpr int kWidth = 800;
constexpr int kHeight = 590;
constexpr int kMapKinds = 1 + static_cast<int>(std::size(maps::kMenuExamples));

// Argument 0: a new window's map, walls only (no boundary line); 1 and on: the examples the faces
// offer, in their order (kMenuExamples), pre-calculated and with their targets.
std::unique_ptr<GridMap> RenderMap(int64_t kind) {
  auto map = std::make_unique<GridMap>();
  ResetMap(*map);
  if (kind > 0) {
    const maps::MenuExample& example = maps::kMenuExamples[kind - 1];
    maps::MakeExampleMap(example.Kind, example.Seed, *map);
  }
  return map;
}

std::string KindName(int64_t kind) {
  return kind == 0 ? "walls only" : std::string(maps::kMenuExamples[kind - 1].Kind);
}

// The floor: the map's 545 x 545 square in one colour, a prepared row copied into each of its rows
// (PutRow copies with the C library's memmove, which runs with the widest stores the processor
// has, whatever this program was compiled for). The pixels end as one FillRect of the square
// leaves them.
class SquareFloor {
 public:
  explicit SquareFloor(TColor color) : row_(kMapSquarePx, color) {}
  void Fill(RasterCanvas& canvas) const {
    for (int y = 0; y < kMapSquarePx; ++y) {
      canvas.PutRow(MapOrigin, MapOrigin + y, row_.data(), kMapSquarePx);
    }
  }

 private:
  std::vector<TColor> row_;
};

void BM_DrawMap(benchmark::State& state) {
  const auto map = RenderMap(state.range(0));
  RasterCanvas canvas(kWidth, kHeight);
  for (auto _ : state) {
    DrawMap(*map, canvas, MapOrigin, MapOrigin);
    benchmark::ClobberMemory();
  }
  state.SetLabel(KindName(state.range(0)));
}
BENCHMARK(BM_DrawMap)->DenseRange(0, kMapKinds - 1)->Unit(benchmark::kMicrosecond);

// The floor alone.
void BM_FillMapSquare(benchmark::State& state) {
  RasterCanvas canvas(kWidth, kHeight);
  const SquareFloor floor(clSilver);
  for (auto _ : state) {
    floor.Fill(canvas);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillMapSquare)->Unit(benchmark::kMicrosecond);

// Both in one loop, alternating, each timed on the thread's CPU clock, so that the ratio counter
// compares them under the same load and cache state. Reported time: the pair.
void BM_DrawMapVsFill(benchmark::State& state) {
  const auto map = RenderMap(state.range(0));
  RasterCanvas canvas(kWidth, kHeight);
  const SquareFloor floor(clSilver);
  bench::CpuSplit split;
  for (auto _ : state) {
    split.Run(0, [&] { floor.Fill(canvas); });
    benchmark::ClobberMemory();
    split.Run(1, [&] { DrawMap(*map, canvas, MapOrigin, MapOrigin); });
    benchmark::ClobberMemory();
  }
  split.Report(state, "fill_us", "draw_us", "draw_per_fill");
  state.SetLabel(KindName(state.range(0)));
}
BENCHMARK(BM_DrawMapVsFill)->DenseRange(0, kMapKinds - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace contournav
