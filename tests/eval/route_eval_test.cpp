/*
 * Checks the walk that follows a map's precalculated data against independent measures: a second
 * run that takes every step, the drawn route, and shortest distances found by other searches. Maps
 * come from Prepared, which takes a source and a target, and the walk and the searches then read
 * that prepared map. Starts are listed or sampled from its free pixels, evaluated into one result
 * each, and condensed into a summary. The random maps and samples use fixed seeds, so a failure
 * repeats on the next run.
 */
#include "eval/route_eval.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "canvas/raster_canvas.h"
#include "canvas/route_drawing.h"
#include "eval/astar_to_box.h"
#include "eval/pixel_graph.h"
#include "eval_fixtures.h"
#include "maps/map_kinds.h"
#include "maps/random_maps.h"
#include "nav/route.h"
#include "nav/shortest_route.h"
#include "session/client_area.h"

namespace contournav::eval {
namespace {

using testing::GiveUpTriangle;
using testing::kGiveUpStartX;
using testing::kGiveUpStartY;
using testing::kGiveUpTargetX;
using testing::kGiveUpTargetY;
using testing::Prepared;
using testing::SmallRoom;

// Step count of the drawn route, as a second opinion on WalkRoute. The canvas is static so that it
// is built once for many calls; earlier drawings stay on it, which does no harm because only the
// count is returned. It has a margin of MapOrigin on each side of the map.
int32_t DrawnWalk(const GridMap& map, int32_t px, int32_t py) {
  static RasterCanvas canvas(kMapPx + 2 * MapOrigin, kMapPx + 2 * MapOrigin);
  return DrawRoute(map, px, py, canvas, RouteStyle{MapOrigin, MapOrigin, false}).Steps;
}

TEST(WalkTest, OpenRoomEveryStartArrives) {
  auto map = Prepared(SmallRoom(), 28, 28);
  ASSERT_NE(map, nullptr);
  const std::vector<RouteStart> starts = CellCentreStarts(*map);
  // The room is 6 x 5 free cells, hence 30 centres.
  ASSERT_EQ(starts.size(), 30u);
  const std::vector<StartResult> results = EvaluateRoutes(*map, starts, 2);
  const Summary s = Summarise(results);
  EXPECT_EQ(s.Arrived, 30u);
  EXPECT_EQ(s.GaveUp + s.Stopped, 0u);
  // Measured counts the arrivals that also have a shortest route, so 30 means that the comparison
  // with Shortest below is meaningful for every start.
  EXPECT_EQ(s.Measured, 30u);
  for (const StartResult& r : results) {
    SCOPED_TRACE(std::to_string(r.Start.X) + "," + std::to_string(r.Start.Y));
    EXPECT_EQ(r.Steps, DrawnWalk(*map, r.Start.X, r.Start.Y));
    // The shortest route is a lower bound; a walk that beat it would mean that the two disagree
    // about legal steps or about the arrival box.
    EXPECT_GE(r.Steps, r.Shortest);
  }
}

TEST(WalkTest, GiveUpFixtureCyclesUntilTheLimit) {
  auto map = Prepared(GiveUpTriangle(), kGiveUpTargetX, kGiveUpTargetY);
  ASSERT_NE(map, nullptr);
  // With skipLaps off the walk really takes each step up to the limit. The default may jump over
  // repeated laps, but must report the same outcome and the full step count.
  const RouteResult plain = WalkRoute(*map, kGiveUpStartX, kGiveUpStartY, /*skipLaps=*/false);
  EXPECT_EQ(plain.Outcome, RouteOutcome::GaveUp);
  EXPECT_EQ(plain.Steps, kRouteStepLimit);
  const RouteResult fast = WalkRoute(*map, kGiveUpStartX, kGiveUpStartY);
  EXPECT_EQ(fast.Outcome, RouteOutcome::GaveUp);
  EXPECT_EQ(fast.Steps, kRouteStepLimit);
  EXPECT_EQ(DrawnWalk(*map, kGiveUpStartX, kGiveUpStartY), kRouteStepLimit);
  // Its shortest route exists: the walk fails, not the map.
  EXPECT_GT(ShortestStepsToArrival(*map, kGiveUpTargetX,
                                   kGiveUpTargetY)[PixelVertex(kGiveUpStartX, kGiveUpStartY)],
            0);
}

TEST(WalkTest, StartInsideTheArrivalBoxArrivesWithNoStep) {
  auto map = Prepared(SmallRoom(), 28, 28);
  ASSERT_NE(map, nullptr);
  // The start is 7 pixels right of the target and 7 above it, which still counts as arrived before
  // any step is taken.
  const RouteResult w = WalkRoute(*map, 35, 21);
  EXPECT_EQ(w.Outcome, RouteOutcome::Arrived);
  EXPECT_EQ(w.Steps, 0);
}

TEST(WalkTest, TargetInAWallStopsEveryWalk) {
  auto map = Prepared(SmallRoom(), 4, 4);  // cell (0, 0) of the ring
  ASSERT_NE(map, nullptr);
  // The start is a free pixel in the room's last cell, so the stop is due to the target alone.
  const RouteResult w = WalkRoute(*map, 44, 36);
  EXPECT_EQ(w.Outcome, RouteOutcome::Stopped);
  EXPECT_EQ(w.Steps, 0);
}

// Skipping a loop's laps must give exactly what walking every step gives, on maps where walks
// arrive, stop and give up: the same result and, drawn with slice lines, the same picture.
TEST(WalkTest, SkippedLapsGiveTheResultAndPictureOfTheFullWalk) {
  struct Case {
    const char* Name;
    GridMap Source;
    int Tx, Ty;
  };
  std::mt19937 rng(11);
  const std::vector<Case> cases = {
      {"triangle", GiveUpTriangle(), kGiveUpTargetX, kGiveUpTargetY},
      {"pillars", contournav::maps::PillarField(8, 6), 268, 268},
      {"random", contournav::maps::RandomSimplyConnectedMap(rng, 200), 0, 0},
      {"maze", contournav::maps::Maze(3), 268, 268},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto map = Prepared(c.Source, c.Tx, c.Ty);
    ASSERT_NE(map, nullptr);
    // A target of 0,0 in the table means "choose one here": the free cells of a random map are
    // known only once it is built. The target is set on the finished map, without preparing it
    // again.
    if (c.Tx == 0) {
      const RouteStart t = CellCentreStarts(*map)[0];
      map->TargetX = t.X;
      map->TargetY = t.Y;
    }
    int gaveUp = 0;
    for (const RouteStart& s : SampleStarts(*map, 40, 5)) {
      SCOPED_TRACE(std::to_string(s.X) + "," + std::to_string(s.Y));
      const RouteResult plain = WalkRoute(*map, s.X, s.Y, /*skipLaps=*/false);
      const RouteResult fast = WalkRoute(*map, s.X, s.Y);
      EXPECT_EQ(fast, plain);
      gaveUp += plain.Outcome == RouteOutcome::GaveUp;
      // Walks that give up run to the step limit, and drawing them in full is costly, so only the
      // first three per map are drawn. Results are compared for all starts, and all other walks
      // are drawn as well.
      if (plain.Outcome != RouteOutcome::GaveUp || gaveUp <= 3) {
        RasterCanvas full(kMapPx + 2 * MapOrigin, kMapPx + 2 * MapOrigin);
        RasterCanvas skipped(kMapPx + 2 * MapOrigin, kMapPx + 2 * MapOrigin);
        // The last argument turns lap skipping off; the second drawing leaves it at its default.
        // Both get fresh canvases, since leftovers from another route would spoil the comparison.
        EXPECT_EQ(DrawRoute(*map, s.X, s.Y, full, RouteStyle{MapOrigin, MapOrigin, true}, false),
                  plain);
        EXPECT_EQ(DrawRoute(*map, s.X, s.Y, skipped, RouteStyle{MapOrigin, MapOrigin, true}),
                  plain);
        // Compared inside EXPECT_TRUE so that a mismatch does not print two whole pixel buffers.
        EXPECT_TRUE(full.Pixels() == skipped.Pixels());
      }
    }
  }
}

TEST(ShortestTest, ArrivalBoxWithoutFreePixelsReachesNothing) {
  // The target lies far outside the small room, in solid wall, so the search has no pixel to begin
  // from.
  auto map = Prepared(SmallRoom(), 300, 300);
  ASSERT_NE(map, nullptr);
  const std::vector<int32_t> d = ShortestStepsToArrival(*map, 300, 300);
  for (int32_t v : d) ASSERT_EQ(v, kNoRoute);
}

// A plain queue over the pixel grid, to cross-check the search over the framed field.
std::vector<int32_t> ReferenceDistances(const GridMap& map, int tx, int ty) {
  std::vector<int32_t> d(kPixelCount, kNoRoute);
  std::deque<std::pair<int, int>> queue;
  for (int y = 0; y < kMapPx; ++y) {
    for (int x = 0; x < kMapPx; ++x) {
      // All enterable pixels of the arrival box start at distance 0, so a single search gives the
      // distance to the nearest of them.
      if (StepMayEnter(map, x, y) && InArrivalBox(x, y, tx, ty)) {
        d[PixelVertex(x, y)] = 0;
        queue.emplace_back(x, y);
      }
    }
  }
  while (!queue.empty()) {
    const auto [x, y] = queue.front();
    queue.pop_front();
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const int nx = x + dx;
        const int ny = y + dy;
        // StepMayEnter is asked first, so a neighbour it refuses never reaches the array index.
        // The centre pixel (dx = dy = 0) needs no special case, as it already has a distance. The
        // queue hands out pixels in order of distance, so the first value written is the smallest,
        // and a diagonal counts as one step.
        if (!StepMayEnter(map, nx, ny) || d[PixelVertex(nx, ny)] != kNoRoute) continue;
        d[PixelVertex(nx, ny)] = d[PixelVertex(x, y)] + 1;
        queue.emplace_back(nx, ny);
      }
    }
  }
  return d;
}

