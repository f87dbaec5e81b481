#include "canvas/trace_drawing.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "canvas/decision_overlay.h"
#include "canvas/map_render.h"
#include "canvas/raster_canvas.h"
#include "canvas/route_drawing.h"
#include "maps/random_maps.h"
#include "nav/fixtures/cycling_map.h"
#include "nav/route_recorder.h"
#include "nav/step_explanation.h"
#include "precalc/precalc.h"
#include "session/client_area.h"
#include "support/raster_compare.h"

namespace contournav {
namespace {

using testing::CompareRasters;

constexpr int kWidth = 800;
constexpr int kHeight = 590;
constexpr TColor kPaper = 0xF0F0F0;

// The window's picture of the map: the background, then the map.
RasterCanvas MapPicture(const GridMap& map) {
  RasterCanvas canvas(kWidth, kHeight, kPaper);
  DrawMap(map, canvas, MapOrigin, MapOrigin);
  return canvas;
}

// Replaying the trace of a walk draws the picture the walk draws, with slice lines on and off.
void ExpectReplayIsTheWalk(const GridMap& map, int sx, int sy, const std::string& name) {
  const RouteTrace trace = RecordRoute(map, sx, sy);
  for (const bool slices : {false, true}) {
    SCOPED_TRACE(::testing::Message() << "slice lines " << slices);
    const RouteStyle style{MapOrigin, MapOrigin, slices};
    RasterCanvas walked = MapPicture(map);
    DrawRoute(map, sx, sy, walked, style);
    RasterCanvas replayed = MapPicture(map);
    DrawTrace(trace, replayed, style);
    ASSERT_EQ(CompareRasters(replayed, walked, name), "");
    EXPECT_EQ(replayed.PenColor(), walked.PenColor());
  }
}

TEST(TraceDrawingTest, ReplayDrawsTheWalksPictureOnRandomMaps) {
  std::mt19937 rng(20261218);
  auto map = std::make_unique<GridMap>();
  std::uniform_int_distribution<int> pixel(0, kMapPx - 1);
  for (int m = 0; m < 6; ++m) {
    *map = maps::RandomSimplyConnectedMap(rng, 60 + 20 * (m % 8), 6 + m % 6);
    ASSERT_EQ(Precalculate(*map), Connectivity::Passes);
    for (int w = 0; w < 2; ++w) {
      map->TargetX = pixel(rng);
      map->TargetY = pixel(rng);
      SCOPED_TRACE(::testing::Message() << "map " << m << ", walk " << w);
      ASSERT_NO_FATAL_FAILURE(ExpectReplayIsTheWalk(*map, pixel(rng), pixel(rng), "replay-random"));
    }
  }
}

TEST(TraceDrawingTest, ReplayDrawsTheLoopingWalksPicture) {
  const auto map = testing::CyclingMap();
  ExpectReplayIsTheWalk(*map, testing::kCyclingStartX, testing::kCyclingStartY, "replay-loop");
}

// Up to any step, in one go or in pieces, the replay gives the picture of the first steps of the
// full walk drawn one by one: before, inside and after the skipped laps.
TEST(TraceDrawingTest, ReplayUpToAStepMatchesTheFullWalkDrawnThatFar) {
  const auto map = testing::CyclingMap();
  const RouteTrace trace = RecordRoute(*map, testing::kCyclingStartX, testing::kCyclingStartY);
  testing::RouteRecorder full;
  WalkRoute(*map, testing::kCyclingStartX, testing::kCyclingStartY, full, /*skipLaps=*/false);
  const RouteStyle style{MapOrigin, MapOrigin, true};
  const int32_t skipAt = trace.SkipAt();
  const int32_t lap = trace.LapLength();
  ASSERT_GT(lap, 0);
  for (const int32_t n : {1, skipAt - 1, skipAt, skipAt + 1, skipAt + lap, skipAt + 5 * lap + 3,
                          kRouteStepLimit - 1, kRouteStepLimit}) {
    SCOPED_TRACE(::testing::Message() << "up to step " << n);
    RasterCanvas expected = MapPicture(*map);
    expected.SetPenColor(clYellow);
    for (int32_t i = 0; i < n; ++i) {
      DrawDecision(expected, style, full.Decisions[static_cast<std::size_t>(i)]);
    }
    RasterCanvas inOneGo = MapPicture(*map);
    DrawTraceSteps(trace, inOneGo, style, 0, n);
    ASSERT_EQ(CompareRasters(inOneGo, expected, "replay-prefix"), "");
    RasterCanvas inPieces = MapPicture(*map);
    DrawTraceSteps(trace, inPieces, style, 0, n / 3);
    DrawTraceSteps(trace, inPieces, style, n / 3, n / 2);
    DrawTraceSteps(trace, inPieces, style, n / 2, n);
    ASSERT_EQ(CompareRasters(inPieces, expected, "replay-pieces"), "");
  }
}

// The overlay of one decision: it changes pixels only inside the rectangle it returns, marks the
// position with its ring, and draws the line to a winning point beyond the ring in its own colour.
// Returns whether it checked such a line.
bool ExpectOverlayOf(const GridMap& map, const RasterCanvas& before, const TProbeResult& target,
                     TracePoint p) {
  const StepExplanation e = ExplainStep(map, target, p.X, p.Y);
  RasterCanvas after = before;
  const PixelRect touched = DrawDecisionOverlay(after, MapOrigin, MapOrigin, e);
  int changedOutside = 0;
  int winnerPixels = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (after.Pixel(x, y) != before.Pixel(x, y) && !touched.Contains(x, y)) ++changedOutside;
      if (after.Pixel(x, y) == kWinnerLineColor) ++winnerPixels;
    }
  }
  EXPECT_EQ(changedOutside, 0);
  const int cx = MapOrigin + p.X;
  const int cy = MapOrigin + p.Y;
  EXPECT_EQ(after.Pixel(cx - kMarkerRadius, cy - kMarkerRadius), kMarkerColor);
  EXPECT_EQ(after.Pixel(cx + kMarkerRadius, cy + kMarkerRadius), kMarkerColor);
  const bool farAim = e.Decision.Kind == skCandidate && e.Seen[e.Best].Distance > 8;
  if (farAim) {
    EXPECT_GT(winnerPixels, 0);
  }
  return farAim;
}

