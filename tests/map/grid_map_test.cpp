/*
 * Checks the grid's basic operations by running each one on a map in a known state and comparing
 * the cells afterwards. The brush tests collect the free cells into a set of coordinates and
 * compare it with an expected block, so a missing cell and an extra one both fail. The other tests
 * read states, slots and target directly, covering a new map, the removal of marks and a reset. A
 * new map and a reset one differ: wall slots start at 0 but are -1 after a reset.
 */
#include "map/grid_map.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <utility>

#include "support/ascii_map.h"

namespace contournav {
namespace {

using CellSet = std::set<std::pair<int, int>>;

CellSet FreeCells(const GridMap& map) {
  CellSet cells;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      // Every state other than csWall counts, so a marked wall would be listed as free; the maps
      // passed here carry no marks.
      if (map.CellStates[x][y] != csWall) cells.insert({x, y});
    }
  }
  return cells;
}

// Both corners are inclusive, so equal corners give one cell.
CellSet Block(int x0, int y0, int x1, int y1) {
  CellSet cells;
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) cells.insert({x, y});
  }
  return cells;
}

struct BrushCase {
  const char* Name;
  int X, Y, Size;
  int X0, Y0, X1, Y1;  // expected painted block, inclusive
};

class StampBrushTest : public ::testing::TestWithParam<BrushCase> {};

TEST_P(StampBrushTest, PaintsTheClampedSquare) {
  const BrushCase& c = GetParam();
  auto map = std::make_unique<GridMap>();
  ResetMap(*map);
  StampBrush(*map, c.X, c.Y, c.Size, true);
  EXPECT_EQ(FreeCells(*map), Block(c.X0, c.Y0, c.X1, c.Y1));
}

// The block starts at the centre less half the size, rounded down: size 2 at 10 covers 9 to 10,
// size 3 would cover 9 to 11. Each end is then clamped to 1..66 by itself, so a brush wholly
// outside still paints the nearest edge cells: size 3 at -20 spans -21 to -19 and collapses onto
// column 1. In the last case, subtracting 5 from INT32_MIN would overflow 32-bit arithmetic.
INSTANTIATE_TEST_SUITE_P(
    Cases, StampBrushTest,
    ::testing::Values(BrushCase{"CornerSize1", 0, 0, 1, 1, 1, 1, 1},
                      BrushCase{"EvenSizeReachesWestAndNorth", 10, 10, 2, 9, 9, 10, 10},
                      BrushCase{"EastEdge", 67, 5, 4, 65, 3, 66, 6},
                      BrushCase{"FarWestCollapsesOntoColumn1", -20, 5, 3, 1, 4, 1, 6},
                      BrushCase{"LargestBrushCentred", 33, 33, 11, 28, 28, 38, 38},
                      BrushCase{"SouthEdge", 5, 67, 3, 4, 66, 6, 66},
                      BrushCase{"NorthEdgeEven", 20, 1, 6, 17, 1, 22, 3},
                      BrushCase{"WhollyOffSouthEast", 500, 900, 2, 66, 66, 66, 66},
                      BrushCase{"ExtremeCentre", INT32_MIN, INT32_MAX, 11, 1, 66, 1, 66}),
    [](const ::testing::TestParamInfo<BrushCase>& p) { return p.param.Name; });

TEST(StampBrushTest, WallBrushPaintsWalls) {
  GridMap map = testing::OpenInterior();
  StampBrush(map, 10, 10, 3, false);
  const CellSet free = FreeCells(map);
  for (const auto& cell : Block(9, 9, 11, 11)) EXPECT_EQ(free.count(cell), 0u);
  // The total shows that nothing outside the 3 x 3 block changed: 4356 - 9 = 4347 cells stay free.
  EXPECT_EQ(free.size(), 66u * 66u - 9u);
}

