#include "nav/bug_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "nav/fixtures/bug_maps.h"
#include "nav/shortest_route.h"
#include "support/ascii_map.h"

namespace contournav {
namespace {

using testing::MapFromRows;
using testing::MapToText;

constexpr Walker kRivals[] = {Walker::Bug0, Walker::Bug1, Walker::Bug2};

// The centre pixel of cell (x, y).
RouteStart CellCentre(int x, int y) {
  return {8 * x + 4, 8 * y + 4};
}

void SetTarget(GridMap& map, RouteStart target) {
  map.TargetX = target.X;
  map.TargetY = target.Y;
}

// Squared distance of pixel (x, y) from the segment s-t, times the segment's squared length.
double OffSegment(RouteStart s, RouteStart t, int x, int y) {
  const double vx = t.X - s.X, vy = t.Y - s.Y;
  const double cross = vx * (y - s.Y) - vy * (x - s.X);
  return cross * cross / (vx * vx + vy * vy);
}

int Count(const BugWalk& walk, BugStepKind kind) {
  return static_cast<int>(std::count_if(walk.Decisions.begin(), walk.Decisions.end(),
                                        [kind](const BugDecision& d) { return d.Kind == kind; }));
}

// In an empty room every walker goes straight: it never meets a wall, takes as many steps as
// the shortest route, never steps back on either axis and keeps within sqrt(1/2) px of the
// segment from the start to the target.
TEST(BugWalkTest, EmptyRoomRouteIsTheStraightLine) {
  struct Case {
    RouteStart Start, Target;
  };
  const Case cases[] = {
      {{20, 20}, {500, 500}},  {{500, 30}, {40, 300}},   {{270, 270}, {271, 30}},
      {{15, 400}, {530, 397}}, {{100, 100}, {163, 331}}, {{300, 520}, {20, 519}},
  };
  GridMap map = testing::OpenInterior();
  for (const Case& c : cases) {
    SetTarget(map, c.Target);
    const int32_t shortest = FindShortestRoute(map, c.Start.X, c.Start.Y).Steps;
    for (Walker w : kRivals) {
      SCOPED_TRACE(::testing::Message()
                   << "walker " << static_cast<int>(w) << " from " << c.Start.X << ", " << c.Start.Y
                   << " to " << c.Target.X << ", " << c.Target.Y);
      const BugWalk walk = RecordBugWalk(map, w, c.Start);
      EXPECT_EQ(walk.Result.Outcome, RouteOutcome::Arrived);
      EXPECT_EQ(walk.Result.Steps, shortest);
      EXPECT_EQ(walk.Result.Hits, 0);
      for (const BugDecision& d : walk.Decisions) {
        ASSERT_LE(OffSegment(c.Start, c.Target, d.X, d.Y), 0.5) << d.X << ", " << d.Y;
        ASSERT_GE(d.StepX * (c.Target.X - c.Start.X), 0);
        ASSERT_GE(d.StepY * (c.Target.Y - c.Start.Y), 0);
        ASSERT_TRUE(d.Kind == BugStepKind::Heading || d.Kind == BugStepKind::Arrived);
      }
    }
  }
}

// Bug0 in the cup slides down its bottom into the corner, leaves, hits again and goes round
// that loop until the limit; the loop found is where it comes back to a state. Bug1 and Bug2
// leave the cup.
TEST(BugWalkTest, Bug0CirclesInACupAndItsLoopIsFound) {
  GridMap map = testing::CupMap();
  SetTarget(map, CellCentre(15, 5));
  const BugWalk bug0 = RecordBugWalk(map, Walker::Bug0, CellCentre(8, 5));
  ASSERT_EQ(bug0.Result.Outcome, RouteOutcome::GaveUp) << MapToText(map);
  EXPECT_EQ(bug0.Result.Steps, kRouteStepLimit);
  ASSERT_TRUE(bug0.Result.Loop.has_value());
  const LoopReport& loop = *bug0.Result.Loop;
  EXPECT_GE(loop.Length, 1);
  EXPECT_EQ(loop.Laps, (kRouteStepLimit - loop.Start) / loop.Length);
  // From the loop's start Bug0's state (its position, whether it follows the wall and then the
  // heading it came with) comes back a lap later, and not one step earlier.
  const auto at = [&](int32_t n) {
    const BugDecision& d = bug0.Decisions[static_cast<std::size_t>(n)];
    if (n == 0) return std::tuple(d.X, d.Y, false, 0, 0);
    const BugDecision& before = bug0.Decisions[static_cast<std::size_t>(n - 1)];
    const bool following = before.Kind == BugStepKind::Hit || before.Kind == BugStepKind::Following;
    return std::tuple(d.X, d.Y, following, following ? before.StepX : 0,
                      following ? before.StepY : 0);
  };
  for (int32_t n = loop.Start; n + loop.Length < kRouteStepLimit; n += 997) {
    ASSERT_EQ(at(n), at(n + loop.Length)) << n;
  }
  if (loop.Start > 0) {
    EXPECT_NE(at(loop.Start - 1), at(loop.Start - 1 + loop.Length));
  }
  EXPECT_GE(Count(bug0, BugStepKind::Hit), 2);
  // The same walk without its decisions skips the laps and ends alike.
  const BugResult bare = WalkBug(map, Walker::Bug0, CellCentre(8, 5));
  EXPECT_EQ(bare.Steps, bug0.Result.Steps);
  EXPECT_EQ(bare.Loop, bug0.Result.Loop);
  EXPECT_NEAR(bare.EuclideanLength, bug0.Result.EuclideanLength, 1e-6);
  for (Walker w : {Walker::Bug1, Walker::Bug2}) {
    EXPECT_EQ(WalkBug(map, w, CellCentre(8, 5)).Outcome, RouteOutcome::Arrived);
  }
}

// Two walls across the m-line, one hanging from the top, one standing on the bottom. Bug2
// leaves the first behind, hits the second and turns right, down to the bottom: the left hand
// leads it all round the room and along the first wall's stretches a second time before it
// leaves on the far side of the second wall.
TEST(BugWalkTest, Bug2PassesOneWallStretchTwice) {
  GridMap map = MapFromRows({
      "########################",
      "#.......#..............#",
      "#.......#..............#",
      "#.......#.....#........#",
      "#.......#.....#........#",
      "#.......#.....#........#",
      "#.......#.....#........#",
      "#.......#.....#........#",
      "#.......#.....#........#",
      "#.......#.....#........#",
      "#.............#........#",
      "#.............#........#",
      "#.............#........#",
      "########################",
  });
  SetTarget(map, CellCentre(21, 6));
  const BugWalk walk = RecordBugWalk(map, Walker::Bug2, CellCentre(2, 6));
  ASSERT_EQ(walk.Result.Outcome, RouteOutcome::Arrived) << MapToText(map);
  EXPECT_EQ(walk.Result.Hits, 2);
  EXPECT_EQ(Count(walk, BugStepKind::Leaving), 2);
  // A wall pixel passed with the same step in both stretches.
  std::map<std::tuple<int, int, int, int>, std::set<std::pair<int, int>>> hitsAt;
  for (const BugDecision& d : walk.Decisions) {
    if (d.Kind != BugStepKind::Following) continue;
    hitsAt[{d.X, d.Y, d.StepX, d.StepY}].insert({d.HitX, d.HitY});
  }
  const auto twice = std::count_if(hitsAt.begin(), hitsAt.end(),
                                   [](const auto& entry) { return entry.second.size() > 1; });
  EXPECT_GE(twice, 48);  // at least down the first wall's west side below the m-line and back up
  // The second stretch passes the first hit point.
  const auto hit = std::find_if(walk.Decisions.begin(), walk.Decisions.end(),
                                [](const BugDecision& d) { return d.Kind == BugStepKind::Hit; });
  ASSERT_NE(hit, walk.Decisions.end());
  EXPECT_TRUE(std::any_of(walk.Decisions.begin(), walk.Decisions.end(), [&](const BugDecision& d) {
    return d.X == hit->X && d.Y == hit->Y && d.HitX != hit->X;
  }));
  EXPECT_FALSE(walk.Result.OverBound) << walk.Result.Steps << " > " << walk.Result.Bound;
}

// A walker heading diagonally at a convex wall corner hits on the corner pixel, which the trace
// round the wall cuts: its lap closes where the trace began, so Bug1 comes round and arrives,
// and Bug2 round a closed pocket proves the target unreachable, each after one lap.
TEST(BugWalkTest, HitAtAConvexCornerClosesItsLap) {
  GridMap block = MapFromRows({
      "############",
      "#..........#",
      "#..........#",
      "#..........#",
      "#...#####..#",
      "#...#####..#",
      "#...#####..#",
      "#..........#",
      "#..........#",
      "############",
  });
  SetTarget(block, {60, 60});
  GridMap pocket = testing::PocketMap();
  SetTarget(pocket, {44, 36});
  struct Case {
    const GridMap* Map;
    Walker Who;
    RouteStart Start;
    RouteStart Hit;  // the corner pixel, diagonally before the wall cell's corner pixel
    RouteOutcome Outcome;
  };
  const Case cases[] = {
      {&block, Walker::Bug1, {20, 20}, {31, 31}, RouteOutcome::Arrived},
      {&block, Walker::Bug2, {20, 20}, {31, 31}, RouteOutcome::Arrived},
      {&pocket, Walker::Bug1, {20, 12}, {31, 23}, RouteOutcome::Stopped},
      {&pocket, Walker::Bug2, {20, 12}, {31, 23}, RouteOutcome::Stopped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Who));
    const BugWalk walk = RecordBugWalk(*c.Map, c.Who, c.Start);
    ASSERT_GE(walk.Decisions.size(), 13u);
    const BugDecision& hit = walk.Decisions[11];
    EXPECT_EQ(hit.Kind, BugStepKind::Hit);
    EXPECT_EQ(hit.X, c.Hit.X);
    EXPECT_EQ(hit.Y, c.Hit.Y);
    EXPECT_EQ(walk.Result.Outcome, c.Outcome);
    EXPECT_LT(walk.Result.Steps, 1000);
    EXPECT_FALSE(walk.Result.OverBound) << walk.Result.Steps << " > " << walk.Result.Bound;
  }
}

// Where no walk can arrive, Bug1 and Bug2 prove it (Bug1 after one lap, Bug2 back at the hit
// point) and Bug0 goes round until the limit; without a target or from a wall, every walker stops
// at once.
TEST(BugWalkTest, UnreachableTargets) {
  GridMap pocket = testing::PocketMap();
  SetTarget(pocket, CellCentre(5, 4));
  struct Case {
    Walker Who;
    RouteStart Start;
    RouteOutcome Outcome;
    BugStepKind Last;
    int Steps;  // -1: more than 0
  };
  const Case cases[] = {
      {Walker::Bug1, CellCentre(1, 1), RouteOutcome::Stopped, BugStepKind::Unreachable, -1},
      {Walker::Bug2, CellCentre(1, 1), RouteOutcome::Stopped, BugStepKind::Unreachable, -1},
      {Walker::Bug0, CellCentre(1, 1), RouteOutcome::GaveUp, BugStepKind::GaveUp, -1},
      {Walker::Bug1, CellCentre(0, 0), RouteOutcome::Stopped, BugStepKind::Unreachable, 0},
      {Walker::Bug2, CellCentre(4, 4), RouteOutcome::Stopped, BugStepKind::Unreachable, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Who));
    const BugWalk walk = RecordBugWalk(pocket, c.Who, c.Start);
    EXPECT_EQ(walk.Result.Outcome, c.Outcome);
    ASSERT_FALSE(walk.Decisions.empty());
    EXPECT_EQ(walk.Decisions.back().Kind, c.Last);
    if (c.Steps >= 0) {
      EXPECT_EQ(walk.Result.Steps, c.Steps);
    } else {
      EXPECT_GT(walk.Result.Steps, 0);
    }
  }
  GridMap noTarget = testing::OpenInterior();
  for (Walker w : kRivals) {
    const BugWalk walk = RecordBugWalk(noTarget, w, CellCentre(5, 5));
    EXPECT_EQ(walk.Result.Outcome, RouteOutcome::Stopped);
    ASSERT_EQ(walk.Decisions.size(), 1u);
    EXPECT_EQ(walk.Decisions[0].Kind, BugStepKind::Unreachable);
  }
}

}  // namespace
}  // namespace contournav
