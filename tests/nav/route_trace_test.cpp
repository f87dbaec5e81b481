#include "nav/route_trace.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "maps/random_maps.h"
#include "nav/fixtures/cycling_map.h"
#include "nav/fixtures/random_walks.h"
#include "nav/route.h"
#include "nav/route_recorder.h"
#include "precalc/precalc.h"

namespace contournav {
namespace {

// The trace, laps skipped, against the same walk made step by step: every decision and every
// position of the full walk.
void ExpectTraceIsTheFullWalk(const GridMap& map, int sx, int sy) {
  const RouteTrace trace = RecordRoute(map, sx, sy);
  testing::RouteRecorder full;
  const RouteResult result = WalkRoute(map, sx, sy, full, /*skipLaps=*/false);
  ASSERT_EQ(trace.Result(), result);
  ASSERT_EQ(trace.DecisionCount(), static_cast<int32_t>(full.decisions.size()));
  TracePoint p = trace.Start();
  for (int32_t n = 0; n < trace.DecisionCount(); ++n) {
    const RouteDecision& d = full.decisions[static_cast<std::size_t>(n)];
    ASSERT_EQ(trace.DecisionAt(n), d.Step) << "step " << n;
    ASSERT_EQ(p, (TracePoint{d.X, d.Y})) << "step " << n;
    p = {p.X + d.Step.StepX, p.Y + d.Step.StepY};
  }
  ASSERT_EQ(trace.PositionAt(trace.Steps()), p);
  ASSERT_LE(trace.Kept().size() * sizeof(StepDecision),
            8 * static_cast<std::size_t>(trace.DecisionCount()));
}

TEST(RouteTraceTest, HoldsEveryDecisionAndPositionOfRandomWalks) {
  int loops = 0;
  testing::ForEachRandomWalk(20261217, 30, 4, [&loops](const GridMap& map, int sx, int sy) {
    ASSERT_NO_FATAL_FAILURE(ExpectTraceIsTheFullWalk(map, sx, sy));
    loops += RecordRoute(map, sx, sy).Loop().has_value() ? 1 : 0;
  });
  EXPECT_GT(loops, 0);  // some walks gave up in a loop, so the skipped laps were checked too
}

TEST(RouteTraceTest, LoopingFixtureKeepsFewDecisions) {
  const auto map = testing::CyclingMap();
  ASSERT_NO_FATAL_FAILURE(
      ExpectTraceIsTheFullWalk(*map, testing::kCyclingStartX, testing::kCyclingStartY));
  const RouteTrace trace = RecordRoute(*map, testing::kCyclingStartX, testing::kCyclingStartY);
  EXPECT_EQ(trace.Steps(), kRouteStepLimit);
  EXPECT_LT(trace.Kept().size(), 100u);
}

// The loop report against the full walk of the looping fixture: the first step whose position
// comes back, the shortest lap, and the whole laps from there to the limit.
TEST(RouteTraceTest, LoopReportMatchesTheFullWalk) {
  const auto map = testing::CyclingMap();
  testing::RouteRecorder full;
  WalkRoute(*map, testing::kCyclingStartX, testing::kCyclingStartY, full, /*skipLaps=*/false);
  const auto& d = full.decisions;
  const auto samePlace = [&](std::size_t a, std::size_t b) {
    return d[a].X == d[b].X && d[a].Y == d[b].Y;
  };
  // The loop starts at the first position that the walk holds again; its lap is the distance to
  // the next time it does.
  std::size_t start = 0;
  std::size_t lap = 0;
  for (; start < d.size() && lap == 0; ++start) {
    for (std::size_t later = start + 1; later < d.size(); ++later) {
      if (samePlace(start, later)) {
        lap = later - start;
        break;
      }
    }
  }
  --start;
  ASSERT_GT(lap, 0u);
  const RouteTrace trace = RecordRoute(*map, testing::kCyclingStartX, testing::kCyclingStartY);
  ASSERT_TRUE(trace.Loop().has_value());
  EXPECT_EQ(trace.Loop()->Start, static_cast<int32_t>(start));
  EXPECT_EQ(trace.Loop()->Length, static_cast<int32_t>(lap));
  EXPECT_EQ(trace.Loop()->Laps,
            (kRouteStepLimit - static_cast<int32_t>(start)) / static_cast<int32_t>(lap));
}

TEST(RouteTraceTest, ArrivingWalkHasNoLoop) {
  auto map = testing::CyclingMap();
  map->TargetX = 50;
  map->TargetY = 395;
  const RouteTrace trace = RecordRoute(*map, 70, 420);
  EXPECT_EQ(trace.Result().Outcome, RouteOutcome::Arrived);
  EXPECT_FALSE(trace.Loop().has_value());
  EXPECT_EQ(trace.DecisionCount(), trace.Steps() + 1);
  EXPECT_EQ(trace.DecisionAt(trace.Steps()).Kind, skNone);
}

}  // namespace
}  // namespace contournav
