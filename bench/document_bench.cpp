// A walk through the editing session with the route player closed and open, and the document's
// unsaved-work check.
//
// A walk is a left press in move mode, end to end: the redraw of the map, the walk, and the hand-
// over of the changed rectangle to the view (converting it to the window's 0xffRRGGBB format, as
// the view's paint does). With the player open the walk is recorded and loaded into the player
// instead of being drawn whole; the benchmark then shows its last step, so that both draw the whole
// route. Goals: the walk with the player open costs at most 1.1 times the walk with it closed, and
// allocates no copy of the map (226 KB) or of a picture (1.9 MB): the counter bytes_per_walk is
// what the open walk allocated, the trace of its decisions.
//
// The unsaved-work check reads two numbers: constant time, whatever the map holds.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "bench_clock.h"
#include "canvas/color.h"
#include "maps/map_kinds.h"
#include "nav/fixtures/cycling_map.h"
#include "session/client_area.h"
#include "session/editing_session.h"
#include "support/session_seam.h"
#include "view_frame.h"

namespace {

// Every byte this program allocates through operator new, to tell what a walk allocates.
std::atomic<std::size_t> allocatedBytes{0};

}  // namespace

void* operator new(std::size_t size) {
  allocatedBytes.fetch_add(size, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Memory from the operator new above goes back to free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace contournav {
namespace {

using bench::HandToView;

constexpr int kWidth = EditingSession::kClientWidth;
constexpr int kHeight = EditingSession::kClientHeight;
constexpr TColor kBackground = 0xF0F0F0;

// The centre of the first (or last) free cell in column order [Units: map px].
std::pair<int, int> FreeCellCentre(const GridMap& map, bool last) {
  std::pair<int, int> found{0, 0};
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (map.CellStates[x][y] == csWall) continue;
      found = {CellPx * x + CellPx / 2, CellPx * y + CellPx / 2};
      if (!last) return found;
    }
  }
  return found;
}

struct Walk {
  std::unique_ptr<EditingSession> session;
  int x = 0;  // [Units: client px] where the walk starts
  int y = 0;
};

// Move mode with the target set on the maze (a walk that finds its way across the map) or on the
// looping fixture (a walk cut at 65535 steps).
Walk MoveModeSession(bool looping) {
  Walk walk{std::make_unique<EditingSession>(kBackground)};
  std::pair<int, int> start{testing::kCyclingStartX, testing::kCyclingStartY};
  std::pair<int, int> target{testing::kCyclingTargetX, testing::kCyclingTargetY};
  if (looping) {
    testing::SessionSeam::ReplaceMap(*walk.session, *testing::CyclingMap());
  } else {
    const GridMap maze = maps::Maze(7);
    testing::SessionSeam::ReplaceMap(*walk.session, maze);
    start = FreeCellCentre(maze, false);
    target = FreeCellCentre(maze, true);
  }
  walk.session->EnterMoveMode();
  walk.session->SetShowReport(false);
  walk.session->Press(MouseButton::Right, MapOrigin + target.first, MapOrigin + target.second);
  walk.x = MapOrigin + start.first;
  walk.y = MapOrigin + start.second;
  return walk;
}

// The same walk with the player closed and open, alternating in one loop, each timed on the
// thread's CPU clock, doing the same work: the press, then with the player open the seek to the
// walk's last step, so that both end with the whole route drawn (the open player shows only the
// start until it plays), and the hand-over of the changed rectangle to the view. Argument: the
// looping walk (1) or the maze's (0). Counters: each one's mean time, open over closed, what the
// open walk allocated per walk and the walk's steps.
void BM_Walk(benchmark::State& state) {
  Walk closed = MoveModeSession(state.range(0) != 0);
  Walk open = MoveModeSession(state.range(0) != 0);
  open.session->SetPlayerOpen(true);
  std::vector<uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
  bench::CpuSplit split;
  int32_t steps[2] = {0, 0};
  std::size_t openBytes = 0;
  for (auto _ : state) {
    split.Run(0, [&] {
      steps[0] = closed.session->Press(MouseButton::Left, closed.x, closed.y).Route.Steps;
      HandToView(closed.session->Image(), closed.session->TakeChangedRect(), frame);
    });
    benchmark::ClobberMemory();
    const std::size_t before = allocatedBytes.load();
    split.Run(1, [&] {
      steps[1] = open.session->Press(MouseButton::Left, open.x, open.y).Route.Steps;
      open.session->PlayerSeekTo(steps[1]);
      HandToView(open.session->Image(), open.session->TakeChangedRect(), frame);
    });
    openBytes += allocatedBytes.load() - before;
    benchmark::ClobberMemory();
  }
  if (steps[0] != steps[1]) state.SkipWithError("the two walks differ");
  split.Report(state, "closed_us", "open_us", "open_per_closed");
  state.counters["steps"] = steps[1];
  state.counters["bytes_per_walk"] =
      static_cast<double>(openBytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Walk)->ArgName("looping")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// After a stroke on the maze: the answer comes from the edit history's state numbers.
void BM_HasUnsavedWork(benchmark::State& state) {
  EditingSession session(kBackground);
  testing::SessionSeam::ReplaceMap(session, maps::Maze(7));
  session.Press(MouseButton::Left, MapOrigin + 100, MapOrigin + 100);
  session.Release();
  for (auto _ : state) benchmark::DoNotOptimize(session.HasUnsavedWork());
}
BENCHMARK(BM_HasUnsavedWork);

}  // namespace
}  // namespace contournav
