/*
 * Checks WalkRoute through the decisions it hands to a RouteRecorder. One test pins the smallest
 * walk, a single stop decision. The other walks each route twice, with laps walked and with laps
 * skipped, and rebuilds the first recording from the second.
 */
#include "nav/route.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "maps/random_maps.h"
#include "nav/fixtures/cycling_map.h"
#include "nav/route_recorder.h"
#include "precalc/precalc.h"
#include "support/ascii_map.h"

namespace contournav {
namespace {

using testing::RouteRecorder;

TEST(WalkRouteTest, StartWithoutTargetIsOneStopDecision) {
  auto map = testing::PrecalculatedOpenInterior();
  RouteRecorder walk;
  // The stop decision is handed out but not counted as a step, so one decision goes with 0 steps.
  EXPECT_EQ(WalkRoute(*map, 20, 30, walk), (RouteResult{RouteOutcome::Arrived, 0}));
  ASSERT_EQ(walk.Decisions.size(), 1u);
  EXPECT_EQ(walk.Decisions[0], (RouteDecision{20, 30, StepDecision{}}));
  EXPECT_FALSE(walk.Loop.has_value());
}

// The walk with laps skipped hands out the decisions of the full walk once the reported lap is
// repeated: on the cycling map and on random maps, starts anywhere.
TEST(WalkRouteTest, SkippedLapsAndTheLoopReportMakeTheFullWalk) {
  const auto check = [](const GridMap& map, int32_t sx, int32_t sy) {
    RouteRecorder full;
    RouteRecorder skipped;
    const RouteResult expected = WalkRoute(map, sx, sy, full, /*skipLaps=*/false);
    EXPECT_EQ(WalkRoute(map, sx, sy, skipped), expected);
    EXPECT_FALSE(full.Loop.has_value());
    // One-way on purpose: a walk that gave up may or may not report a loop.
    if (expected.Outcome != RouteOutcome::GaveUp) {
      EXPECT_FALSE(skipped.Loop.has_value());
    }
    // Without a loop FullWalk returns the decisions as recorded, so both walks must then match
    // directly.
    EXPECT_TRUE(skipped.FullWalk() == full.Decisions);
    return skipped.Loop.has_value();
  };
  auto cycling = testing::CyclingMap();
  {
    SCOPED_TRACE("cycling map");
    EXPECT_TRUE(check(*cycling, testing::kCyclingStartX, testing::kCyclingStartY));
  }
  std::mt19937 rng(20261216);
  std::uniform_int_distribution<int32_t> pixel(0, kMapPx - 1);
  auto map = std::make_unique<GridMap>();
  int loops = 0;
  for (int m = 0; m < 40; ++m) {
    *map = maps::RandomSimplyConnectedMap(rng, 60 + 20 * (m % 8), 6 + m % 6);
    ASSERT_EQ(Precalculate(*map), Connectivity::Passes);
    for (int w = 0; w < 4; ++w) {
      // Maps, targets and starts share one generator, so an added or reordered draw changes every
      // later case.
      map->TargetX = pixel(rng);
      map->TargetY = pixel(rng);
      const int32_t sx = pixel(rng);
      const int32_t sy = pixel(rng);
      SCOPED_TRACE(::testing::Message() << "map " << m << ", target " << map->TargetX << ", "
                                        << map->TargetY << ", start " << sx << ", " << sy);
      loops += check(*map, sx, sy) ? 1 : 0;
    }
  }
  // Ensures that some random walk exercised the lap repetition.
  EXPECT_GT(loops, 0);
}

}  // namespace
}  // namespace contournav
