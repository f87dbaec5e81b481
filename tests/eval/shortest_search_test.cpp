#include "eval/shortest_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "maps/example_maps.h"
#include "nav/shortest_route.h"
#include "support/ascii_map.h"

namespace contournav::eval {
namespace {

using testing::MapFromRows;
using testing::MapToText;

// The navigation's answer for one start: its breadth-first field from the target's box, read as
// a route from the start reads it (0 inside the box, else the best neighbour it may enter + 1).
int32_t FieldSteps(GridMap& map, const std::vector<int32_t>& field, RouteStart start,
                   RouteStart target) {
  map.TargetX = target.X;
  map.TargetY = target.Y;
  return ShortestRouteDownhill(map, field, start.X, start.Y).Steps;
}

// Starts anywhere on the map and just off it: free pixels, wall pixels, the box and its rim.
std::vector<RouteStart> SomeStarts(const GridMap& map, RouteStart target, uint64_t seed) {
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<int32_t> x(-1, map.PixelWidth());
  std::uniform_int_distribution<int32_t> y(-1, map.PixelHeight());
  std::vector<RouteStart> starts;
  for (int i = 0; i < 16; ++i) starts.push_back({x(random), y(random)});
  for (const int32_t d : {0, 7, 8, 9}) {
    starts.push_back({target.X + d, target.Y - d});
    starts.push_back({target.X - d, target.Y + d / 2});
  }
  return starts;
}

// Targets: the map's own, then free pixels drawn at random, one near a corner of the map.
std::vector<RouteStart> SomeTargets(const GridMap& map, uint64_t seed) {
  std::vector<RouteStart> targets{{map.TargetX, map.TargetY}, {3, 5}};
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<int32_t> x(0, map.PixelWidth() - 1);
  std::uniform_int_distribution<int32_t> y(0, map.PixelHeight() - 1);
  while (targets.size() < 4) {
    const RouteStart t{x(random), y(random)};
    if (StepMayEnter(map, t.X, t.Y)) targets.push_back(t);
  }
  return targets;
}

// One object answers every start and target in turn, as an evaluator thread does.
void ExpectSameAsField(GridMap& map, uint64_t seed) {
  ShortestSearch search(map);
  for (const RouteStart target : SomeTargets(map, seed)) {
    const std::vector<int32_t> field = ShortestStepsToArrival(map, target.X, target.Y);
    for (const RouteStart start : SomeStarts(map, target, seed + 1)) {
      SCOPED_TRACE("start " + std::to_string(start.X) + "," + std::to_string(start.Y) +
                   ", target " + std::to_string(target.X) + "," + std::to_string(target.Y));
      ASSERT_EQ(search.Steps(start, target), FieldSteps(map, field, start, target));
    }
  }
}

TEST(ShortestSearchTest, AgreesWithTheBreadthFirstFieldOnEveryExampleKind) {
  for (const std::string_view kind : maps::kExampleKinds) {
    SCOPED_TRACE(std::string(kind));
    auto map = std::make_unique<GridMap>();
    ASSERT_TRUE(maps::MakeExampleMap(kind, 1, *map));
    ExpectSameAsField(*map, 1);
  }
}

// A room with a pocket walled in all round (its one cell touches no free cell, not even at a
// corner), a second room joined to it only through a cell that touches both at its corners, and
// a dead-end corridor below.
const std::vector<std::string_view> kPocketRows = {
    "##########",  //
    "#.....####",  //
    "#.###.#..#",  //
    "#.#.#.#..#",  //
    "#.###.#..#",  //
    "#.....#..#",  //
    "######.###",  //
    "######.###",  //
    "##.....###",  //
    "##########",
};

TEST(ShortestSearchTest, AgreesWithTheFieldAroundPocketsAndCornerGaps) {
  auto map = std::make_unique<GridMap>(MapFromRows(kPocketRows, 2, 3));
  SCOPED_TRACE(MapToText(*map));
  map->TargetX = 84;  // in the second room
  map->TargetY = 52;
  ExpectSameAsField(*map, 7);
}

TEST(ShortestSearchTest, Cases) {
  auto map = std::make_unique<GridMap>(MapFromRows(kPocketRows, 2, 3));
  ShortestSearch search(*map);
  // Cell (x, y) of the picture is map cell (x + 2, y + 3): its pixels from 8 (x + 2), 8 (y + 3).
  const auto pixel = [](int32_t cx, int32_t cy) { return RouteStart{(cx + 2) * 8, (cy + 3) * 8}; };
  const RouteStart pocket = pixel(3, 3);
  const RouteStart room = pixel(1, 1);
  struct Case {
    const char* Name;
    RouteStart Start;
    RouteStart Target;
    int32_t Steps;
  };
  const Case cases[] = {
      {"start in the walled-in pocket", pocket, room, kNoRoute},
      {"target in the walled-in pocket", room, {pocket.X + 3, pocket.Y + 3}, kNoRoute},
      {"start inside the box", room, {room.X + 7, room.Y - 7}, 0},
      {"start in a wall inside the box", {0, 0}, {7, 7}, 0},
      {"box off the map", room, {-8, 40}, kNoRoute},
      {"box of wall pixels only", room, {300, 300}, kNoRoute},
      {"start far off the map", {-100, 5000}, room, kNoRoute},
      // Along row 1 of the picture: from x = 8 * 3 to within 7 px of x = 8 * 3 + 24 + 7.
      {"straight along a corridor", pixel(1, 1), {pixel(1, 1).X + 31, pixel(1, 1).Y}, 24},
      // The start's wall cell touches the room's free cell (1, 1) on its right: one step in.
      {"start in a wall cell beside a free one",
       {pixel(1, 1).X - 1, pixel(1, 1).Y},
       {pixel(1, 1).X + 7, pixel(1, 1).Y},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(search.Steps(c.Start, c.Target), c.Steps);
  }
}

// Labels left by one search must not shorten or block the next: a long search, then short ones
// over the same pixels, then the long one again.
TEST(ShortestSearchTest, SearchesDoNotSeeEachOthersLabels) {
  auto map = std::make_unique<GridMap>();
  ASSERT_TRUE(maps::MakeExampleMap("spiral", 1, *map));
  const RouteStart target{map->TargetX, map->TargetY};
  const RouteStart far{12, 12};
  const std::vector<int32_t> field = ShortestStepsToArrival(*map, target.X, target.Y);
  const int32_t expected = FieldSteps(*map, field, far, target);
  ASSERT_GT(expected, 500);
  ShortestSearch search(*map);
  EXPECT_EQ(search.Steps(far, target), expected);
  for (int32_t d = 1; d < 40; d += 3) {
    EXPECT_EQ(search.Steps({far.X + d, far.Y}, far), d <= 7 ? 0 : d - 7);
  }
  EXPECT_EQ(search.Steps(far, target), expected);
}

// A grid of another size than the window's: 90 x 70 cells of rooms, walls with doors and pillars.
FreeCellGrid RoomsGrid() {
  FreeCellGrid g{90, 70, std::vector<uint8_t>(90 * 70, 1)};
  std::mt19937_64 random(11);
  for (int32_t y = 0; y < g.Height; ++y) {
    for (int32_t x = 0; x < g.Width; ++x) {
      const bool wall =
          (x % 15 == 0 && y % 9 != 4) || (y % 12 == 0 && x % 7 != 3) || random() % 9 == 0;
      g.Free[static_cast<std::size_t>(y * g.Width + x)] = wall ? 0 : 1;
    }
  }
  return g;
}

// Fewest steps from every pixel to the box by a plain breadth-first search from its free pixels
// (the moves are the same both ways between free pixels); kNoRoute where none arrives.
std::vector<int32_t> ReferenceField(const FreeCellGrid& g, RouteStart target) {
  const int32_t w = g.Width * CellPx;
  const int32_t h = g.Height * CellPx;
  const auto free = [&](int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < w && y < h &&
           g.Free[static_cast<std::size_t>(y / CellPx * g.Width + x / CellPx)] != 0;
  };
  std::vector<int32_t> steps(static_cast<std::size_t>(w * h), kNoRoute);
  std::vector<RouteStart> queue;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      if (!free(x, y) || !InArrivalBox(x, y, target.X, target.Y)) continue;
      steps[static_cast<std::size_t>(y * w + x)] = 0;
      queue.push_back({x, y});
    }
  }
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const RouteStart p = queue[i];
    for (int k = 0; k < 8; ++k) {
      const RouteStart q{p.X + Dir8X[k], p.Y + Dir8Y[k]};
      if (!free(q.X, q.Y) || steps[static_cast<std::size_t>(q.Y * w + q.X)] != kNoRoute) continue;
      steps[static_cast<std::size_t>(q.Y * w + q.X)] =
          steps[static_cast<std::size_t>(p.Y * w + p.X)] + 1;
      queue.push_back(q);
    }
  }
  return steps;
}

