// A race in the route player through the session: the walk that gives up after 65535 steps on
// the pillars example (as the page's player measure walks it) raced against each rival, with the
// shortest route under them. Playback at 1,000 steps a second on the window's 60 Hz timer, each
// tick handed to the view, goal the player's own: under 10 % of one core, the CPU time of one
// second of playback; and a seek to any step of the race, goal the player's 2 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "maps/example_maps.h"
#include "nav/bug_walk.h"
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

// The pillars example in move mode, the player open, `rival` chosen and the walk that loops
// loaded into the race.
std::unique_ptr<EditingSession> RacingSession(Walker rival) {
  auto map = std::make_unique<GridMap>();
  maps::MakeExampleMap("pillars", 1, *map);
  auto session = std::make_unique<EditingSession>(0xF0F0F0);
  testing::SessionSeam::ReplaceMap(*session, *map);
  session->EnterMoveMode();
  session->Press(MouseButton::Right, 430, 300);
  session->SetPlayerOpen(true);
  session->SetPlayerRival(rival);
  session->Press(MouseButton::Left, 40, 360);
  return session;
}

Walker RivalOf(const benchmark::State& state) {
  return static_cast<Walker>(state.range(0));
}

void BM_RaceOneSecondAt1000(benchmark::State& state) {
  const auto session = RacingSession(RivalOf(state));
  if (!session->PlayerRace().Running()) state.SkipWithError("no race");
  std::vector<uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
  session->SetPlayerSpeed(1000.0);
  // One second from a step where both have walked far, the slowest place to draw again under.
  const int32_t from = session->Player().LastStep() / 2;
  for (auto _ : state) {
    session->PlayerSeekTo(from);
    session->TakeChangedRect();
    session->PlayerPlay();
    for (int tick = 0; tick < 60; ++tick) {
      session->PlayerAdvance(1'000'000 / 60);
      HandToView(session->Image(), session->TakeChangedRect(), frame);
    }
    benchmark::ClobberMemory();
  }
  state.counters["core_share"] =
      benchmark::Counter(static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["rival_steps"] = session->PlayerRace().Walk().Steps();
}
BENCHMARK(BM_RaceOneSecondAt1000)
    ->Arg(static_cast<int>(Walker::Contour))  // no rival: the player alone, for comparison
    ->Arg(static_cast<int>(Walker::Bug0))
    ->Arg(static_cast<int>(Walker::Bug1))
    ->Arg(static_cast<int>(Walker::Bug2))
    ->Unit(benchmark::kMillisecond);

// Seeks to random steps of the race, forward and back, each shown end to end.
void BM_RaceSeek(benchmark::State& state) {
  const auto session = RacingSession(RivalOf(state));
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
BENCHMARK(BM_RaceSeek)
    ->Arg(static_cast<int>(Walker::Contour))
    ->Arg(static_cast<int>(Walker::Bug0))
    ->Arg(static_cast<int>(Walker::Bug1))
    ->Arg(static_cast<int>(Walker::Bug2))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace contournav
