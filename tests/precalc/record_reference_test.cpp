// The whole pre-calculation against the plain reference of support/precalc_reference.h: every
// field of every record and the contour length after Precalculate, and the connectivity check's
// result and marks, on generated maps whose mix of walls reaches every path of the fast code:
// pillar fields of many spacings and lengths (the fans resolved by their keys or cast on the
// frame), rooms of random stamps with pillars added (long and short diagonals in one map), and
// maps that fail the check in every way (the floods then leave their marks).
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "maps/map_kinds.h"
#include "maps/random_maps.h"
#include "precalc/contour.h"
#include "precalc/precalc.h"
#include "support/ascii_map.h"
#include "support/precalc_reference.h"

namespace contournav {
namespace {

struct MapCase {
  std::string Name;
  std::unique_ptr<GridMap> Map;
};

// Leftovers of an earlier pre-calculation in every angle field, which slots that no ray or fan
// reaches keep.
void StaleAngles(GridMap& map, std::mt19937& rng) {
  std::uniform_int_distribution<int> angle(0, 65535);
  for (int x = 0; x < map.Width(); ++x) {
    for (int y = 0; y < map.Height(); ++y) {
      TCellSlices& c = map.CellSlices[x][y];
      for (uint16_t* a : {&c.WallNAngleW, &c.WallSAngleE, &c.WallEAngleS, &c.CornerSEAngle,
                          &c.CornerSWAngle, &c.CornerNEAngle, &c.CornerNWAngle}) {
        *a = static_cast<uint16_t>(angle(rng));
      }
    }
  }
}

// Pillars hanging from each side of the ring, one every `spacing` cells and clear of the pillars of
// the neighbouring sides, each of a random length up to `longest`; on a map with walls of its own
// they may cut it, and such maps are left out by the caller.
void AddPillars(GridMap& map, std::mt19937& rng, int spacing, int longest) {
  std::uniform_int_distribution<int> length(0, longest);
  const int last = map.Width() - 2;
  for (int p = longest + 2 + static_cast<int>(rng() % 2); p < last - longest; p += spacing) {
    const int n = length(rng), s = length(rng), w = length(rng), e = length(rng);
    if (n > 0) testing::FillCells(map, p, 1, p, n, csWall);
    if (s > 0) testing::FillCells(map, p, last + 1 - s, p, last, csWall);
    if (w > 0) testing::FillCells(map, 1, p, w, p, csWall);
    if (e > 0) testing::FillCells(map, last + 1 - e, p, last, p, csWall);
  }
}

bool Passes(const GridMap& map) {
  auto copy = std::make_unique<GridMap>(map);
  return testing::ReferenceCheck(*copy) == Connectivity::Passes;
}

void ExpectSameRecords(const MapCase& c) {
  SCOPED_TRACE(c.Name);
  auto fast = std::make_unique<GridMap>(*c.Map);
  ASSERT_EQ(Precalculate(*fast), Connectivity::Passes) << testing::MapToText(*c.Map);
  auto reference = std::make_unique<GridMap>(*c.Map);
  testing::ReferenceRecords(*reference);
  EXPECT_EQ(fast->ContourLength, reference->ContourLength);
  EXPECT_EQ(testing::RecordDifference(*fast, *reference), "") << testing::MapToText(*c.Map);
  EXPECT_EQ(testing::MapToText(*fast), testing::MapToText(*reference));
}

TEST(RecordReferenceTest, PillarFieldsOfEverySpacingAndLengthAgree) {
  std::mt19937 rng(68);
  std::vector<MapCase> cases;
  for (int spacing : {2, 3, 4, 5, 7}) {
    for (int longest : {1, 2, 4, 12, 30}) {
      for (int attempt = 0; attempt < 8; ++attempt) {
        auto map = std::make_unique<GridMap>(maps::OpenRoom());
        AddPillars(*map, rng, spacing, longest);
        if (!Passes(*map)) continue;
        if (attempt % 2 == 1) StaleAngles(*map, rng);
        cases.push_back({"Spacing" + std::to_string(spacing) + "Longest" + std::to_string(longest) +
                             "_" + std::to_string(attempt),
                         std::move(map)});
        break;
      }
    }
  }
  ASSERT_GE(cases.size(), 20u);
  for (const MapCase& c : cases) ExpectSameRecords(c);
}

TEST(RecordReferenceTest, RoomsOfRandomStampsWithPillarsAgree) {
  std::mt19937 rng(1026);
  std::uniform_int_distribution<int> stamps(1, 500), brush(1, 9), spacing(2, 6), longest(0, 6);
  std::vector<MapCase> cases;
  for (int i = 0; i < 200 && cases.size() < 40; ++i) {
    const int n = stamps(rng), b = brush(rng), s = spacing(rng), l = longest(rng);
    auto map = std::make_unique<GridMap>(maps::RandomSimplyConnectedMap(rng, n, b));
    if (l > 0) AddPillars(*map, rng, s, l);
    if (!Passes(*map)) continue;
    if (i % 3 == 0) StaleAngles(*map, rng);
    cases.push_back({"Stamps" + std::to_string(n) + "x" + std::to_string(b) + "Pillars" +
                         std::to_string(s) + "x" + std::to_string(l),
                     std::move(map)});
  }
  ASSERT_GE(cases.size(), 30u);
  for (const MapCase& c : cases) ExpectSameRecords(c);
}

// Grids of other sizes, from a few cells to several times the window's, square and not, whole
// records again: the frames, tiles and lanes of the fast code cut at every width and height.
TEST(RecordReferenceTest, GridsOfOtherSizesAgree) {
  std::mt19937 rng(512);
  std::vector<MapCase> cases;
  for (int side : {4, 9, 17, 100, 150}) {
    cases.push_back({"Pillars" + std::to_string(side),
                     std::make_unique<GridMap>(maps::PillarField(1, 2, side))});
    auto room = std::make_unique<GridMap>(maps::OpenRoom(side));
    if (side >= 9) AddPillars(*room, rng, 3, side / 8);
    cases.push_back({"PillarsOfLengths" + std::to_string(side), std::move(room)});
  }
  // Holes in the ring of wall: the walk's reads and the rays then check the grid's bounds.
  for (int side : {68, 150}) {
    auto holed = std::make_unique<GridMap>(maps::OpenRoom(side));
    AddPillars(*holed, rng, 4, 3);
    for (const auto& [x, y] : {std::pair{0, 10}, {side - 1, 20}, {30, 0}, {40, side - 1}}) {
      holed->CellStates[x][y] = csSpace;
    }
    cases.push_back({"HoledRing" + std::to_string(side), std::move(holed)});
  }
  struct Size {
    int32_t Width, Height, Stamps;
  };
  for (const Size& size : {Size{5, 40, 30}, Size{41, 7, 30}, Size{90, 37, 600}, Size{37, 90, 600},
                           Size{129, 65, 1500}}) {
    for (int brush : {1, 4, 9}) {
      cases.push_back({std::to_string(size.Width) + "x" + std::to_string(size.Height) + "Brush" +
                           std::to_string(brush),
                       std::make_unique<GridMap>(maps::RandomSimplyConnectedMap(
                           rng, size.Stamps, brush, size.Width, size.Height))});
    }
  }
  std::size_t compared = 0;
  for (const MapCase& c : cases) {
    if (!Passes(*c.Map)) continue;
    ExpectSameRecords(c);
    ++compared;
  }
  EXPECT_GE(compared, cases.size() - 2);
}

// Grids past 256 x 256 cells with contours of about an edge per cell or more (mazes, rooms of
// one-cell stamps), whose rays and fans are written column by column; square and not, with stale
// angles, and with holes in the ring (walls outside the grid at -1).
TEST(RecordReferenceTest, LongContoursOnLargeGridsAgree) {
  std::mt19937 rng(300);
  std::vector<MapCase> cases;
  for (int side : {257, 300}) {
    cases.push_back({"Maze" + std::to_string(side),
                     std::make_unique<GridMap>(maps::Maze(static_cast<uint32_t>(side), side))});
  }
  auto stale = std::make_unique<GridMap>(maps::Maze(3, 280));
  StaleAngles(*stale, rng);
  cases.push_back({"MazeWithStaleAngles", std::move(stale)});
  auto holed = std::make_unique<GridMap>(maps::Maze(4, 270));
  holed->CellStates[0][101] = csSpace;  // the walk steps out of the grid round it
  cases.push_back({"MazeWithHoledRing", std::move(holed)});
  for (const auto& [w, h] : {std::pair{300, 233}, {229, 290}}) {
    cases.push_back(
        {"Stamps" + std::to_string(w) + "x" + std::to_string(h),
         std::make_unique<GridMap>(maps::RandomSimplyConnectedMap(rng, 20000, 1, w, h))});
  }
  std::size_t compared = 0;
  for (const MapCase& c : cases) {
    if (!Passes(*c.Map)) continue;
    ExpectSameRecords(c);
    ++compared;
  }
  EXPECT_EQ(compared, cases.size());
}

// A map pre-calculated over the records of another one of its size (as after an edit): every
// slot the new contour does not fill reads empty again, on the window's grid, on swept grids with
// short and long contours and on grids written column by column.
TEST(RecordReferenceTest, AnEarlierPreCalculationLeavesNoSlotBehind) {
  std::mt19937 rng(41);
  struct Pair {
    std::string Name;
    GridMap Before, After;
  };
  std::vector<Pair> pairs;
  pairs.push_back({"Window", maps::Maze(7), maps::OpenRoom()});
  pairs.push_back({"SweptShort", maps::Maze(8, 150), maps::PillarField(1, 2, 150)});
  pairs.push_back({"SweptLong", maps::OpenRoom(200), maps::Maze(9, 200)});
  pairs.push_back({"ByColumn", maps::OpenRoom(300), maps::Maze(10, 300)});
  pairs.push_back({"ShortAfterLong", maps::Maze(11, 300), maps::OpenRoom(300)});
  for (Pair& p : pairs) {
    SCOPED_TRACE(p.Name);
    auto fast = std::make_unique<GridMap>(p.Before);
    ASSERT_EQ(Precalculate(*fast), Connectivity::Passes);
    fast->CellStates = p.After.CellStates;
    auto reference = std::make_unique<GridMap>(*fast);
    ASSERT_EQ(Precalculate(*fast), Connectivity::Passes);
    testing::ReferenceRecords(*reference);
    EXPECT_EQ(testing::RecordDifference(*fast, *reference), "");
  }
}

// The walk goes round the outer contour only when islands of wall stand in the free area (a map
// that fails the check, traced all the same): the runs that only an island's edges start keep
// their empty slots, on the rays' grid and on the swept one alike.
TEST(RecordReferenceTest, TracingAMapWithIslandsAgrees) {
  std::mt19937 rng(7);
  for (int side : {68, 150}) {
    SCOPED_TRACE(side);
    auto map = std::make_unique<GridMap>(maps::OpenRoom(side));
    for (int i = 0; i < side / 4; ++i) {
      const int x = 3 + static_cast<int>(rng() % static_cast<uint32_t>(side - 6));
      const int y = 3 + static_cast<int>(rng() % static_cast<uint32_t>(side - 6));
      testing::FillCells(*map, x, y, x + 1, y, csWall);
    }
    ASSERT_FALSE(Passes(*map));
    auto fast = std::make_unique<GridMap>(*map);
    TraceContour(*fast);
    auto reference = std::make_unique<GridMap>(*map);
    testing::ReferenceRecords(*reference);
    EXPECT_EQ(fast->ContourLength, reference->ContourLength);
    EXPECT_EQ(testing::RecordDifference(*fast, *reference), "");
  }
}

// Random walls in an open room at densities from a few islands to a maze of pieces, and maps that
// pass: the result, every cell's mark and MarksPending as the plain floods leave them.
TEST(RecordReferenceTest, ConnectivityCheckLeavesThePlainFloodsMarks) {
  std::mt19937 rng(2026);
  std::vector<MapCase> cases;
  for (int percent : {0, 1, 3, 10, 30, 60, 100}) {
    for (int i = 0; i < 4; ++i) {
      auto map = std::make_unique<GridMap>(maps::OpenRoom());
      for (int x = 1; x < map->Width() - 1; ++x) {
        for (int y = 1; y < map->Height() - 1; ++y) {
          if (static_cast<int>(rng() % 100) < percent) map->CellStates[x][y] = csWall;
        }
      }
      if (i == 3) map->CellStates[0][5] = csSpace;  // a hole in the ring
      cases.push_back(
          {"Walls" + std::to_string(percent) + "_" + std::to_string(i), std::move(map)});
    }
  }
  for (int i = 0; i < 6; ++i) {
    cases.push_back({"Passing" + std::to_string(i),
                     std::make_unique<GridMap>(maps::RandomSimplyConnectedMap(rng, 50 * i + 1))});
  }
  cases.push_back({"AllWalls", std::make_unique<GridMap>()});
  // One piece too many of either kind, and the crosswise block, each alone in an open room.
  const std::vector<std::pair<std::string, std::vector<std::pair<int, int>>>> walls = {
      {"OneWallIsland", {{30, 30}}},
      {"WallIslandOfTwoCells", {{30, 30}, {31, 30}}},
      {"FreeCellWalledIn", {{10, 1}, {11, 2}, {10, 3}, {9, 2}, {9, 1}, {11, 1}, {9, 3}, {11, 3}}},
      {"CrosswiseBlockOnTheRing", {{2, 1}, {1, 2}}},
  };
  for (const auto& [name, cells] : walls) {
    auto map = std::make_unique<GridMap>(maps::OpenRoom());
    for (const auto& [x, y] : cells) map->CellStates[x][y] = csWall;
    cases.push_back({name, std::move(map)});
  }
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto fast = std::make_unique<GridMap>(*c.Map);
    auto reference = std::make_unique<GridMap>(*c.Map);
    EXPECT_EQ(CheckSimplyConnected(*fast), testing::ReferenceCheck(*reference));
    EXPECT_EQ(fast->MarksPending, reference->MarksPending);
    EXPECT_EQ(testing::MapToText(*fast), testing::MapToText(*reference));
  }
}

}  // namespace
}  // namespace contournav