TEST(StampBrushTest, RingStaysWallAfterRandomStamps) {
  auto map = std::make_unique<GridMap>();
  ResetMap(*map);
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coord(-30, 100);
  std::uniform_int_distribution<int> size(1, 11);
  for (int i = 0; i < 2000; ++i) {
    if (i % 500 == 499) ResetMap(*map);
    StampBrush(*map, coord(rng), coord(rng), size(rng), rng() % 4 != 0);
  }
  for (int k = 0; k < MapSize; ++k) {
    EXPECT_EQ(map->CellStates[k][0], csWall);
    EXPECT_EQ(map->CellStates[k][MapSize - 1], csWall);
    EXPECT_EQ(map->CellStates[0][k], csWall);
    EXPECT_EQ(map->CellStates[MapSize - 1][k], csWall);
  }
}

TEST(ClearMarksTest, KeepsTheLowBit) {
  auto map = std::make_unique<GridMap>();
  const uint8_t states[4] = {csWall, csSpace, csWallMark, csSpaceMark};
  for (int x = 0; x < MapSize; ++x) {
    // The index steps through all four states along both axes. Odd entries are the space states,
    // so the expected cell after clearing is the index modulo 2.
    for (int y = 0; y < MapSize; ++y) map->CellStates[x][y] = states[(x + 3 * y) % 4];
  }
  ClearMarks(*map);
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) EXPECT_EQ(map->CellStates[x][y], (x + 3 * y) % 2);
  }
  // Clearing a map without marks must change nothing.
  auto unmarked = std::make_unique<GridMap>(*map);
  ClearMarks(*map);
  EXPECT_EQ(map->CellStates, unmarked->CellStates);
}

TEST(FreshMapTest, StartsZeroWithoutTarget) {
  auto map = std::make_unique<GridMap>();
  EXPECT_EQ(map->TargetX, -1);
  EXPECT_EQ(map->TargetY, -1);
  EXPECT_EQ(map->ContourLength, 0);
  EXPECT_FALSE(map->MarksPending);
  EXPECT_EQ(map->CellSlices[5][7].WallN, 0);
  EXPECT_EQ(map->CellSlices[5][7].CornerNWAngle, 0);
}

TEST(ResetMapTest, EmptiesSlotsAndTargetButKeepsAngles) {
  auto map = std::make_unique<GridMap>();
  for (std::size_t i = 0; i < map->CellSlices.Count(); ++i) {
    TCellSlices& c = map->CellSlices.Data()[i];
    c.WallN = 3;
    c.CornerSE = {4, 5};
    c.WallNAngleW = 111;
    c.CornerNWAngle = 65535;
  }
  // This opens the outer ring too, so the reset has to restore it as wall.
  std::memset(map->CellStates.Data(), csSpace, map->CellStates.Bytes());
  map->CellStates[20][20] = csSpaceMark;
  map->TargetX = 100;
  map->TargetY = 200;
  map->ContourLength = 77;
  ResetMap(*map);
  EXPECT_EQ(map->TargetX, -1);
  EXPECT_EQ(map->TargetY, -1);
  // The contour length outlives a reset, as do the angles checked below.
  EXPECT_EQ(map->ContourLength, 77);
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      const TCellSlices& c = map->CellSlices[x][y];
      ASSERT_EQ(map->CellStates[x][y], csWall);
      ASSERT_EQ(c.WallN, -1);
      ASSERT_EQ(c.WallS, -1);
      ASSERT_EQ(c.WallW, -1);
      ASSERT_EQ(c.WallE, -1);
      for (const CornerCell& corner : {c.CornerSE, c.CornerSW, c.CornerNE, c.CornerNW}) {
        ASSERT_EQ(corner.X, -1);
        ASSERT_EQ(corner.Y, -1);
      }
      ASSERT_EQ(c.WallNAngleW, 111);
      ASSERT_EQ(c.CornerNWAngle, 65535);
    }
  }
}

}  // namespace
}  // namespace contournav
