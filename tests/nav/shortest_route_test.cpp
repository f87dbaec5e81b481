#include "nav/shortest_route.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "support/ascii_map.h"

namespace contournav {
namespace {

using testing::GridFromRows;
using testing::LCorridor;
using testing::MapFromRows;
using testing::MapToText;

// Fewest steps to arrival by brute force: every free pixel of the window takes the least of its
// free neighbours plus one, over and over until nothing changes (the box's free pixels hold 0).
// Pixels outside the window [0, limit) on both axes count as walls: the fixtures keep their free
// cells inside it.
class BruteForce {
 public:
  BruteForce(const GridMap& map, int tx, int ty, int limit) : map_(map), limit_(limit) {
    steps_.assign(static_cast<std::size_t>(limit * limit), kNoRoute);
    for (int y = 0; y < limit; ++y) {
      for (int x = 0; x < limit; ++x) {
        if (Free(x, y) && InArrivalBox(x, y, tx, ty)) At(x, y) = 0;
      }
    }
    for (bool changed = true; changed;) {
      changed = false;
      for (int y = 0; y < limit; ++y) {
        for (int x = 0; x < limit; ++x) {
          if (!Free(x, y) || At(x, y) == 0) continue;
          const int32_t best = Neighbours(x, y);
          if (best != kNoRoute && (At(x, y) == kNoRoute || best + 1 < At(x, y))) {
            At(x, y) = best + 1;
            changed = true;
          }
        }
      }
    }
  }

  // Steps from free pixel (x, y), kNoRoute for a wall pixel or when none arrives.
  int32_t FromFree(int x, int y) const { return Free(x, y) ? Get(x, y) : kNoRoute; }

  // Steps of a route from any start, by the walk's rules.
  int32_t FromStart(int x, int y, int tx, int ty) const {
    if (InArrivalBox(x, y, tx, ty)) return 0;
    const int32_t best = Neighbours(x, y);
    return best == kNoRoute ? kNoRoute : best + 1;
  }

 private:
  bool Free(int x, int y) const {
    return x >= 0 && y >= 0 && x < limit_ && y < limit_ && IsFree(map_, x / CellPx, y / CellPx);
  }
  int32_t Get(int x, int y) const { return steps_[static_cast<std::size_t>(y * limit_ + x)]; }
  int32_t& At(int x, int y) { return steps_[static_cast<std::size_t>(y * limit_ + x)]; }
  // The least steps of a free neighbour, or kNoRoute.
  int32_t Neighbours(int x, int y) const {
    int32_t best = kNoRoute;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if ((dx == 0 && dy == 0) || !Free(x + dx, y + dy)) continue;
        const int32_t s = Get(x + dx, y + dy);
        if (s != kNoRoute && (best == kNoRoute || s < best)) best = s;
      }
    }
    return best;
  }

  const GridMap& map_;
  int limit_;
  std::vector<int32_t> steps_;
};

// The route is one by the walk's rules: it starts at the start, every step is one of the eight and
// enters a free pixel, only its last position arrives, and it is Steps long.
void ExpectValidRoute(const GridMap& map, const ShortestRoute& r, int sx, int sy) {
  ASSERT_EQ(r.Positions.size(), static_cast<std::size_t>(r.Steps) + 1);
  EXPECT_EQ(r.Positions.front(), (TracePoint{sx, sy}));
  for (std::size_t i = 1; i < r.Positions.size(); ++i) {
    const TracePoint a = r.Positions[i - 1];
    const TracePoint b = r.Positions[i];
    ASSERT_LE(std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y)), 1) << "step " << i;
    ASSERT_NE(a, b) << "step " << i;
    ASSERT_TRUE(StepMayEnter(map, b.X, b.Y)) << "step " << i << " enters a wall";
    ASSERT_FALSE(InArrivalBox(a.X, a.Y, map.TargetX, map.TargetY)) << "arrived before step " << i;
  }
  const TracePoint last = r.Positions.back();
  EXPECT_TRUE(InArrivalBox(last.X, last.Y, map.TargetX, map.TargetY));
}

struct FixtureCase {
  const char* Name;
  std::vector<std::string_view> Rows;  // cells from (0, 0)
  int Tx, Ty;                          // the target [Units: map px]
  std::vector<TracePoint> Starts;      // routes checked whole, besides every free pixel's steps
};

