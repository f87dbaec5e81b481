#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
#include "phrases/bug_phrases.h"
#include "precalc/precalc.h"
#include "support/ascii_map.h"

namespace contournav {
namespace {

constexpr Walker kRivals[] = {Walker::Bug0, Walker::Bug1, Walker::Bug2};

// The pixels of free cells, in x-major order.
std::vector<RouteStart> FreePixels(const GridMap& map) {
  std::vector<RouteStart> free;
  for (int x = 0; x < map.PixelWidth(); ++x) {
    for (int y = 0; y < map.PixelHeight(); ++y) {
      if (StepMayEnter(map, x, y)) free.push_back({x, y});
    }
  }
  return free;
}

// The maps the properties run over: random simply connected maps, on the 68 x 68 grid and on
// grids of other sizes, and every example map, each with its records computed.
std::vector<std::unique_ptr<GridMap>> PropertyMaps() {
  std::vector<std::unique_ptr<GridMap>> all;
  std::mt19937 rng(20261219);
  for (int m = 0; m < 24; ++m) {
    auto map = std::make_unique<GridMap>(
        maps::RandomSimplyConnectedMap(rng, 40 + 15 * (m % 6), 3 + m % 5));
    EXPECT_EQ(Precalculate(*map), Connectivity::Passes);
    all.push_back(std::move(map));
  }
  for (const auto [w, h, stamps] : {std::array{5, 9, 3}, std::array{150, 40, 300},
                                    std::array{40, 150, 300}, std::array{200, 200, 700}}) {
    auto map = std::make_unique<GridMap>(maps::RandomSimplyConnectedMap(rng, stamps, 4, w, h));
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

// Bug1 after each lap: it goes back to L the shorter way, in exactly the steps it counted (also
// against the lap, with the right hand on the wall), and leaves there.
void CheckBug1GoesBackToL(const BugWalk& walk, int& backward) {
  const auto& ds = walk.Decisions;
  for (std::size_t n = 0; n < ds.size(); ++n) {
    if (ds[n].Kind != BugStepKind::BackAtHit) continue;
    const BugDecision& back = ds[n];
    ASSERT_LE(2 * back.StepsToLeave, back.LapSteps);
    const std::size_t at = n + static_cast<std::size_t>(back.StepsToLeave);
    ASSERT_LT(at, ds.size());
    for (std::size_t k = n + 1; k < at; ++k) ASSERT_EQ(ds[k].Kind, BugStepKind::ToLeavePoint);
    if (back.StepsToLeave == 0) continue;
    backward += back.Backward;
    if (ds[at].Kind == BugStepKind::Arrived) continue;
    EXPECT_EQ(ds[at].Kind, BugStepKind::Leaving) << "steps back: " << back.StepsToLeave;
    EXPECT_EQ(ds[at].X, back.LeaveX);
    EXPECT_EQ(ds[at].Y, back.LeaveY);
  }
}

// On random simply connected maps and every example map, from random starts to random targets
// in free cells: Bug1 and Bug2 arrive from every start, every rival walk is well formed and no
// shorter than the shortest route, and Bug1's and Bug2's walks keep within their bounds.
TEST(BugWalkPropertyTest, Bug1AndBug2ArriveAndEveryWalkIsWellFormed) {
  std::mt19937 rng(7);
  const auto all = PropertyMaps();
  int backward = 0;  // Bug1's ways back to L against the lap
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
                       << WalkerName(walker) << " on map " << m << ", target " << target.X << ", "
                       << target.Y << ", start " << start.X << ", " << start.Y << "\n"
                       << testing::MapToText(map));
          const BugWalk walk = RecordBugWalk(map, walker, start);
          CheckWalk(map, walk, start, shortest[PixelIndex(map, start.X, start.Y)]);
          if (walker == Walker::Bug1) CheckBug1GoesBackToL(walk, backward);
          if (walker == Walker::Bug0) continue;
          EXPECT_EQ(walk.Result.Outcome, RouteOutcome::Arrived);
          EXPECT_TRUE(walk.Result.HasBound);
          EXPECT_FALSE(walk.Result.OverBound)
              << walk.Result.Steps << " steps, bound " << walk.Result.Bound;
        }
      }
    }
  }
  EXPECT_GT(backward, 10);
}

// On every example map, toward its own target in the middle, from the centre of every 20th free
// cell: Bug1 and Bug2 arrive, within their bounds.
TEST(BugWalkPropertyTest, Bug1AndBug2ArriveOnEveryExampleMap) {
  for (std::string_view kind : maps::kExampleKinds) {
    auto map = std::make_unique<GridMap>();
    ASSERT_TRUE(maps::MakeExampleMap(kind, 1, *map));
    int n = 0;
    for (int x = 0; x < MapSize; ++x) {
      for (int y = 0; y < MapSize; ++y) {
        if (!IsFree(*map, x, y) || n++ % 20 != 0) continue;
        for (Walker walker : {Walker::Bug1, Walker::Bug2}) {
          const BugResult r = WalkBug(*map, walker, {8 * x + 4, 8 * y + 4});
          ASSERT_EQ(r.Outcome, RouteOutcome::Arrived)
              << kind << " " << WalkerName(walker) << " from cell " << x << ", " << y;
          EXPECT_FALSE(r.OverBound) << kind << " " << WalkerName(walker) << " from cell " << x
                                    << ", " << y << ": " << r.Steps << " > " << r.Bound;
        }
      }
    }
  }
}

