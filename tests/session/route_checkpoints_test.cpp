// Seeking in a walk that keeps every one of its 65535 decisions goes through the route's kept
// pictures; at and around every kept picture, reached from either end, the picture shown is the
// one drawn from scratch.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "canvas/decision_overlay.h"
#include "canvas/map_render.h"
#include "canvas/route_drawing.h"
#include "canvas/trace_drawing.h"
#include "nav/fixtures/cycling_map.h"
#include "nav/route.h"
#include "nav/route_trace.h"
#include "nav/shortest_route.h"
#include "nav/step_explanation.h"
#include "precalc/precalc.h"
#include "session/client_area.h"
#include "session/route_checkpoints.h"
#include "session/route_player.h"
#include "support/raster_compare.h"

namespace contournav {
namespace {

using testing::CompareRasters;

constexpr TColor kBackground = 0xF0F0F0;
constexpr int kWidth = 800;
constexpr int kHeight = 590;

struct SeekCase {
  std::string Name;
  bool Slices;
  bool Shortest;
};

class RouteCheckpointsTest : public ::testing::TestWithParam<SeekCase> {};

TEST_P(RouteCheckpointsTest, SeeksAroundEveryKeptPictureGiveThePictureDrawnFromScratch) {
  const SeekCase& c = GetParam();
  const auto map = testing::CyclingMap();
  ASSERT_EQ(Precalculate(*map), Connectivity::Passes);
  const RouteStyle style{MapOrigin, MapOrigin, c.Slices};
  TraceRecorder recorder;
  const RouteResult result = WalkRoute(*map, testing::kCyclingStartX, testing::kCyclingStartY,
                                       recorder, /*skipLaps=*/false);
  RouteTrace trace = recorder.Finish(result);
  ASSERT_EQ(trace.Kept().size(), 65535u);

  RasterCanvas mapPicture(kWidth, kHeight, kBackground);
  DrawMap(*map, mapPicture, MapOrigin, MapOrigin);
  if (c.Shortest) {
    const ShortestRoute shortest =
        FindShortestRoute(*map, testing::kCyclingStartX, testing::kCyclingStartY);
    DrawShortestRoute(mapPicture, MapOrigin, MapOrigin, shortest.Positions);
  }
  // The route drawn decision by decision from the map picture, never from a kept picture.
  RasterCanvas route = mapPicture;
  int32_t routeDrawn = 0;

  RasterCanvas picture = mapPicture;
  RoutePlayer player;
  player.SetShowShortest(c.Shortest);
  player.Load(*map, picture, kBackground, trace, style);
  const int32_t last = player.LastStep();
  EXPECT_FALSE(player.Checkpoints().Built());  // nothing asked for them yet
  player.SeekTo(last);
  ASSERT_EQ(player.Checkpoints().Count(),
            static_cast<std::size_t>(trace.DecisionCount() / RouteCheckpoints::kInterval));

  for (int32_t kept = RouteCheckpoints::kInterval; kept <= trace.DecisionCount();
       kept += RouteCheckpoints::kInterval) {
    // The route picture at cursor n holds decisions 0..n: around the kept picture of `kept`.
    for (const int32_t n : {kept - 2, kept - 1, kept}) {
      if (n > last) continue;
      const int32_t decisions = std::min(n + 1, trace.DecisionCount());
      DrawTraceSteps(trace, route, style, routeDrawn, decisions);
      routeDrawn = decisions;
      RasterCanvas expected = route;
      const TracePoint p = trace.PositionAt(n);
      StepExplanation e;
      e.X = p.X;
      e.Y = p.Y;
      if (n < trace.DecisionCount()) e = ExplainStep(*map, p.X, p.Y);
      DrawDecisionOverlay(expected, MapOrigin, MapOrigin, e);

      for (const int32_t from : {last, int32_t{0}, n - 1}) {
        SCOPED_TRACE(::testing::Message() << "step " << n << " from " << from);
        player.SeekTo(from);
        player.SeekTo(n);
        ASSERT_EQ(player.Step(), n);
        if (picture.Pixels() != expected.Pixels()) {
          ASSERT_EQ(CompareRasters(picture, expected, "checkpoint-seek"), "");
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, RouteCheckpointsTest,
                         ::testing::Values(SeekCase{"SliceLines", true, false},
                                           SeekCase{"UnderTheShortestRoute", false, true}),
                         [](const auto& testCase) { return testCase.param.Name; });

}  // namespace
}  // namespace contournav
