// Painting through the editing session: one mouse move of a drag with the largest brush, end to
// end: the stamp, the redraw of the image and the hand-over of what changed to the view, whose
// cost here is converting the changed rectangle to the window's 0xffRRGGBB format (what the
// view's paint of it does). Goal: under 0.5 ms of CPU per event.
//
// The route player through the session, on the looping walk of 65535 steps: a seek to any step
// and showing it (the route up to the step, the decision explained and drawn over it, and the
// changed part handed to the view), goal at most 2 ms; and playback at 1,000 steps a second on a
// 60 Hz timer, goal under 10 % of one core: the CPU time of one second of playback.
#include <benchmark/benchmark.h>

#include <climits>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench_clock.h"
#include "canvas/color.h"
#include "canvas/raster_canvas.h"
#include "drag_path.h"
#include "maps/map_kinds.h"
#include "nav/fixtures/cycling_map.h"
#include "nav/route.h"
#include "nav/route_trace.h"
#include "playback.h"
#include "precalc/precalc.h"
#include "session/client_area.h"
#include "session/editing_session.h"
#include "session/route_player.h"
#include "support/session_seam.h"
#include "view_frame.h"

namespace contournav {
namespace {

using bench::DragPath;
using bench::HandToView;

constexpr int kWidth = EditingSession::kClientWidth;
constexpr int kHeight = EditingSession::kClientHeight;

// A session in draw mode holding a pre-calculated maze with a target, as after a Load: the map
// shows boundary lines and the cross while it is painted over.
std::unique_ptr<EditingSession> LoadedSession() {
  auto map = std::make_unique<GridMap>(maps::Maze(7));
  Precalculate(*map);
  map->TargetX = 271;
  map->TargetY = 300;
  auto session = std::make_unique<EditingSession>(0xF0F0F0);
  testing::SessionSeam::ReplaceMap(*session, *map);
  return session;
}

// Argument: cells between successive mouse positions (1: a slow drag, 11: a fast one, every
// event on cells the brush has not covered yet).
void BM_PaintDragEvent(benchmark::State& state) {
  const auto session = LoadedSession();
  std::vector<uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
  bool wall = false;
  session->SetBrush(EditingSession::kMaxBrushSize, wall);
  DragPath path(static_cast<int>(state.range(0)));
  session->Press(MouseButton::Left, path.X(), path.Y());
  for (auto _ : state) {
    if (path.Advance()) {
      wall = !wall;
      session->SetBrush(EditingSession::kMaxBrushSize, wall);
    }
    session->Move(true, path.X(), path.Y());
    HandToView(session->Image(), session->TakeChangedRect(), frame);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PaintDragEvent)->Arg(1)->Arg(11)->Unit(benchmark::kMicrosecond);

// The longest lines a drag can ask for: each event jumps between the far ends of what an int holds,
// across the whole map, a different row each time (the brush alternating, so every event paints).
void BM_PaintDragAcrossTheIntRange(benchmark::State& state) {
  const auto session = LoadedSession();
  std::vector<uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
  bool wall = false;
  session->SetBrush(1, wall);
  session->Press(MouseButton::Left, 300, 300);
  int event = 0;
  for (auto _ : state) {
    wall = !wall;
    session->SetBrush(1, wall);
    const int y = MapOrigin + CellPx * (1 + event % 66) + 4;
    session->Move(true, event % 2 == 0 ? INT_MIN : INT_MAX, event % 4 < 2 ? y : -y);
    ++event;
    HandToView(session->Image(), session->TakeChangedRect(), frame);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PaintDragAcrossTheIntRange)->Unit(benchmark::kMicrosecond);

// A session in move mode on the looping fixture, the player open and the walk loaded into it.
std::unique_ptr<EditingSession> PlayingSession() {
  auto session = std::make_unique<EditingSession>(0xF0F0F0);
  testing::SessionSeam::ReplaceMap(*session, *testing::CyclingMap());
  session->EnterMoveMode();
  session->Press(MouseButton::Right, MapOrigin + testing::kCyclingTargetX,
                 MapOrigin + testing::kCyclingTargetY);
  session->SetShowSlices(true);
  session->SetPlayerOpen(true);
  session->Press(MouseButton::Left, MapOrigin + testing::kCyclingStartX,
                 MapOrigin + testing::kCyclingStartY);
  return session;
}

// Seeks to random steps of the 65535-step walk, forward and back, each shown end to end.
void BM_PlayerSeek(benchmark::State& state) {
  const auto session = PlayingSession();
  const RoutePlayer& player = session->Player();
  if (player.LastStep() != 65535) state.SkipWithError("the walk did not give up");
  std::vector<uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
  uint32_t lcg = 12345;
  for (auto _ : state) {
    lcg = lcg * 1664525u + 1013904223u;
    session->PlayerSeekTo(static_cast<int32_t>(lcg >> 16));
    HandToView(session->Image(), session->TakeChangedRect(), frame);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlayerSeek)->Unit(benchmark::kMicrosecond);

// The worst case for a seek: the same walk recorded with every lap kept (as a walk of 65535 steps
// that never loops is), so that drawing the route up to a step starts from the route's picture
// kept last before it and replays at most RouteCheckpoints::kInterval decisions. Goal: at most
// 0.3 ms a seek; the counter checkpoint_bytes is what the kept pictures hold.
void BM_PlayerSeekEveryStepKept(benchmark::State& state) {
  const auto session = PlayingSession();
  TraceRecorder recorder;
  const RouteResult result = WalkRoute(session->Map(), testing::kCyclingStartX,
                                       testing::kCyclingStartY, recorder, /*skipLaps=*/false);
  session->Repaint();
  RasterCanvas picture = session->Image();
  RoutePlayer player;
  player.Load(session->Map(), picture, 0xF0F0F0, recorder.Finish(result),
              RouteStyle{MapOrigin, MapOrigin, true});
  if (player.Trace().Kept().size() != 65535) state.SkipWithError("laps were skipped");
  std::vector<uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
  uint32_t lcg = 12345;
  for (auto _ : state) {
    lcg = lcg * 1664525u + 1013904223u;
    player.SeekTo(static_cast<int32_t>(lcg >> 16));
    HandToView(picture, player.TakeChangedRect(), frame);
    benchmark::ClobberMemory();
  }
  state.counters["checkpoint_bytes"] = static_cast<double>(player.Checkpoints().Bytes());
}
BENCHMARK(BM_PlayerSeekEveryStepKept)->Unit(benchmark::kMicrosecond);

// The walk the page's measuring script seeks in (bench/web_player_measure.py): the pillars
// example, the target at client pixel (430, 300), the walk from (40, 360), the report off, which
// gives up after 65535 steps and whose route covers most of the map. Seeks to random steps of
// it, each shown end to end as BM_PlayerSeek's: the native figure the page's seek is held to.
void BM_PlayerSeekPagesWalk(benchmark::State& state) {
  auto session = std::make_unique<EditingSession>(0xEFEFEF);
  session->OpenExample("pillars", 1);
  session->EnterMoveMode();
  session->SetShowReport(false);
  session->SetPlayerOpen(true);
  session->Press(MouseButton::Right, 430, 300);
  session->Press(MouseButton::Left, 40, 360);
  const RoutePlayer& player = session->Player();
  if (player.LastStep() != 65535) state.SkipWithError("the walk did not give up");
  std::vector<uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
  HandToView(session->Image(), session->TakeChangedRect(), frame);
  uint32_t lcg = 12345;
  int64_t pixels = 0;
  for (auto _ : state) {
    lcg = lcg * 1664525u + 1013904223u;
    session->PlayerSeekTo(static_cast<int32_t>(lcg >> 16));
    const PixelRect changed = session->TakeChangedRect();
    pixels += int64_t{changed.Right - changed.Left} * (changed.Bottom - changed.Top);
    HandToView(session->Image(), changed, frame);
    benchmark::ClobberMemory();
  }
  state.counters["changed_pixels"] =
      static_cast<double>(pixels) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayerSeekPagesWalk)->Unit(benchmark::kMicrosecond);

// One second of playback at 1,000 steps a second, as 60 timer ticks each handed to the view. The
// counter cpu_us_per_second is the thread's CPU time per second played, in microseconds: 10,000
// is 1 % of one core.
void BM_PlayerOneSecondAt1000(benchmark::State& state) {
  const auto session = PlayingSession();
  std::vector<uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
  int64_t cpuNs = 0;
  for (auto _ : state) {
    const int64_t start = bench::ThreadCpuNs();
    bench::PlayOneSecondAt1000(*session, 0, frame);
    benchmark::ClobberMemory();
    cpuNs += bench::ThreadCpuNs() - start;
  }
  state.counters["cpu_us_per_second"] =
      static_cast<double>(cpuNs) / 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayerOneSecondAt1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace contournav
