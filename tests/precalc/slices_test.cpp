#include "precalc/slices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "maps/map_kinds.h"

namespace contournav {
namespace {

// Cells whose record differs between the two maps.
std::vector<std::pair<int, int>> ChangedCells(const GridMap& a, const GridMap& b) {
  std::vector<std::pair<int, int>> changed;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (std::memcmp(&a.CellSlices[x][y], &b.CellSlices[x][y], sizeof(TCellSlices)) != 0) {
        changed.emplace_back(x, y);
      }
    }
  }
  return changed;
}

struct AxisCase {
  const char* Name;
  int32_t Kind;
  int Dx, Dy;                  // ray direction
  int16_t TCellSlices::*Wall;  // coordinate field
  uint16_t TCellSlices::*Angle1;
  uint16_t TCellSlices::*Angle2;
  bool StoresY;
};

const AxisCase kAxisCases[] = {
    {"North", 0, 0, -1, &TCellSlices::WallS, &TCellSlices::WallSAngleE, &TCellSlices::WallSAngleW,
     true},
    {"East", 1, 1, 0, &TCellSlices::WallW, &TCellSlices::WallWAngleS, &TCellSlices::WallWAngleN,
     false},
    {"South", 2, 0, 1, &TCellSlices::WallN, &TCellSlices::WallNAngleW, &TCellSlices::WallNAngleE,
     true},
    {"West", 3, -1, 0, &TCellSlices::WallE, &TCellSlices::WallEAngleN, &TCellSlices::WallEAngleS,
     false},
};

class CastAxisSliceTest : public ::testing::TestWithParam<AxisCase> {};

// The wall in the ray's way has free cells beyond it, which the ray must not reach.
TEST_P(CastAxisSliceTest, BlockedRayWritesOnlyItsFirstCell) {
  const AxisCase& c = GetParam();
  auto map = std::make_unique<GridMap>(maps::OpenRoom());
  const int x = 30, y = 30;
  map->CellStates[x + c.Dx][y + c.Dy] = csWall;
  auto before = std::make_unique<GridMap>(*map);
  CastAxisSlice(*map, x, y, 11, 12, 40000, 50000, c.Kind);
  ASSERT_EQ(ChangedCells(*before, *map), (std::vector<std::pair<int, int>>{{x, y}}));
  const TCellSlices& cell = map->CellSlices[x][y];
  EXPECT_EQ(cell.*c.Wall, c.StoresY ? 12 : 11);
  EXPECT_EQ(cell.*c.Angle1, 40000);
  EXPECT_EQ(cell.*c.Angle2, 50000);
}

