#include "canvas/route_drawing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "canvas/raster_canvas.h"
#include "canvas/recording_canvas.h"
#include "maps/random_maps.h"
#include "nav/fixtures/cycling_map.h"
#include "nav/route_recorder.h"
#include "nav/step.h"
#include "precalc/precalc.h"
#include "support/ascii_map.h"
#include "support/raster_compare.h"

namespace contournav {
namespace {

using testing::CompareRasters;
using testing::RecordingCanvas;

constexpr TColor kPaper = 0xFFFFFF;
constexpr TColor kDarkRed = 0x0000C0;

// A start that gets a zero step at once: 0 steps and one black dot at origin + start.
struct ZeroCase {
  std::string Name;
  int TargetX, TargetY;
  int OriginX, OriginY, StartX, StartY;
};

class DrawRouteZeroTest : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(DrawRouteZeroTest, DrawsOneBlackDotAndReturnsZero) {
  const ZeroCase& c = GetParam();
  auto map = testing::PrecalculatedOpenInterior();
  map->TargetX = c.TargetX;
  map->TargetY = c.TargetY;
  RasterCanvas canvas(60, 60, kPaper);
  EXPECT_EQ(
      DrawRoute(*map, c.StartX, c.StartY, canvas, RouteStyle{c.OriginX, c.OriginY, true}).Steps, 0);
  RasterCanvas expected(60, 60, kPaper);
  testing::Dot(expected, c.OriginX + c.StartX, c.OriginY + c.StartY, clBlack);
  EXPECT_EQ(CompareRasters(canvas, expected, c.Name), "");
  EXPECT_EQ(canvas.PenColor(), clYellow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawRouteZeroTest,
    ::testing::Values(ZeroCase{"NoTargetStartAtMapOrigin", -1, 50, 16, 16, 0, 0},
                      ZeroCase{"NoTarget", -1, -1, 16, 16, 20, 30},
                      ZeroCase{"NoTargetZeroOrigin", -1, -1, 0, 0, 0, 0},
                      ZeroCase{"StartSevenPixelsFromTarget", 40, 40, 16, 16, 33, 33},
                      ZeroCase{"StartInWallCell", 200, 200, 16, 16, 3, 30}),
    [](const auto& testCase) { return testCase.param.Name; });

// From (80, 80) the only recorded cell sends the walk diagonally toward the north-west corner
// point (31, 31); at (79, 79) the probe sees nothing and the walk stops after one step.
TEST(DrawRouteTest, CandidateDecisionDrawsSliceLineOnlyWhenAsked) {
  for (const bool showSlices : {true, false}) {
    SCOPED_TRACE(showSlices);
    auto map = std::make_unique<GridMap>(testing::OpenInterior());
    TCellSlices& here = map->CellSlices[10][10];
    here.WallW = 5;
    here.WallWAngleN = here.WallWAngleS = 1000;
    here.CornerNW = {3, 3};
    here.CornerNWAngle = 3000;
    map->CellSlices[40][40].WallW = 39;
    map->CellSlices[40][40].WallWAngleN = map->CellSlices[40][40].WallWAngleS = 3000;
    map->TargetX = 324;
    map->TargetY = 324;

    RasterCanvas canvas(120, 120, kPaper);
    EXPECT_EQ(DrawRoute(*map, 80, 80, canvas, RouteStyle{16, 16, showSlices}).Steps, 1);
    RasterCanvas expected(120, 120, kPaper);
    if (showSlices) {
      for (int i = 0; i < 49; ++i) expected.SetPixel(96 - i, 96 - i, clYellow);  // to (47, 47)
    }
    testing::Dot(expected, 96, 96, kDarkRed);
    testing::Dot(expected, 95, 95, clBlack);
    EXPECT_EQ(CompareRasters(canvas, expected, showSlices ? "slice_line" : "no_slice_line"), "");
  }
}

TEST(DrawRouteTest, ArrivalEndsWithBlackDotAndCountsTheSteps) {
  auto map = testing::PrecalculatedOpenInterior();
  map->TargetX = 300;
  map->TargetY = 300;
  RecordingCanvas canvas;
  const int steps = DrawRoute(*map, 60, 420, canvas, RouteStyle{16, 16, false}).Steps;
  const auto dots = canvas.DotCentres();
  ASSERT_GT(steps, 0);
  ASSERT_EQ(dots.size(), static_cast<std::size_t>(steps) + 1);
  EXPECT_EQ(canvas.Pixels.size(), 9 * dots.size());
  EXPECT_EQ(dots.front().X, 76);
  EXPECT_EQ(dots.front().Y, 436);
  for (std::size_t i = 1; i < dots.size(); ++i) {
    EXPECT_EQ(std::max(std::abs(dots[i].X - dots[i - 1].X), std::abs(dots[i].Y - dots[i - 1].Y)),
              1);
  }
  EXPECT_EQ(dots.back().Color, clBlack);
  EXPECT_LT(std::abs(dots.back().X - 16 - 300), 8);
  EXPECT_LT(std::abs(dots.back().Y - 16 - 300), 8);
  EXPECT_TRUE(canvas.Lines.empty());
}

// The walk on the cycling map is cut at 65535 steps: NavigateStep is asked 65535 times, each
// answer gets its dot, and the position reached by the last step gets none. Every skCandidate
// decision, and only those, draws a yellow line from its dot.
TEST(DrawRouteTest, CycleIsCutAtTheStepLimit) {
  auto map = testing::CyclingMap();
  RecordingCanvas canvas;
  EXPECT_EQ(DrawRoute(*map, testing::kCyclingStartX, testing::kCyclingStartY, canvas,
                      RouteStyle{16, 16, true}, /*skipLaps=*/false)
                .Steps,
            65535);
  const auto dots = canvas.DotCentres();
  ASSERT_EQ(dots.size(), 65535u);

  int x = testing::kCyclingStartX;
  int y = testing::kCyclingStartY;
  for (int i = 0; i < 65534; ++i) {
    const StepDecision d = NavigateStep(*map, x, y);
    x += d.StepX;
    y += d.StepY;
  }
  EXPECT_EQ(dots.back().X, 16 + x);
  EXPECT_EQ(dots.back().Y, 16 + y);
  const StepDecision last = NavigateStep(*map, x, y);
  EXPECT_TRUE(last.StepX != 0 || last.StepY != 0);
  EXPECT_FALSE(dots.back().X == 16 + x + last.StepX && dots.back().Y == 16 + y + last.StepY);

  std::size_t lineIndex = 0;
  int candidates = 0;
  int others = 0;
  for (const auto& dot : dots) {
    if (dot.Color != kDarkRed) {
      ++others;
      continue;
    }
    ++candidates;
    ASSERT_LT(lineIndex, canvas.Lines.size());
    const auto& line = canvas.Lines[lineIndex++];
    EXPECT_EQ(line.FromX, dot.X);
    EXPECT_EQ(line.FromY, dot.Y);
    EXPECT_EQ(line.Color, clYellow);
  }
  EXPECT_EQ(lineIndex, canvas.Lines.size());
  EXPECT_GT(candidates, 30000);
  EXPECT_GT(others, 30000);
}

// Skipping the loop's whole laps ends with the result and the picture of the full walk, slice
// lines and the overlap of lines and dots included.
TEST(DrawRouteTest, SkippedLapsLeaveThePictureOfTheFullWalk) {
  auto map = testing::CyclingMap();
  RasterCanvas full(580, 580, 0xFFFFFF);
  RasterCanvas skipped(580, 580, 0xFFFFFF);
  const RouteResult expected = DrawRoute(*map, testing::kCyclingStartX, testing::kCyclingStartY,
                                         full, RouteStyle{16, 16, true}, /*skipLaps=*/false);
  EXPECT_EQ(expected, (RouteResult{RouteOutcome::GaveUp, kRouteStepLimit}));
  EXPECT_EQ(DrawRoute(*map, testing::kCyclingStartX, testing::kCyclingStartY, skipped,
                      RouteStyle{16, 16, true}),
            expected);
  EXPECT_EQ(testing::CompareRasters(skipped, full, "skipped_laps"), "");
  RecordingCanvas calls;
  DrawRoute(*map, testing::kCyclingStartX, testing::kCyclingStartY, calls,
            RouteStyle{16, 16, true});
  EXPECT_LT(calls.DotCentres().size(), 4000u);
}

// The decisions a walk hands out, drawn one by one through the plain canvas interface, make the
// picture that drawing the full walk as it goes makes: with the reported lap repeated, and without
// (the skipped laps only draw the same pixels again). Random maps, slice lines on and off.
TEST(DrawRouteTest, ReplayedDecisionsMakeTheWalksPicture) {
  std::mt19937 rng(20261217);
  std::uniform_int_distribution<int32_t> pixel(0, kMapPx - 1);
  auto map = std::make_unique<GridMap>();
  for (int m = 0; m < 12; ++m) {
    *map = maps::RandomSimplyConnectedMap(rng, 60 + 20 * (m % 8), 6 + m % 6);
    ASSERT_EQ(Precalculate(*map), Connectivity::Passes);
    map->TargetX = pixel(rng);
    map->TargetY = pixel(rng);
    const int32_t sx = pixel(rng);
    const int32_t sy = pixel(rng);
    for (const bool slices : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "map " << m << ", slices " << slices);
      const RouteStyle style{16, 16, slices};
      RasterCanvas expected(580, 580, kPaper);
      const RouteResult result = DrawRoute(*map, sx, sy, expected, style, /*skipLaps=*/false);
      testing::RouteRecorder walk;
      ASSERT_EQ(WalkRoute(*map, sx, sy, walk), result);
      for (const bool expand : {false, true}) {
        RasterCanvas replayed(580, 580, kPaper);
        Canvas& surface = replayed;
        surface.SetPenColor(clYellow);
        for (const RouteDecision& d : expand ? walk.FullWalk() : walk.Decisions) {
          DrawDecision(surface, style, d);
        }
        EXPECT_EQ(CompareRasters(replayed, expected, expand ? "replay_full" : "replay"), "");
      }
    }
  }
}

}  // namespace
}  // namespace contournav