// A walk that keeps no decisions takes a path of its own through the walkers (it builds only
// each step): it must come to exactly the result of the same walk with its decisions kept, on
// random maps toward random targets and on every example map toward its own, with and without
// the bound.
TEST(BugWalkPropertyTest, AWalkWithoutItsDecisionsHasTheSameResult) {
  std::mt19937 rng(1219);
  std::vector<std::unique_ptr<GridMap>> maps = PropertyMaps();
  for (std::size_t m = 0; m < maps.size(); ++m) {
    GridMap& map = *maps[m];
    const std::vector<RouteStart> free = FreePixels(map);
    std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
    for (int w = 0; w < 2; ++w) {
      if (map.TargetX < 0 || w > 0) {
        const RouteStart target = free[pick(rng)];
        map.TargetX = target.X;
        map.TargetY = target.Y;
      }
      for (int s = 0; s < 6; ++s) {
        const RouteStart start = free[pick(rng)];
        for (Walker walker : kRivals) {
          SCOPED_TRACE(::testing::Message()
                       << WalkerName(walker) << " on map " << m << ", target " << map.TargetX
                       << ", " << map.TargetY << ", start " << start.X << ", " << start.Y);
          const BugResult kept = RecordBugWalk(map, walker, start).Result;
          for (bool withBound : {true, false}) {
            const BugResult bare = WalkBug(map, walker, start, nullptr, withBound);
            EXPECT_EQ(bare.Outcome, kept.Outcome);
            EXPECT_EQ(bare.Steps, kept.Steps);
            EXPECT_DOUBLE_EQ(bare.EuclideanLength, kept.EuclideanLength);
            EXPECT_EQ(bare.Hits, kept.Hits);
            EXPECT_EQ(bare.HasBound, withBound && kept.HasBound);
            if (!withBound) continue;
            EXPECT_DOUBLE_EQ(bare.Bound, kept.Bound);
            EXPECT_EQ(bare.BoundaryLength, kept.BoundaryLength);
            EXPECT_EQ(bare.Crossings, kept.Crossings);
            EXPECT_EQ(bare.OverBound, kept.OverBound);
            EXPECT_EQ(bare.Loop.has_value(), kept.Loop.has_value());
          }
        }
      }
    }
  }
}

// Pixels within sqrt(1/2) px of the segment s-t (brute force over the segment's box).
bool OnSegmentBand(RouteStart s, RouteStart t, int x, int y) {
  const double vx = t.X - s.X, vy = t.Y - s.Y;
  const double along = ((x - s.X) * vx + (y - s.Y) * vy) / (vx * vx + vy * vy);
  const double cross = vx * (y - s.Y) - vy * (x - s.X);
  return along >= 0 && along <= 1 && cross * cross / (vx * vx + vy * vy) <= 0.5;
}

bool BandClear(const GridMap& map, RouteStart s, RouteStart t) {
  for (int x = std::min(s.X, t.X) - 1; x <= std::max(s.X, t.X) + 1; ++x) {
    for (int y = std::min(s.Y, t.Y) - 1; y <= std::max(s.Y, t.Y) + 1; ++y) {
      if (OnSegmentBand(s, t, x, y) && !StepMayEnter(map, x, y)) return false;
    }
  }
  return true;
}

// Where nothing lies on the m-line, Bug2 walks exactly along it: every position on it, every
// step nearer the target, no wall met, one step per pixel of the longer axis.
TEST(BugWalkPropertyTest, Bug2WithAClearMLineWalksIt) {
  std::mt19937 rng(11);
  const auto all = PropertyMaps();
  int clear = 0;
  for (std::size_t m = 0; m < all.size(); ++m) {
    GridMap& map = *all[m];
    const std::vector<RouteStart> free = FreePixels(map);
    std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
    for (int w = 0; w < 40; ++w) {
      const RouteStart t = free[pick(rng)];
      const RouteStart s = free[pick(rng)];
      if (InArrivalBox(s.X, s.Y, t.X, t.Y) || !BandClear(map, s, t)) continue;
      ++clear;
      map.TargetX = t.X;
      map.TargetY = t.Y;
      SCOPED_TRACE(::testing::Message() << "map " << m << ", start " << s.X << ", " << s.Y
                                        << ", target " << t.X << ", " << t.Y);
      const BugWalk walk = RecordBugWalk(map, Walker::Bug2, s);
      ASSERT_EQ(walk.Result.Outcome, RouteOutcome::Arrived);
      EXPECT_EQ(walk.Result.Hits, 0);
      EXPECT_EQ(walk.Result.Steps, std::max(std::abs(t.X - s.X), std::abs(t.Y - s.Y)) - 7);
      double before = 1e18;
      for (const BugDecision& d : walk.Decisions) {
        ASSERT_TRUE(OnSegmentBand(s, t, d.X, d.Y)) << d.X << ", " << d.Y;
        const double dist = std::hypot(d.X - t.X, d.Y - t.Y);
        ASSERT_LT(dist, before);
        before = dist;
      }
    }
  }
  EXPECT_GT(clear, 100);
}

}  // namespace
}  // namespace contournav