TEST(ShortestSearchTest, AgreesWithABreadthFirstSearchOnALargerGrid) {
  const FreeCellGrid grid = RoomsGrid();
  const int32_t w = grid.Width * CellPx;
  ShortestSearch search(grid);
  std::mt19937_64 random(12);
  std::uniform_int_distribution<int32_t> x(0, w - 1);
  std::uniform_int_distribution<int32_t> y(0, grid.Height * CellPx - 1);
  for (int t = 0; t < 6; ++t) {
    const RouteStart target{x(random), y(random)};
    const std::vector<int32_t> field = ReferenceField(grid, target);
    for (int s = 0; s < 12; ++s) {
      const RouteStart start{x(random), y(random)};
      SCOPED_TRACE("start " + std::to_string(start.X) + "," + std::to_string(start.Y) +
                   ", target " + std::to_string(target.X) + "," + std::to_string(target.Y));
      const int32_t expected = field[static_cast<std::size_t>(start.Y * w + start.X)];
      // The reference holds no steps for a start in a wall: those are left to the tests above.
      if (grid.Free[static_cast<std::size_t>(start.Y / CellPx * grid.Width + start.X / CellPx)] ==
          0)
        continue;
      ASSERT_EQ(search.Steps(start, target), expected);
    }
  }
}

}  // namespace
}  // namespace contournav::eval
