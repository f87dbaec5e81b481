#include "canvas/map_render.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "canvas/raster_canvas.h"
#include "precalc/connectivity.h"
#include "precalc/contour.h"
#include "precalc/precalc.h"
#include "support/ascii_map.h"
#include "support/raster_compare.h"

namespace contournav {
namespace {

using testing::CompareRasters;
using testing::MapFromRows;

constexpr int kSize = 580;  // raster side: the map (client 16..560) plus a margin
constexpr TColor kPaper = 0x3A5F7D;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGreenLine = 0x00FF00;
constexpr TColor kMixed = 0x807F00;  // blue 128, green 127

// A map that is all wall with empty records, as after ResetMap, on the heap so that a read
// outside its arrays is caught.
std::unique_ptr<GridMap> WallMap() {
  auto map = std::make_unique<GridMap>();
  ResetMap(*map);
  return map;
}

// The expected grid: client pixels 16..560 on both axes, black on every 8th pixel, each cell's
// 7 x 7 inside in the colour of its state; paper elsewhere.
RasterCanvas ExpectedCells(const GridMap& map) {
  RasterCanvas picture(kSize, kSize, kPaper);
  for (int y = 16; y <= 560; ++y) {
    for (int x = 16; x <= 560; ++x) {
      const bool gridLine = (x - 16) % 8 == 0 || (y - 16) % 8 == 0;
      picture.SetPixel(x, y,
                       gridLine ? clBlack : CellColors[map.CellStates[(x - 16) / 8][(y - 16) / 8]]);
    }
  }
  return picture;
}

// Eight pixels from (x, y) rightwards or downwards.
void Row8(RasterCanvas& picture, int x, int y, TColor color) {
  for (int i = 0; i < 8; ++i) picture.SetPixel(x + i, y, color);
}
void Column8(RasterCanvas& picture, int x, int y, TColor color) {
  for (int i = 0; i < 8; ++i) picture.SetPixel(x, y + i, color);
}

RasterCanvas Draw(const GridMap& map) {
  RasterCanvas canvas(kSize, kSize, kPaper);
  DrawMap(map, canvas, 16, 16);
  return canvas;
}

TEST(DrawMapTest, AllWallMapIsGreyCellsOnBlackGridLines) {
  auto map = WallMap();
  map->TargetY = 100;  // no cross while TargetX is -1, whatever TargetY holds
  RasterCanvas expected(kSize, kSize, kPaper);
  for (int y = 16; y <= 560; ++y) {
    for (int x = 16; x <= 560; ++x) {
      expected.SetPixel(x, y, (x % 8 == 0 || y % 8 == 0) ? clBlack : clGray);
    }
  }
  EXPECT_EQ(CompareRasters(Draw(*map), expected, "all_wall"), "");
}

// The single free cell (1, 1) in the map's corner, pre-calculated: its four walls carry the angles
// 0/16383 (west), 16383/32767 (north), 32767/49151 (east), 49151/65535 (south). Two of the walls
// lie on the outer ring and get a line only on their inner side.
TEST(DrawMapTest, CornerCellGetsFourLinesColouredByAngle) {
  auto map = std::make_unique<GridMap>(MapFromRows({"##", "#."}));
  ASSERT_EQ(Precalculate(*map), Connectivity::Passes);

  RasterCanvas expected = ExpectedCells(*map);
  Column8(expected, 24, 24, 0xE01F00);  // east side of (0, 1): c = (8191 + 0) / 256 = 31
  Row8(expected, 24, 24, 0xA05F00);     // south side of (1, 0): c = 95, overdraws (24, 24)
  Row8(expected, 24, 32, 0x20DF00);     // north side of (1, 2): c = (32767 + 24575) / 256 = 223
  Column8(expected, 32, 24, 0x609F00);  // west side of (2, 1): c = 159
  EXPECT_EQ(CompareRasters(Draw(*map), expected, "corner_cell"), "");
}

// A wall cell (20, 20) in free space whose four neighbours' records are set by hand.
TEST(DrawMapTest, SidesTakeTheirColourFromTheNeighbourAndNorthOverdrawsWest) {
  auto map = std::make_unique<GridMap>(testing::OpenInterior());
  map->CellStates[20][20] = csWall;
  TCellSlices& west = map->CellSlices[19][20];
  west.WallE = 20;
  west.WallEAngleN = 0;
  west.WallEAngleS = 0;
  TCellSlices& east = map->CellSlices[21][20];
  east.WallW = 20;
  east.WallWAngleN = 65535;
  east.WallWAngleS = 65535;
  TCellSlices& north = map->CellSlices[20][19];
  north.WallS = 20;
  north.WallSAngleW = 0;
  north.WallSAngleE = 65535;
  TCellSlices& south = map->CellSlices[20][21];
  south.WallN = 20;
  south.WallNAngleW = 511;  // 511 / 2 + 1 / 2 = 255: c = 0, although (511 + 1) / 2 = 256
  south.WallNAngleE = 1;
  // Records toward other walls do not count: (40, 40)'s west neighbour names only a west wall.
  map->CellStates[40][40] = csWall;
  map->CellSlices[39][40].WallW = 0;

  RasterCanvas expected = ExpectedCells(*map);
  const int left = 16 + 8 * 20;
  const int top = 16 + 8 * 20;
  Column8(expected, left, top, kBlue);
  Column8(expected, left + 8, top, kGreenLine);
  Row8(expected, left, top, kMixed);
  Row8(expected, left, top + 8, kBlue);
  EXPECT_EQ(CompareRasters(Draw(*map), expected, "hand_set_sides"), "");
}

// Flood marks are shown until cleared: walls green, reached space lime, unreached space silver, and
// no line on a marked wall; drawing leaves the map as it was, and once the marks are cleared the
// next draw is ordinary.
TEST(DrawMapTest, MarksAreShownUntilCleared) {
  auto map = WallMap();
  map->CellStates[10][3] = csSpace;
  map->CellStates[4][20] = csSpace;
  map->CellSlices[10][3].WallW = 9;  // both angles 0: a blue line on the east side of (9, 3)
  map->CellSlices[10][3].WallWAngleN = 0;
  map->CellSlices[10][3].WallWAngleS = 0;
  ASSERT_EQ(CheckSimplyConnected(*map), Connectivity::NotSimplyConnected);
  ASSERT_TRUE(map->MarksPending);

  RasterCanvas marked = ExpectedCells(*map);
  EXPECT_EQ(marked.Pixel(16 + 8 * 4 + 3, 16 + 8 * 20 + 3), clLime);
  EXPECT_EQ(marked.Pixel(16 + 8 * 10 + 3, 16 + 8 * 3 + 3), clSilver);
  EXPECT_EQ(marked.Pixel(16 + 3, 16 + 3), clGreen);
  EXPECT_EQ(CompareRasters(Draw(*map), marked, "marks_shown"), "");
  EXPECT_TRUE(map->MarksPending);
  EXPECT_EQ(map->CellStates[4][20], csSpaceMark);
  ClearPendingMarks(*map);
  EXPECT_FALSE(map->MarksPending);
  EXPECT_EQ(map->CellStates[4][20], csSpace);
  EXPECT_EQ(map->CellStates[0][0], csWall);

  RasterCanvas plain = ExpectedCells(*map);
  Column8(plain, 16 + 8 * 10, 16 + 8 * 3, kBlue);
  EXPECT_EQ(CompareRasters(Draw(*map), plain, "marks_cleared"), "");
}

// Target crosses: two red diagonals of 17 pixels through the target's client pixel.
struct CrossCase {
  std::string Name;
  int TargetX, TargetY;
};

class DrawMapCrossTest : public ::testing::TestWithParam<CrossCase> {};

TEST_P(DrawMapCrossTest, CrossSpansEightPixelsEachWay) {
  auto map = WallMap();
  map->TargetX = GetParam().TargetX;
  map->TargetY = GetParam().TargetY;
  RasterCanvas expected = ExpectedCells(*map);
  const int tx = 16 + GetParam().TargetX;
  const int ty = 16 + GetParam().TargetY;
  for (int i = -8; i <= 8; ++i) {
    expected.SetPixel(tx + i, ty + i, clRed);
    expected.SetPixel(tx + i, ty - i, clRed);
  }
  EXPECT_EQ(CompareRasters(Draw(*map), expected, GetParam().Name), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawMapCrossTest,
                         ::testing::Values(CrossCase{"AtMapOrigin", 0, 0},  // client 8..24
                                           CrossCase{"AtLastPixel", 543, 543},
                                           CrossCase{"Inside", 200, 37}),
                         [](const auto& testCase) { return testCase.param.Name; });

// Free cells (1, 1) and (2, 1), pre-calculated (six edges, angles c * 65535 / 6), then (3, 1)
// painted free. Its record still holds -1, so the walls around it get no line, while the records
// from the pre-calculation still give the other walls theirs.
TEST(DrawMapTest, PaintedOverMapUsesTheOldRecords) {
  auto map = std::make_unique<GridMap>(MapFromRows({"###", "#.."}));
  ASSERT_EQ(Precalculate(*map), Connectivity::Passes);
  map->CellStates[3][1] = csSpace;

  RasterCanvas expected = ExpectedCells(*map);
  Column8(expected, 24, 24, 0xEA1500);  // east of (0, 1): 10922 and 0
  Row8(expected, 24, 24, 0xC03F00);     // south of (1, 0): 10922 and 21845
  Row8(expected, 24, 32, 0x15EA00);     // north of (1, 2): 65535 and 54612
  Row8(expected, 32, 24, 0x956A00);     // south of (2, 0): 21845 and 32767
  Row8(expected, 32, 32, 0x40BF00);     // north of (2, 2): 54612 and 43690
  EXPECT_EQ(CompareRasters(Draw(*map), expected, "painted_over"), "");
}

}  // namespace
}  // namespace contournav