TEST_P(CastAxisSliceTest, OpenRayWritesUpToTheRing) {
  const AxisCase& c = GetParam();
  auto map = std::make_unique<GridMap>(maps::OpenRoom());
  auto before = std::make_unique<GridMap>(*map);
  CastAxisSlice(*map, 30, 30, 1, 2, 65535, 0, c.Kind);
  std::vector<std::pair<int, int>> expected;
  for (int x = 30, y = 30; map->CellStates[x][y] != csWall; x += c.Dx, y += c.Dy)
    expected.push_back({x, y});
  std::sort(expected.begin(), expected.end());
  ASSERT_EQ(ChangedCells(*before, *map), expected);
  for (const auto& [x, y] : expected) {
    EXPECT_EQ(map->CellSlices[x][y].*c.Wall, c.StoresY ? 2 : 1);
    EXPECT_EQ(map->CellSlices[x][y].*c.Angle1, 65535);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, CastAxisSliceTest, ::testing::ValuesIn(kAxisCases),
                         [](const auto& param) { return std::string(param.param.Name); });

// Two south-east fans on an open interior. The first fills every empty slot of its quadrant; the
// second, whose first cell (20, 10) lies 11 + 1 = 12 from the first fan's wall cell (9, 9),
// replaces the stored corner only in cells closer than 12 to (20, 10).
TEST(CastCornerSliceTest, EqualDistanceKeepsTheStoredCorner) {
  auto map = std::make_unique<GridMap>(maps::OpenRoom());
  CastCornerSlice(*map, 10, 10, 9, 9, 100, 5);
  CastCornerSlice(*map, 20, 10, 19, 9, 200, 5);
  struct Expect {
    int X, Y;
    int16_t CornerX;
    uint16_t Angle;
  };
  const Expect kCells[] = {
      {10, 10, 9, 100},  // only the first fan reaches it
      {20, 10, 19, 200}, {31, 10, 19, 200}, {32, 10, 9, 100}, {40, 10, 9, 100}, {20, 21, 19, 200},
      {20, 22, 9, 100},  {25, 16, 19, 200}, {25, 17, 9, 100}, {26, 16, 9, 100}, {66, 66, 9, 100},
  };
  for (const Expect& e : kCells) {
    SCOPED_TRACE(::testing::Message() << "cell (" << e.X << ", " << e.Y << ")");
    const TCellSlices& c = map->CellSlices[e.X][e.Y];
    EXPECT_EQ(c.CornerNW.X, e.CornerX);
    EXPECT_EQ(c.CornerNW.Y, 9);
    EXPECT_EQ(c.CornerNWAngle, e.Angle);
    EXPECT_EQ(c.CornerNE.X, -1);
    EXPECT_EQ(c.CornerSE.X, -1);
    EXPECT_EQ(c.CornerSW.X, -1);
  }
  EXPECT_EQ(map->CellSlices[9][10].CornerNW.X, -1);
  EXPECT_EQ(map->CellSlices[10][9].CornerNW.X, -1);
}

struct FanCase {
  const char* Name;
  int32_t Kind;
  int Dx, Dy;                     // fan direction
  CornerCell TCellSlices::*Slot;  // named for the way back to the corner
  uint16_t TCellSlices::*Angle;
};

const FanCase kFanCases[] = {
    {"NorthEast", 4, 1, -1, &TCellSlices::CornerSW, &TCellSlices::CornerSWAngle},
    {"SouthEast", 5, 1, 1, &TCellSlices::CornerNW, &TCellSlices::CornerNWAngle},
    {"SouthWest", 6, -1, 1, &TCellSlices::CornerNE, &TCellSlices::CornerNEAngle},
    {"NorthWest", 7, -1, -1, &TCellSlices::CornerSE, &TCellSlices::CornerSEAngle},
};

class CastCornerSliceTest : public ::testing::TestWithParam<FanCase> {};

// A fan from (33, 33) with one wall cell in its quadrant, at offset (4, 2): the wall shades the
// cells behind it on its row (horizontal sub-ray) but not the columns of the diagonal cells
// beyond it, which their own vertical sub-rays reach.
TEST_P(CastCornerSliceTest, CoversItsQuadrantUpToWalls) {
  const FanCase& c = GetParam();
  auto map = std::make_unique<GridMap>(maps::OpenRoom());
  const int x = 33, y = 33;
  map->CellStates[x + 4 * c.Dx][y + 2 * c.Dy] = csWall;
  CastCornerSlice(*map, x, y, x - c.Dx, y - c.Dy, 777, c.Kind);
  for (int cx = 1; cx <= 66; ++cx) {
    for (int cy = 1; cy <= 66; ++cy) {
      const int p = (cx - x) * c.Dx;  // offsets counted in the fan's direction
      const int q = (cy - y) * c.Dy;
      const bool shaded = q == 2 && p >= 4;
      const bool reached = p >= 0 && q >= 0 && !shaded;
      const TCellSlices& cell = map->CellSlices[cx][cy];
      ASSERT_EQ((cell.*c.Slot).X != -1, reached) << "cell (" << cx << ", " << cy << ")";
      if (!reached) continue;
      ASSERT_EQ((cell.*c.Slot).X, x - c.Dx);
      ASSERT_EQ((cell.*c.Slot).Y, y - c.Dy);
      ASSERT_EQ(cell.*c.Angle, 777);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, CastCornerSliceTest, ::testing::ValuesIn(kFanCases),
                         [](const auto& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace contournav
