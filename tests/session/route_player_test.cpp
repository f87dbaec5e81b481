#include "session/route_player.h"
#include "canvas/raster_canvas.h"
#include "session/client_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <random>
#include <vector>

#include "canvas/decision_overlay.h"
#include "canvas/route_drawing.h"
#include "canvas/trace_drawing.h"
#include "nav/fixtures/cycling_map.h"
#include "nav/shortest_route.h"
#include "session/editing_session.h"
#include "support/raster_compare.h"

namespace contournav {
namespace {

using testing::CompareRasters;

constexpr TColor kBackground = 0xF0F0F0;

// A session in move mode on the looping fixture, its target set, the player open or closed.
std::unique_ptr<EditingSession> LoopingSession(bool playerOpen) {
  auto session = std::make_unique<EditingSession>(kBackground);
  auto map = testing::CyclingMap();
  session->ReplaceMap(*map);
  EXPECT_EQ(session->EnterMoveMode().Check, Connectivity::Passes);
  session->Press(MouseButton::Right, MapOrigin + testing::kCyclingTargetX,
                 MapOrigin + testing::kCyclingTargetY);
  session->SetPlayerOpen(playerOpen);
  return session;
}

PressResult WalkFromStart(EditingSession& session) {
  return session.Press(MouseButton::Left, MapOrigin + testing::kCyclingStartX,
                       MapOrigin + testing::kCyclingStartY);
}

// The picture the player must show at step n, drawn from scratch: the map, the route up to and
// including step n's decision, and the overlay of that decision.
RasterCanvas ExpectedAt(const EditingSession& session, const RasterCanvas& mapPicture, int32_t n) {
  const RouteTrace& trace = session.Player().Trace();
  RasterCanvas expected = mapPicture;
  const RouteStyle style{MapOrigin, MapOrigin, session.ShowSlices()};
  DrawTraceSteps(trace, expected, style, 0, std::min(n + 1, trace.DecisionCount()));
  const TracePoint p = trace.PositionAt(n);
  StepExplanation e;
  e.X = p.X;
  e.Y = p.Y;
  if (n < trace.DecisionCount()) e = ExplainStep(session.Map(), p.X, p.Y);
  DrawDecisionOverlay(expected, MapOrigin, MapOrigin, e);
  return expected;
}

// The player plays a walk on the session's image and leaves the whole walk there when it closes;
// opened again, it plays the last walk from its start.
TEST(RoutePlayerTest, ClosedOrOpenTheWalkLeavesTheSameImage) {
  for (const bool slices : {false, true}) {
    SCOPED_TRACE(::testing::Message() << "slice lines " << slices);
    auto closed = LoopingSession(false);
    auto open = LoopingSession(true);
    closed->SetShowSlices(slices);
    open->SetShowSlices(slices);
    const RasterCanvas mapPicture = open->Image();
    const RouteResult walk = WalkFromStart(*closed).Route;
    EXPECT_EQ(walk, WalkFromStart(*open).Route);
    ASSERT_TRUE(open->Player().Loaded());
    ASSERT_EQ(CompareRasters(open->Image(), ExpectedAt(*open, mapPicture, 0), "player-at-start"),
              "");
    open->PlayerSeekTo(1234);
    open->SetPlayerOpen(false);
    EXPECT_FALSE(open->Player().Loaded());
    ASSERT_EQ(CompareRasters(open->Image(), closed->Image(), "player-closed-image"), "");

    closed->SetPlayerOpen(true);
    ASSERT_TRUE(closed->Player().Loaded());
    EXPECT_EQ(closed->Player().Trace().Result(), walk);
    ASSERT_EQ(
        CompareRasters(closed->Image(), ExpectedAt(*closed, mapPicture, 0), "player-reopened"), "");
    closed->SetPlayerOpen(false);
    ASSERT_EQ(CompareRasters(open->Image(), closed->Image(), "player-reclosed-image"), "");
  }
}

// Seeks forward and back in random order, in small and large moves: the picture shown is always
// the one drawn from scratch, and every pixel that changed lies in the reported rectangle.
TEST(RoutePlayerTest, EverySeekShowsTheRouteUpToTheStepAndItsDecision) {
  auto session = LoopingSession(true);
  session->SetShowSlices(true);
  session->Repaint();
  const RasterCanvas mapPicture = session->Image();
  WalkFromStart(*session);
  const RoutePlayer& player = session->Player();
  ASSERT_EQ(player.LastStep(), kRouteStepLimit);
  std::mt19937 rng(7);
  std::uniform_int_distribution<int32_t> anyStep(0, kRouteStepLimit);
  std::uniform_int_distribution<int32_t> smallMove(-3, 5);
  session->TakeChangedRect();
  RasterCanvas before = session->Image();
  for (int i = 0; i < 15; ++i) {
    const int32_t n = i % 3 == 0 ? anyStep(rng) : player.Step() + smallMove(rng);
    session->PlayerSeekTo(n);
    SCOPED_TRACE(::testing::Message() << "seek " << i << " to " << player.Step());
    ASSERT_EQ(CompareRasters(session->Image(), ExpectedAt(*session, mapPicture, player.Step()),
                             "player-seek"),
              "");
    const PixelRect changed = session->TakeChangedRect();
    const std::vector<TColor>& now = session->Image().Pixels();
    for (std::size_t k = 0; k < now.size(); ++k) {
      if (now[k] == before.Pixels()[k]) continue;
      const int x = static_cast<int>(k % static_cast<std::size_t>(before.Width()));
      const int y = static_cast<int>(k / static_cast<std::size_t>(before.Width()));
      ASSERT_TRUE(changed.Contains(x, y)) << x << ", " << y;
    }
    before = session->Image();
  }
  session->PlayerSeekTo(kRouteStepLimit);
  EXPECT_FALSE(player.Explanation().has_value());  // the limit cut the walk there
  session->PlayerSeekTo(0);
  ASSERT_TRUE(player.Explanation().has_value());
  EXPECT_EQ(player.Explanation()->X, testing::kCyclingStartX);
}

TEST(RoutePlayerTest, PlaysOnTheClockItIsGiven) {
  auto session = LoopingSession(true);
  WalkFromStart(*session);
  const RoutePlayer& player = session->Player();
  session->SetPlayerSpeed(100.0);
  EXPECT_FALSE(session->PlayerAdvance(1'000'000));  // paused: the clock does not move it
  session->PlayerPlay();
  EXPECT_TRUE(session->PlayerAdvance(10'000));  // 1 step
  EXPECT_EQ(player.Step(), 1);
  EXPECT_TRUE(session->PlayerAdvance(25'000));  // 2.5 steps: 2, half a step carried over
  EXPECT_EQ(player.Step(), 3);
  EXPECT_TRUE(session->PlayerAdvance(5'000));
  EXPECT_EQ(player.Step(), 4);
  session->PlayerPause();
  EXPECT_FALSE(session->PlayerAdvance(1'000'000));
  EXPECT_EQ(player.Step(), 4);
  session->SetPlayerSpeed(1e9);
  EXPECT_EQ(player.Speed(), RoutePlayer::kMaxSpeed);
  session->PlayerPlay();
  session->PlayerAdvance(60'000'000);  // far past the end: it stops at the last step and pauses
  EXPECT_EQ(player.Step(), player.LastStep());
  EXPECT_FALSE(player.Playing());
  session->PlayerPlay();  // from the end, play starts again
  EXPECT_EQ(player.Step(), 0);
  session->SetPlayerSpeed(0.0);
  EXPECT_EQ(player.Speed(), RoutePlayer::kMinSpeed);
}

// Page Down and Page Up on the looping walk: the next and previous start of a run of one kind,
// all the way to the last step and back to step 0.
TEST(RoutePlayerTest, JumpsToTheStartsOfRunsOfOneDecisionKind) {
  auto session = LoopingSession(true);
  WalkFromStart(*session);
  const RoutePlayer& player = session->Player();
  const RouteTrace& trace = player.Trace();
  ASSERT_TRUE(session->PlayerSeekKindChange(+1));
  const int32_t change = player.Step();
  ASSERT_GT(change, 0);
  for (int32_t n = 1; n < change; ++n)
    EXPECT_EQ(trace.DecisionAt(n).Kind, trace.DecisionAt(0).Kind);
  EXPECT_NE(trace.DecisionAt(change).Kind, trace.DecisionAt(0).Kind);
  ASSERT_TRUE(session->PlayerSeekKindChange(-1));
  EXPECT_EQ(player.Step(), 0);
  EXPECT_FALSE(session->PlayerSeekKindChange(-1));
  // Inside the loop every step starts a run: from the last but one the next start is the last
  // step, where the limit cut the walk; back from there, the last but one again.
  session->PlayerSeekTo(player.LastStep() - 1);
  ASSERT_TRUE(session->PlayerSeekKindChange(+1));
  EXPECT_EQ(player.Step(), player.LastStep());
  EXPECT_FALSE(session->PlayerSeekKindChange(+1));
  ASSERT_TRUE(session->PlayerSeekKindChange(-1));
  EXPECT_EQ(player.Step(), player.LastStep() - 1);
}

// The shortest route drawn under the walk: shown, the picture is the map with the route's dots,
// then the walk over them; hidden again, the picture is the one without it, pixel for pixel; and
// closing the player while it is shown leaves the walk's picture without it.
TEST(RoutePlayerTest, ShowsTheShortestRouteUnderTheWalk) {
  auto session = LoopingSession(true);
  session->Repaint();
  const RasterCanvas mapPicture = session->Image();
  WalkFromStart(*session);
  const RoutePlayer& player = session->Player();
  session->PlayerSeekTo(40);
  const RasterCanvas without = session->Image();
  session->TakeChangedRect();
  session->SetPlayerShowShortest(true);
  ASSERT_TRUE(player.Shortest().has_value());
  const ShortestRoute& route = *player.Shortest();
  EXPECT_EQ(
      route.Steps,
      FindShortestRoute(session->Map(), testing::kCyclingStartX, testing::kCyclingStartY).Steps);
  ASSERT_GT(route.Steps, 0);
  RasterCanvas routeAlone = mapPicture;
  const PixelRect routeBounds =
      DrawShortestRoute(routeAlone, MapOrigin, MapOrigin, route.Positions);
  ASSERT_EQ(
      CompareRasters(session->Image(), ExpectedAt(*session, routeAlone, 40), "player-shortest"),
      "");
  const PixelRect changed = session->TakeChangedRect();
  EXPECT_EQ(BoundingUnion(changed, routeBounds), changed);
  // Its dots show where the walk does not cover them.
  EXPECT_NE(CompareRasters(session->Image(), without, "player-shortest-differs"), "");
  session->PlayerSeekTo(1000);
  ASSERT_EQ(CompareRasters(session->Image(), ExpectedAt(*session, routeAlone, 1000),
                           "player-shortest-seek"),
            "");
  session->SetPlayerShowShortest(false);
  session->PlayerSeekTo(40);
  ASSERT_EQ(CompareRasters(session->Image(), without, "player-shortest-hidden"), "");

  auto closed = LoopingSession(false);
  WalkFromStart(*closed);
  session->SetPlayerShowShortest(true);
  session->SetPlayerOpen(false);
  ASSERT_EQ(CompareRasters(session->Image(), closed->Image(), "player-shortest-closed"), "");
}

TEST(RoutePlayerTest, ARedrawOfTheMapEmptiesIt) {
  auto session = LoopingSession(true);
  WalkFromStart(*session);
  ASSERT_TRUE(session->Player().Loaded());
  session->Press(MouseButton::Right, 100, 100);
  EXPECT_FALSE(session->Player().Loaded());
  EXPECT_TRUE(session->PlayerOpen());
  session->SetAnalyzeMode(true);
  session->Press(MouseButton::Left, 100, 100);
  EXPECT_FALSE(session->Player().Loaded());
}

}  // namespace
}  // namespace contournav
