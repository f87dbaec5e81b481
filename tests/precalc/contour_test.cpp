#include "precalc/contour.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "maps/map_kinds.h"
#include "precalc/connectivity.h"
#include "precalc/precalc.h"
#include "precalc/slices.h"
#include "support/ascii_map.h"

namespace contournav {
namespace {

using testing::MapToText;

// Runs the pre-calculation as the mode switch does and returns the map.
std::unique_ptr<GridMap> Precalc(GridMap built) {
  auto map = std::make_unique<GridMap>(built);
  EXPECT_EQ(Precalculate(*map), Connectivity::Passes) << MapToText(*map);
  return map;
}

bool AnyCorner(const TCellSlices& c) {
  return c.CornerSE.X != -1 || c.CornerSW.X != -1 || c.CornerNE.X != -1 || c.CornerNW.X != -1;
}

int CellsWithCorner(const GridMap& map) {
  int count = 0;
  for (std::size_t i = 0; i < map.CellSlices.Count(); ++i) {
    count += AnyCorner(map.CellSlices.Data()[i]) ? 1 : 0;
  }
  return count;
}

TEST(TurnTest, RowsTurnAroundTheRing) {
  const int32_t cw[4] = {1, 2, 3, 0};
  const int32_t ccw[4] = {3, 0, 1, 2};
  for (int32_t row = 0; row < 4; ++row) {
    EXPECT_EQ(TurnCw(row), cw[row]);
    EXPECT_EQ(TurnCcw(row), ccw[row]);
  }
}

class SingleCellTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SingleCellTest, FourEdgesQuarterOfTheRingEach) {
  const auto [x, y] = GetParam();
  auto map = Precalc(maps::SingleCell(x, y));
  EXPECT_EQ(map->ContourLength, 4);
  const TCellSlices& c = map->CellSlices[x][y];
  EXPECT_EQ(c.WallW, x - 1);
  EXPECT_EQ(c.WallWAngleS, 0);
  EXPECT_EQ(c.WallWAngleN, 16383);
  EXPECT_EQ(c.WallN, y - 1);
  EXPECT_EQ(c.WallNAngleW, 16383);
  EXPECT_EQ(c.WallNAngleE, 32767);
  EXPECT_EQ(c.WallE, x + 1);
  EXPECT_EQ(c.WallEAngleN, 32767);
  EXPECT_EQ(c.WallEAngleS, 49151);
  EXPECT_EQ(c.WallS, y + 1);
  EXPECT_EQ(c.WallSAngleE, 49151);
  EXPECT_EQ(c.WallSAngleW, 65535);
  EXPECT_EQ(CellsWithCorner(*map), 0);
}

INSTANTIATE_TEST_SUITE_P(Cells, SingleCellTest,
                         ::testing::Values(std::pair{1, 1}, std::pair{33, 20}, std::pair{66, 66},
                                           std::pair{1, 66}, std::pair{66, 1}));

TEST(TraceContourTest, OpenInterior) {
  auto map = Precalc(maps::OpenRoom());
  EXPECT_EQ(map->ContourLength, 264);
  const TCellSlices& c = map->CellSlices[1][1];
  EXPECT_EQ(c.WallN, 0);
  EXPECT_EQ(c.WallS, 67);
  EXPECT_EQ(c.WallW, 0);
  EXPECT_EQ(c.WallE, 67);
  EXPECT_EQ(c.WallWAngleS, 0);
  EXPECT_EQ(c.WallWAngleN, 248);
  EXPECT_EQ(c.WallNAngleW, 248);
  EXPECT_EQ(c.WallNAngleE, 496);
  EXPECT_EQ(CellsWithCorner(*map), 0);
}

TEST(TraceContourTest, AttachedWallCellLengthensTheContourByTwo) {
  GridMap built = maps::OpenRoom();
  built.CellStates[1][2] = csWall;
  EXPECT_EQ(Precalc(built)->ContourLength, 266);
}

TEST(TraceContourTest, MarksClearedAndStaleSlotsEmptied) {
  auto map = std::make_unique<GridMap>(maps::OpenRoom());
  map->CellStates[1][2] = csWall;
  ASSERT_EQ(CheckSimplyConnected(*map), Connectivity::Passes);
  // Leftovers of an earlier pre-calculation on the cell that is now a wall.
  map->CellSlices[1][2].WallN = 5;
  map->CellSlices[1][2].CornerNW = {3, 3};
  TraceContour(*map);
  EXPECT_EQ(map->CellStates[1][2], csWall);
  EXPECT_EQ(map->CellStates[1][1], csSpace);
  EXPECT_EQ(map->CellStates[0][0], csWall);
  EXPECT_EQ(map->CellSlices[1][2].WallN, -1);
  EXPECT_EQ(map->CellSlices[1][2].CornerNW.X, -1);
}

// A wall column x = 30, y = 1..40 hanging from the top: its lowest cell (30, 40) has the only
// two convex corners. The south-west fan (end of edge 69) and the south-east fan (end of edge 70)
// share the rows below it between them.
TEST(TraceContourTest, HangingColumnCastsTwoFans) {
  GridMap built = maps::OpenRoom();
  testing::FillCells(built, 30, 1, 30, 40, csWall);
  auto map = Precalc(built);
  EXPECT_EQ(map->ContourLength, 344);
  for (int x = 1; x <= 66; ++x) {
    for (int y = 1; y <= 66; ++y) {
      if (map->CellStates[x][y] == csWall) continue;
      SCOPED_TRACE(::testing::Message() << "cell (" << x << ", " << y << ")");
      const TCellSlices& c = map->CellSlices[x][y];
      EXPECT_EQ(c.CornerSE.X, -1);
      EXPECT_EQ(c.CornerSW.X, -1);
      if (y <= 40 || x == 30) {
        EXPECT_FALSE(AnyCorner(c));
      } else if (x < 30) {
        EXPECT_EQ(c.CornerNW.X, -1);
        EXPECT_EQ(c.CornerNE.X, 30);
        EXPECT_EQ(c.CornerNE.Y, 40);
        EXPECT_EQ(c.CornerNEAngle, 13335);
      } else {
        EXPECT_EQ(c.CornerNE.X, -1);
        EXPECT_EQ(c.CornerNW.X, 30);
        EXPECT_EQ(c.CornerNW.Y, 40);
        EXPECT_EQ(c.CornerNWAngle, 13526);
      }
    }
  }
}

// Two hanging columns, x = 20 down to y = 30 and x = 40 down to y = 10. Both south-east fans reach
// (50, 31) and (60, 60); the later fan replaces the stored corner only where that corner lies
// farther from the later fan's first cell (41, 11) than the cell does.
TEST(TraceContourTest, LaterFanReplacesOnlyFartherCorners) {
  GridMap built = maps::OpenRoom();
  testing::FillCells(built, 20, 1, 20, 30, csWall);
  testing::FillCells(built, 40, 1, 40, 10, csWall);
  auto map = Precalc(built);
  const TCellSlices& near = map->CellSlices[50][31];
  EXPECT_EQ(near.CornerNW.X, 40);
  EXPECT_EQ(near.CornerNW.Y, 10);
  EXPECT_EQ(near.CornerNWAngle, 21146);
  const TCellSlices& far = map->CellSlices[60][60];
  EXPECT_EQ(far.CornerNW.X, 20);
  EXPECT_EQ(far.CornerNW.Y, 30);
  EXPECT_EQ(far.CornerNWAngle, 9715);
}

// The loader refuses maps whose ring is not wall, but the walk, rays and fans must stay inside the
// grid on such a map all the same (the sanitizers watch every access) and stop within the longest
// possible contour.
TEST(TraceContourTest, BrokenRingStaysInsideTheGrid) {
  struct RingCase {
    std::string Name;
    std::function<void(GridMap&)> Build;
  };
  std::vector<RingCase> cases = {
      {"AllFree", [](GridMap& m) { testing::FillCells(m, 0, 0, 67, 67, csSpace); }},
      {"GapsInOpenRoom",
       [](GridMap& m) {
         m = maps::OpenRoom();
         for (const auto& [x, y] :
              {std::pair{0, 10}, {67, 20}, {30, 0}, {40, 67}, {0, 0}, {67, 67}}) {
           m.CellStates[x][y] = csSpace;
         }
       }},
      {"OpenTopLeftCorner",
       [](GridMap& m) {
         m = maps::SingleCell(1, 1);
         m.CellStates[0][0] = m.CellStates[1][0] = m.CellStates[0][1] = csSpace;
       }},
      {"PillarsWithOpenSides",
       [](GridMap& m) {
         m = maps::PillarField();
         testing::FillCells(m, 0, 0, 0, 67, csSpace);
         testing::FillCells(m, 0, 67, 67, 67, csSpace);
       }},
  };
  for (uint32_t seed = 0; seed < 20; ++seed) {
    cases.push_back({"MazeWithHoledRing" + std::to_string(seed), [seed](GridMap& m) {
                       m = maps::Maze(seed);
                       std::mt19937 rng(seed);
                       std::uniform_int_distribution<int> coord(0, MapSize - 1);
                       for (int k = 0; k < 40; ++k) {
                         const int along = coord(rng);
                         const int side = k % 4;
                         const int x = side == 0 ? 0 : side == 1 ? 67 : along;
                         const int y = side == 2 ? 0 : side == 3 ? 67 : along;
                         m.CellStates[x][y] = csSpace;
                       }
                     }});
  }
  auto map = std::make_unique<GridMap>();
  for (const RingCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetMap(*map);
    c.Build(*map);
    TraceContour(*map);
    EXPECT_GE(map->ContourLength, 0);
    EXPECT_LE(map->ContourLength, 2 * MapSize * (MapSize - 1));
    // Rays and fans from every ring cell, in every direction.
    for (int edge = 0; edge < MapSize; edge += MapSize - 1) {
      for (int along = 0; along < MapSize; ++along) {
        for (int kind = 0; kind < 4; ++kind) {
          CastAxisSlice(*map, edge, along, edge, along, 1, 2, kind);
          CastAxisSlice(*map, along, edge, along, edge, 1, 2, kind);
        }
        for (int kind = 4; kind < 8; ++kind) {
          CastCornerSlice(*map, edge, along, edge, along, 3, kind);
          CastCornerSlice(*map, along, edge, along, edge, 3, kind);
        }
      }
    }
  }
}

TEST(TraceContourTest, RaysFromOutsideTheGridWriteNothing) {
  auto map = std::make_unique<GridMap>();
  testing::FillCells(*map, 0, 0, MapSize - 1, MapSize - 1, csSpace);
  ResetCells(*map);
  auto before = std::make_unique<GridMap>(*map);
  for (const auto& [x, y] : {std::pair{-1, 5}, {68, 5}, {5, -1}, {5, 68}, {-1000, 70000}}) {
    for (int kind = 0; kind < 4; ++kind) CastAxisSlice(*map, x, y, 0, 0, 1, 2, kind);
    for (int kind = 4; kind < 8; ++kind) CastCornerSlice(*map, x, y, 0, 0, 3, kind);
  }
  EXPECT_EQ(map->CellSlices, before->CellSlices);
}

// Every edge end's angle is written into the axis fields of the free cell beside the edge, so the
// distinct angles of all axis fields are the distinct end angles: L + 1 of them, less the points
// that share an angle once the contour is longer than the ring.
TEST(TraceContourTest, PointsShareAnAngleOnlyPastTheRing) {
  for (const int side : {68, 300}) {
    SCOPED_TRACE(side);
    auto map = std::make_unique<GridMap>(maps::Maze(1, side));
    ASSERT_EQ(Precalculate(*map), Connectivity::Passes);
    const int32_t length = map->ContourLength;
    EXPECT_EQ(length > 65535, side == 300) << length;
    std::set<uint16_t> angles;
    for (int x = 0; x < map->Width(); ++x) {
      for (int y = 0; y < map->Height(); ++y) {
        const TCellSlices& c = map->CellSlices[x][y];
        if (!IsFree(*map, x, y)) continue;
        if (c.WallN != -1) angles.insert({c.WallNAngleW, c.WallNAngleE});
        if (c.WallS != -1) angles.insert({c.WallSAngleW, c.WallSAngleE});
        if (c.WallW != -1) angles.insert({c.WallWAngleN, c.WallWAngleS});
        if (c.WallE != -1) angles.insert({c.WallEAngleN, c.WallEAngleS});
      }
    }
    EXPECT_EQ(static_cast<int32_t>(angles.size()), length + 1 - PointsSharingAnAngle(length));
  }
}

}  // namespace
}  // namespace contournav
