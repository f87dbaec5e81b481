#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "maps/example_maps.h"
#include "maps/random_maps.h"
#include "nav/bug_walk.h"
#include "nav/shortest_route.h"
#include "precalc/precalc.h"
#include "support/ascii_map.h"

namespace contournav {
namespace {

constexpr Walker kRivals[] = {Walker::Bug0, Walker::Bug1, Walker::Bug2};

const char* NameOf(Walker w) {
  switch (w) {
    case Walker::Bug0:
      return "Bug0";
    case Walker::Bug1:
      return "Bug1";
    case Walker::Bug2:
      return "Bug2";
    case Walker::Contour:
      break;
  }
  return "walk";
}

// The pixels of free cells, in x-major order.
std::vector<RouteStart> FreePixels(const GridMap& map) {
  std::vector<RouteStart> free;
  for (int x = 0; x < kMapPx; ++x) {
    for (int y = 0; y < kMapPx; ++y) {
      if (StepMayEnter(map, x, y)) free.push_back({x, y});
    }
  }
  return free;
}

// The maps the properties run over: random simply connected maps and every example map, each
// with its records computed.
std::vector<std::unique_ptr<GridMap>> PropertyMaps() {
  std::vector<std::unique_ptr<GridMap>> all;
  std::mt19937 rng(20261219);
  for (int m = 0; m < 24; ++m) {
    auto map = std::make_unique<GridMap>(
        maps::RandomSimplyConnectedMap(rng, 40 + 15 * (m % 6), 3 + m % 5));
    EXPECT_EQ(Precalculate(*map), Connectivity::Passes);
    all.push_back(std::move(map));
  }
  for (std::string_view kind : maps::kExampleKinds) {
    auto map = std::make_unique<GridMap>();
    EXPECT_TRUE(maps::MakeExampleMap(kind, 1, *map)) << kind;
    all.push_back(std::move(map));
  }
  return all;
}

// Checks what every rival walk must be: one decision per position, each step a unit step into a
// pixel the walk may enter, the last decision the one its outcome names, and as many steps as
// the shortest route at least.
void CheckWalk(const GridMap& map, const BugWalk& walk, RouteStart start, int32_t shortest) {
  const BugResult& r = walk.Result;
  ASSERT_EQ(walk.Decisions.size(), static_cast<std::size_t>(r.Steps) + 1);
  int32_t x = start.X;
  int32_t y = start.Y;
  int32_t diagonals = 0;
  for (std::size_t n = 0; n + 1 < walk.Decisions.size(); ++n) {
    const BugDecision& d = walk.Decisions[n];
    ASSERT_EQ(d.X, x);
    ASSERT_EQ(d.Y, y);
    ASSERT_TRUE(std::abs(d.StepX) <= 1 && std::abs(d.StepY) <= 1 && (d.StepX | d.StepY) != 0)
        << "step " << n;
    x += d.StepX;
    y += d.StepY;
    diagonals += d.StepX != 0 && d.StepY != 0;
    ASSERT_TRUE(StepMayEnter(map, x, y)) << "step " << n << " enters " << x << ", " << y;
  }
  const BugDecision& last = walk.Decisions.back();
  EXPECT_EQ(last.X, x);
  EXPECT_EQ(last.Y, y);
  EXPECT_EQ(last.StepX | last.StepY, 0);
  const BugStepKind expected = r.Outcome == RouteOutcome::Arrived  ? BugStepKind::Arrived
                               : r.Outcome == RouteOutcome::GaveUp ? BugStepKind::GaveUp
                                                                   : BugStepKind::Unreachable;
  EXPECT_EQ(last.Kind, expected);
  EXPECT_NEAR(r.EuclideanLength, (r.Steps - diagonals) + diagonals * std::sqrt(2.0), 1e-6);
  if (r.Outcome == RouteOutcome::Arrived) {
    ASSERT_NE(shortest, kNoRoute);
    EXPECT_GE(r.Steps, shortest);
  }
}

// On random simply connected maps and every example map, from random starts to random targets
// in free cells: Bug1 and Bug2 arrive from every start, every rival walk is well formed and no
// shorter than the shortest route, and Bug1's and Bug2's walks keep within their bounds.
TEST(BugWalkPropertyTest, Bug1AndBug2ArriveAndEveryWalkIsWellFormed) {
  std::mt19937 rng(7);
  const auto all = PropertyMaps();
  for (std::size_t m = 0; m < all.size(); ++m) {
    GridMap& map = *all[m];
    const std::vector<RouteStart> free = FreePixels(map);
    std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
    for (int w = 0; w < 4; ++w) {
      const RouteStart target = free[pick(rng)];
      map.TargetX = target.X;
      map.TargetY = target.Y;
      const std::vector<int32_t> shortest = ShortestStepsToArrival(map, target.X, target.Y);
      for (int s = 0; s < 6; ++s) {
        const RouteStart start = free[pick(rng)];
        for (Walker walker : kRivals) {
          SCOPED_TRACE(::testing::Message()
                       << NameOf(walker) << " on map " << m << ", target " << target.X << ", "
                       << target.Y << ", start " << start.X << ", " << start.Y << "\n"
                       << testing::MapToText(map));
          const BugWalk walk = RecordBugWalk(map, walker, start);
          CheckWalk(map, walk, start, shortest[PixelIndex(start.X, start.Y)]);
          if (walker == Walker::Bug0) continue;
          EXPECT_EQ(walk.Result.Outcome, RouteOutcome::Arrived);
          EXPECT_TRUE(walk.Result.HasBound);
          EXPECT_FALSE(walk.Result.OverBound)
              << walk.Result.Steps << " steps, bound " << walk.Result.Bound;
        }
      }
    }
  }
}

}  // namespace
}  // namespace contournav