TEST(ShortestTest, GraphSearchMatchesAPlainQueueOnRandomMaps) {
  std::mt19937 rng(21);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto map = Prepared(contournav::maps::RandomSimplyConnectedMap(rng, 150), 0, 0);
    ASSERT_NE(map, nullptr);
    const std::vector<RouteStart> cells = CellCentreStarts(*map);
    // The middle of the list is a free cell centre that exists for any map size.
    const RouteStart t = cells[cells.size() / 2];
    EXPECT_EQ(ShortestStepsToArrival(*map, t.X, t.Y), ReferenceDistances(*map, t.X, t.Y));
  }
}

// The navigation's breadth-first search against the benchmark's reference, Boost's A*, from free
// pixels of random maps to free targets and to one target anywhere (in a wall, most likely, where
// nothing arrives).
TEST(ShortestTest, BreadthFirstSearchAgreesWithAStarOnRandomMaps) {
  std::mt19937 rng(24);
  std::uniform_int_distribution<int> pixel(0, kMapPx - 1);
  int routes = 0;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto map = Prepared(contournav::maps::RandomSimplyConnectedMap(rng, 100 + 60 * i), 0, 0);
    ASSERT_NE(map, nullptr);
    // The first three maps get a free target, the last one any pixel at all. Braced initialisation
    // evaluates from left to right, so X always takes the first random number and the run stays
    // repeatable.
    const RouteStart target = i < 3 ? SampleStarts(*map, 1, 100 + static_cast<uint64_t>(i))[0]
                                    : RouteStart{pixel(rng), pixel(rng)};
    map->TargetX = target.X;
    map->TargetY = target.Y;
    // The target must be set before this line: Search is given only a start, so the target comes
    // from the map.
    AStarToBox astar(*map);
    const std::vector<int32_t> field = ShortestStepsToArrival(*map, map->TargetX, map->TargetY);
    for (const RouteStart& s : SampleStarts(*map, 15, static_cast<uint64_t>(i))) {
      SCOPED_TRACE(std::to_string(s.X) + "," + std::to_string(s.Y));
      const int32_t expected = astar.Search(s.X, s.Y);
      EXPECT_EQ(field[PixelIndex(s.X, s.Y)], expected);
      EXPECT_EQ(FindShortestRoute(*map, s.X, s.Y).Steps, expected);
      routes += expected != kNoRoute ? 1 : 0;
    }
  }
  // Guards against searches that agree only because nothing arrives. The three maps with free
  // targets must give a route for each of their 15 starts, 45 in all; the fourth may add more.
  EXPECT_GE(routes, 3 * 15);
}