// A random pixel in a free cell.
TracePoint FreePixel(std::mt19937& rng, const GridMap& map) {
  std::uniform_int_distribution<int> pixel(0, kMapPx - 1);
  TracePoint p;
  do {
    p = {pixel(rng), pixel(rng)};
  } while (!IsFree(map, p.X / CellPx, p.Y / CellPx));
  return p;
}

TEST(DecisionOverlayTest, StaysInsideItsRectangleAndMarksThePosition) {
  std::mt19937 rng(20261219);
  auto map = std::make_unique<GridMap>();
  int farAims = 0;
  for (int m = 0; m < 4; ++m) {
    *map = maps::RandomSimplyConnectedMap(rng, 80, 8);
    ASSERT_EQ(Precalculate(*map), Connectivity::Passes);
    const TracePoint t = FreePixel(rng, *map);
    map->TargetX = t.X;
    map->TargetY = t.Y;
    const TracePoint s = FreePixel(rng, *map);
    const RouteTrace trace = RecordRoute(*map, s.X, s.Y);
    const TProbeResult target = ProbePlace(*map, map->TargetX, map->TargetY);
    const RasterCanvas picture = MapPicture(*map);
    for (int32_t n = 0; n < trace.DecisionCount(); n += 1 + trace.DecisionCount() / 10) {
      SCOPED_TRACE(::testing::Message() << "map " << m << ", step " << n);
      farAims += ExpectOverlayOf(*map, picture, target, trace.PositionAt(n)) ? 1 : 0;
    }
  }
  EXPECT_GT(farAims, 0);
}

}  // namespace
}  // namespace contournav