TEST(ShortestRouteTest, EveryPixelAsTheBruteForceOnSmallFixtures) {
  const FixtureCase cases[] = {
      {"room",
       {"######", "#....#", "#....#", "#....#", "######"},
       12,
       12,
       {{36, 28}, {12, 12}, {4, 4}, {8, 40}}},
      // Two cells that meet only at a corner: a diagonal step crosses from one to the other.
      {"corner contact",
       {"#####", "#.###", "##.##", "###.#", "#####"},
       12,
       12,
       {{31, 31}, {24, 24}, {23, 16}}},
      {"comb",
       {"#########", "#.#.#.#.#", "#.#.#.#.#", "#.......#", "#########"},
       12,
       12,
       {{60, 12}, {44, 8}, {20, 20}}},
      {"spiral",
       {"########", "#......#", "#.####.#", "#.#..#.#", "#.#.##.#", "#.#....#", "#.######",
        "########"},
       28,
       28,
       {{12, 52}, {52, 12}, {45, 45}}},
      // The target's box holds no free pixel: no route arrives from anywhere.
      {"box in the wall", {"##########", "#....#####", "##########"}, 68, 12, {{12, 12}, {64, 12}}},
      // Two areas: from the one without the target no route arrives.
      {"two areas", {"#######", "#..#..#", "#######"}, 12, 12, {{44, 12}, {28, 12}, {20, 12}}},
  };
  // Each fixture on the 68 x 68 grid and on a grid exactly its size.
  for (const FixtureCase& c : cases) {
    for (const bool ownSize : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.Name << (ownSize ? " on its own grid" : ""));
      GridMap map = ownSize ? GridFromRows(c.Rows) : MapFromRows(c.Rows);
      map.TargetX = c.Tx;
      map.TargetY = c.Ty;
      const int limit = static_cast<int>(std::max(c.Rows.size(), c.Rows[0].size())) * CellPx;
      const BruteForce brute(map, c.Tx, c.Ty, limit);
      const std::vector<int32_t> field = ShortestStepsToArrival(map, c.Tx, c.Ty);
      int mismatches = 0;
      ASSERT_EQ(field.size(), PixelCount(map));
      for (int y = 0; y < map.PixelHeight(); ++y) {
        for (int x = 0; x < map.PixelWidth(); ++x) {
          const int32_t expected = x < limit && y < limit ? brute.FromFree(x, y) : kNoRoute;
          if (field[PixelIndex(map, x, y)] != expected && ++mismatches <= 5) {
            ADD_FAILURE() << "pixel " << x << ", " << y << ": " << field[PixelIndex(map, x, y)]
                          << " instead of " << expected << "\n"
                          << MapToText(map);
          }
        }
      }
      EXPECT_EQ(mismatches, 0);
      for (const TracePoint& s : c.Starts) {
        SCOPED_TRACE(::testing::Message() << "from " << s.X << ", " << s.Y);
        const ShortestRoute r = FindShortestRoute(map, s.X, s.Y);
        EXPECT_EQ(r.Steps, brute.FromStart(s.X, s.Y, c.Tx, c.Ty));
        if (r.Steps == kNoRoute) {
          EXPECT_TRUE(r.Positions.empty());
        } else {
          ExpectValidRoute(map, r, s.X, s.Y);
        }
      }
    }
  }
}

TEST(ShortestRouteTest, LCorridorHandCounted) {
  GridMap map = LCorridor();
  map.TargetX = 52;  // the centre of cell (6, 6)
  map.TargetY = 52;
  struct Case {
    int Px, Py;
    int32_t Steps;
  };
  // The box is x 45..59, y 45..59; its free pixels are x 48..55, y 45..55. A route keeps y <= 15
  // while x <= 47, so it reaches x = 48 at best on row 16, by a last diagonal step below the
  // corner, and then needs the steps down to row 45.
  const Case cases[] = {
      {12, 12, 65},        // 36 steps east (to (48, 16)) + 29 south
      {8, 8, 69},          // 40 east (to (48, 16)) + 29 south
      {45, 15, 32},        // (46, 15), (47, 15), (48, 16), then 29 south
      {48, 16, 29},        // straight south
      {55, 40, 5},         // straight south
      {50, 45, 0},         // top row of the box
      {55, 55, 0},         // corner of the corridor, inside the box
      {47, 47, 0},         // wall cell (5, 5), but inside the box: the walk arrives there at once
      {30, 30, kNoRoute},  // wall cell (3, 3), no free neighbour
      {30, 16, 47},        // wall cell (3, 2): a first step up into the corridor at (31, 15)
  };
  const std::vector<int32_t> field = ShortestStepsToArrival(map, 52, 52);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Px) + "," + std::to_string(c.Py));
    const ShortestRoute r = FindShortestRoute(map, c.Px, c.Py);
    EXPECT_EQ(r.Steps, c.Steps);
    if (StepMayEnter(map, c.Px, c.Py)) {
      EXPECT_EQ(field[PixelIndex(c.Px, c.Py)], c.Steps);
    }
    if (r.Steps != kNoRoute) ExpectValidRoute(map, r, c.Px, c.Py);
  }
}

TEST(ShortestRouteTest, NoTargetNoRoute) {
  const GridMap map = testing::OpenInterior();
  const ShortestRoute r = FindShortestRoute(map, 100, 100);
  EXPECT_EQ(r.Steps, kNoRoute);
  EXPECT_TRUE(r.Positions.empty());
}

}  // namespace
}  // namespace contournav