TEST(StartsTest, CellCentresAndFreePixels) {
  auto map = Prepared(SmallRoom(), 28, 28);
  ASSERT_NE(map, nullptr);
  const std::vector<RouteStart> centres = CellCentreStarts(*map);
  EXPECT_EQ(centres.front(), (RouteStart{12, 12}));
  EXPECT_EQ(centres[1], (RouteStart{12, 20}));  // x-major: the next cell down
  EXPECT_EQ(centres.back(), (RouteStart{52, 44}));
  const std::vector<RouteStart> pixels = FreePixelStarts(*map);
  // Each free cell covers 8 x 8 = 64 pixels, so the 30 cells give 1920 starts.
  EXPECT_EQ(pixels.size(), 30u * 64u);
  for (const RouteStart& p : pixels) ASSERT_TRUE(StepMayEnter(*map, p.X, p.Y));
}

TEST(StartsTest, SampleIsSeededDistinctAndFree) {
  auto map = Prepared(SmallRoom(), 28, 28);
  ASSERT_NE(map, nullptr);
  const std::vector<RouteStart> a = SampleStarts(*map, 100, 7);
  ASSERT_EQ(a.size(), 100u);
  EXPECT_EQ(SampleStarts(*map, 100, 7), a);
  EXPECT_NE(SampleStarts(*map, 100, 8), a);
  std::set<std::pair<int, int>> seen;
  for (const RouteStart& s : a) {
    EXPECT_TRUE(StepMayEnter(*map, s.X, s.Y));
    seen.emplace(s.X, s.Y);
  }
  EXPECT_EQ(seen.size(), a.size());
  // Asking for as many starts as there are free pixels must still return them all, the limit for a
  // sample without duplicates.
  EXPECT_EQ(SampleStarts(*map, 30 * 64, 1).size(), 30u * 64u);
}

