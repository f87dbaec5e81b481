#include "nav/route_trace.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <utility>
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
  ASSERT_EQ(trace.DecisionCount(), static_cast<int32_t>(full.Decisions.size()));
  TracePoint p = trace.Start();
  for (int32_t n = 0; n < trace.DecisionCount(); ++n) {
    const RouteDecision& d = full.Decisions[static_cast<std::size_t>(n)];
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
  const auto& d = full.Decisions;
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

// A trace of the given decision kinds, one step east each but the last, which stops unless the
// walk gave up.
RouteTrace TraceOfKinds(const std::vector<StepKind>& kinds, RouteOutcome outcome) {
  TraceRecorder recorder;
  const auto count = static_cast<int32_t>(kinds.size());
  for (int32_t n = 0; n < count; ++n) {
    const bool stops = n == count - 1 && outcome != RouteOutcome::GaveUp;
    recorder.OnDecision(
        {100 + n, 100, {kinds[static_cast<std::size_t>(n)], stops ? int8_t{0} : int8_t{1}, 0}});
  }
  return recorder.Finish({outcome, outcome == RouteOutcome::GaveUp ? count : count - 1});
}

// The starts of runs of one decision kind, forward and backward, are mirror images and reach step
// 0 and the last step.
TEST(RouteTraceTest, KindRunStartsBothWays) {
  const StepKind C = skContour, D = skDirect, K = skCandidate;
  struct Case {
    const char* Name;
    RouteTrace Trace;
    std::vector<std::pair<int32_t, int32_t>> Forward;   // (step, the next run start)
    std::vector<std::pair<int32_t, int32_t>> Backward;  // (step, the previous run start)
  };
  const Case cases[] = {
      // Runs start at 0, 3, 4, 6 and 7 (the arrival).
      {"arrived",
       TraceOfKinds({C, C, C, D, K, K, C, skNone}, RouteOutcome::Arrived),
       {{0, 3}, {1, 3}, {3, 4}, {4, 6}, {5, 6}, {6, 7}, {7, 7}},
       {{7, 6}, {6, 4}, {5, 4}, {4, 3}, {3, 0}, {2, 0}, {0, 0}}},
      // Step 4, where the limit cut the walk, has no decision: a run of its own.
      {"gave up",
       TraceOfKinds({C, C, K, K}, RouteOutcome::GaveUp),
       {{0, 2}, {1, 2}, {2, 4}, {3, 4}, {4, 4}},
       {{4, 2}, {3, 2}, {2, 0}, {1, 0}}},
      // The last decision, a contour step with no free turn, is of the run before it.
      {"stopped in a run",
       TraceOfKinds({C, C, C}, RouteOutcome::Stopped),
       {{0, 2}, {1, 2}, {2, 2}},
       {{2, 0}, {1, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    for (const auto& [n, expected] : c.Forward) {
      EXPECT_EQ(KindRunStart(c.Trace, n, +1), expected) << "forward from " << n;
    }
    for (const auto& [n, expected] : c.Backward) {
      EXPECT_EQ(KindRunStart(c.Trace, n, -1), expected) << "backward from " << n;
    }
  }
}

}  // namespace
}  // namespace contournav
