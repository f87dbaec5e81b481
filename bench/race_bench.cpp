// A race in the route player through the session: the walk that gives up after 65535 steps on
// the pillars example (as the page's player measure walks it) raced against each rival, with the
// shortest route under them. Playback at 1,000 steps a second on the window's 60 Hz timer, each
// tick handed to the view, goal the player's own: under 10 % of one core, the CPU time of one
// second of playback; a seek to any step of the race, goal the player's 2 ms; and the click that
// walks, races and shows the race's start.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench_clock.h"
#include "maps/example_maps.h"
#include "nav/bug_walk.h"
#include "playback.h"
#include "precalc/precalc.h"
#include "session/client_area.h"
#include "session/editing_session.h"
#include "session/race.h"
#include "session/route_player.h"
#include "support/session_seam.h"
#include "view_frame.h"

namespace contournav {
namespace {

using bench::HandToView;

constexpr int kWidth = EditingSession::kClientWidth;
constexpr int kHeight = EditingSession::kClientHeight;

// An example map in move mode, the player open, `rival` chosen and the walk from client pixel
// `start` toward `target` loaded into the race.
struct RaceScene {
  const char* Example;
  int TargetX, TargetY;  // [Units: client px]
  int StartX, StartY;
};
// The pillars, where the walk loops; the spiral, where the rivals follow its long wall.
constexpr RaceScene kScenes[] = {{"pillars", 430, 300, 40, 360}, {"spiral", 288, 288, 40, 40}};

std::unique_ptr<EditingSession> RacingSession(Walker rival, const RaceScene& scene) {
  auto map = std::make_unique<GridMap>();
  maps::MakeExampleMap(scene.Example, 1, *map);
  auto session = std::make_unique<EditingSession>(0xF0F0F0);
  testing::SessionSeam::ReplaceMap(*session, *map);
  session->EnterMoveMode();
  session->Press(MouseButton::Right, scene.TargetX, scene.TargetY);
  session->SetPlayerOpen(true);
  session->SetPlayerRival(rival);
  session->Press(MouseButton::Left, scene.StartX, scene.StartY);
  return session;
}

Walker RivalOf(const benchmark::State& state) {
  return static_cast<Walker>(state.range(0));
}

const RaceScene& SceneOf(const benchmark::State& state) {
  return kScenes[state.range(1)];
}

// Every rival, no rival first (the player alone, for comparison), in every scene.
void EveryRace(benchmark::internal::Benchmark* b) {
  for (int scene = 0; scene < 2; ++scene) {
    for (const Walker w : {Walker::Contour, Walker::Bug0, Walker::Bug1, Walker::Bug2}) {
      b->Args({static_cast<int>(w), scene});
    }
  }
}

void BM_RaceOneSecondAt1000(benchmark::State& state) {
  const auto session = RacingSession(RivalOf(state), SceneOf(state));
  if (RivalOf(state) != Walker::Contour && !session->PlayerRace().Running()) {
    state.SkipWithError("no race");
  }
  std::vector<uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
  // One second from a step where both still walk (or the last second of the shorter one), far
  // from the start, the slowest place to draw again under.
  const int32_t shorter =
      std::min(session->Player().Trace().Steps(), session->PlayerRace().Running()
                                                      ? session->PlayerRace().Walk().Steps()
                                                      : session->Player().LastStep());
  const int32_t from = std::max(0, shorter - 1000);
  int64_t cpuNs = 0;
  for (auto _ : state) {
    const int64_t start = bench::ThreadCpuNs();
    bench::PlayOneSecondAt1000(*session, from, frame);
    benchmark::ClobberMemory();
    cpuNs += bench::ThreadCpuNs() - start;
  }
  // The thread's CPU time per second played [Units: us]: 10,000 is 1 % of a core.
  state.counters["cpu_us_per_second"] =
      static_cast<double>(cpuNs) / 1000.0 / static_cast<double>(state.iterations());
  state.counters["walk_steps"] = session->Player().Trace().Steps();
  state.counters["rival_steps"] = session->PlayerRace().Walk().Steps();
}
BENCHMARK(BM_RaceOneSecondAt1000)->Apply(EveryRace)->Unit(benchmark::kMillisecond);

// Seeks to random steps of the race, forward and back, each shown end to end.
void BM_RaceSeek(benchmark::State& state) {
  const auto session = RacingSession(RivalOf(state), SceneOf(state));
  std::vector<uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
  const auto last = static_cast<uint32_t>(session->Player().LastStep()) + 1;
  uint32_t lcg = 12345;
  for (auto _ : state) {
    lcg = lcg * 1664525u + 1013904223u;
    session->PlayerSeekTo(static_cast<int32_t>((lcg >> 8) % last));
    HandToView(session->Image(), session->TakeChangedRect(), frame);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RaceSeek)->Apply(EveryRace)->Unit(benchmark::kMicrosecond);

// A left click that walks with the player open and the rival chosen: the walk recorded and
// loaded, the rival walked, the race drawn at its start and handed to the view.
void BM_RaceWalk(benchmark::State& state) {
  const auto session = RacingSession(RivalOf(state), SceneOf(state));
  const RaceScene& scene = SceneOf(state);
  std::vector<uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
  for (auto _ : state) {
    session->Press(MouseButton::Left, scene.StartX, scene.StartY);
    HandToView(session->Image(), session->TakeChangedRect(), frame);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RaceWalk)->Apply(EveryRace)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace contournav