TEST(EvaluateTest, ResultsDoNotDependOnThreads) {
  auto map = Prepared(GiveUpTriangle(), kGiveUpTargetX, kGiveUpTargetY);
  ASSERT_NE(map, nullptr);
  const std::vector<RouteStart> starts = FreePixelStarts(*map);
  std::size_t lastDone = 0;
  std::size_t lastTotal = 0;
  const std::vector<StartResult> one =
      EvaluateRoutes(*map, starts, 1, [&](std::size_t done, std::size_t total) {
        lastDone = done;
        lastTotal = total;
      });
  EXPECT_EQ(lastDone, starts.size());
  EXPECT_EQ(lastTotal, starts.size());
  const std::vector<StartResult> three = EvaluateRoutes(*map, starts, 3);
  ASSERT_EQ(one.size(), three.size());
  std::size_t gaveUp = 0;
  for (std::size_t i = 0; i < one.size(); ++i) {
    SCOPED_TRACE(i);
    // Results stand in the order of the starts, whichever thread finished first.
    EXPECT_EQ(one[i].Start, starts[i]);
    EXPECT_EQ(three[i].Start, starts[i]);
    EXPECT_EQ(one[i].Outcome, three[i].Outcome);
    EXPECT_EQ(one[i].Steps, three[i].Steps);
    EXPECT_EQ(one[i].Shortest, three[i].Shortest);
    gaveUp += one[i].Outcome == RouteOutcome::GaveUp;
  }
  // Makes sure that the comparison included walks that give up, not only quick arrivals.
  EXPECT_GT(gaveUp, 0u);
}

TEST(SummaryTest, CountsAndNearestRankRatios) {
  using O = RouteOutcome;
  // The last three rows must stay out of the ratios: one has no shortest route to divide by, and
  // two never arrive.
  const std::vector<StartResult> results = {
      {{0, 0}, O::Arrived, 30, 10},       // 3
      {{0, 0}, O::Arrived, 10, 10},       // 1
      {{0, 0}, O::Arrived, 0, 0},         // 1: start inside the box
      {{0, 0}, O::Arrived, 15, 10},       // 1.5
      {{0, 0}, O::Arrived, 5, kNoRoute},  // no shortest route: counted, not measured
      {{0, 0}, O::GaveUp, kRouteStepLimit, 40},
      {{0, 0}, O::Stopped, 3, 12},
  };
  const Summary s = Summarise(results);
  EXPECT_EQ(s.Starts, 7u);
  EXPECT_EQ(s.Arrived, 5u);
  EXPECT_EQ(s.GaveUp, 1u);
  EXPECT_EQ(s.Stopped, 1u);
  EXPECT_EQ(s.Measured, 4u);
  // Sorted ratios 1, 1, 1.5, 3: median rank ceil(2) = 2, 95th rank ceil(3.8) = 4.
  EXPECT_DOUBLE_EQ(s.Median, 1.0);
  // Nearest rank picks a ratio that really occurs and does not interpolate: the median is 1, not
  // 1.25, the mean of the middle two.
  EXPECT_DOUBLE_EQ(s.P95, 3.0);
  EXPECT_DOUBLE_EQ(s.Max, 3.0);
}

// With nothing measured there is no ratio to rank, and the summary must report plain zeros.
TEST(SummaryTest, NoArrivalsLeavesRatiosAtZero) {
  const std::vector<StartResult> results = {{{0, 0}, RouteOutcome::Stopped, 0, 5}};
  const Summary s = Summarise(results);
  EXPECT_EQ(s.Measured, 0u);
  EXPECT_EQ(s.Median, 0.0);
  EXPECT_EQ(s.Max, 0.0);
}

}  // namespace
}  // namespace contournav::eval
