#include "canvas/analysis_drawing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "canvas/raster_canvas.h"
#include "nav/fixtures/trail_loop_map.h"
#include "nav/probe.h"
#include "support/ascii_map.h"
#include "support/raster_compare.h"

namespace contournav {
namespace {

using testing::CompareRasters;

constexpr TColor kPaper = 0xFFFFFF;
constexpr int kSize = 580;

// Pixels of a horizontal or vertical run, both ends included.
void Segment(RasterCanvas& picture, int x0, int y0, int x1, int y1, TColor color) {
  const int dx = x1 > x0 ? 1 : (x1 < x0 ? -1 : 0);
  const int dy = y1 > y0 ? 1 : (y1 < y0 ? -1 : 0);
  for (int x = x0, y = y0;; x += dx, y += dy) {
    picture.SetPixel(x, y, color);
    if (x == x1 && y == y1) break;
  }
}

// What the session does on an analysis click, with the map's origin at client (16, 16).
std::optional<int32_t> AnalyseAndDraw(const GridMap& map, Canvas& canvas, int32_t px, int32_t py) {
  const PlaceAnalysis analysis = AnalysePlace(map, px, py);
  DrawPlaceAnalysis(analysis, canvas, 16, 16);
  return analysis.Angle;
}

TEST(PlaceAnalysisDrawingTest, WallCellSeesNothing) {
  auto map = testing::PrecalculatedOpenInterior();
  RasterCanvas canvas(kSize, kSize, kPaper);
  EXPECT_EQ(AnalyseAndDraw(*map, canvas, 4, 300), std::nullopt);
  EXPECT_EQ(CompareRasters(canvas, RasterCanvas(kSize, kSize, kPaper), "analysis_wall_cell"), "");
}

TEST(PlaceAnalysisDrawingTest, ReturnsAngleZero) {
  auto map = std::make_unique<GridMap>();
  ResetMap(*map);
  map->CellSlices[4][4].CornerNW = {3, 3};  // point (31, 31), 1 from the place
  map->CellSlices[4][4].CornerNWAngle = 0;
  map->CellSlices[4][4].WallW = 1;
  map->CellSlices[4][4].WallWAngleN = map->CellSlices[4][4].WallWAngleS = 900;
  RasterCanvas canvas(kSize, kSize, kPaper);
  EXPECT_EQ(AnalyseAndDraw(*map, canvas, 32, 32), 0);
}

// In the open interior the place (100, 200) sees the ring's west wall nearest, 95 pixels away.
// Its trail runs north along it, then keeps 94, 93 and 92 pixels from the north, east and south
// walls as each becomes nearest, and stops on coming back to cell row 25 of the west wall.
TEST(PlaceAnalysisDrawingTest, WestWallPictureAndTrail) {
  auto map = testing::PrecalculatedOpenInterior();
  RasterCanvas canvas(kSize, kSize, kPaper);
  const std::optional<int32_t> angle = AnalyseAndDraw(*map, canvas, 100, 200);
  // West side of (1, 25) is edge 240 of 264: angles 59577 (south end) and 59825 (north end).
  EXPECT_EQ(angle, 59701);

  RasterCanvas expected(kSize, kSize, kPaper);
  const int x = 116;
  const int y = 216;
  Segment(expected, x, y, x, 17, clRed);               // WallN 0: to (116, 16)
  Segment(expected, x, y, x, 551, clRed);              // WallS 67: to (116, 552)
  Segment(expected, x, y, 21, y, clRed);               // WallW 0: to (20, 216)
  Segment(expected, x, y, 555, y, clRed);              // WallE 67: to (556, 216)
  Segment(expected, x, y, 22, y, kAnalysisLineColor);  // to the point (21, 216), level
  testing::Dot(expected, 21, 216, kAnalysisDotColor);
  Segment(expected, 116, 216, 116, 115, clFuchsia);  // second pixel (116, 215)
  Segment(expected, 116, 115, 461, 115, clFuchsia);
  Segment(expected, 461, 115, 461, 462, clFuchsia);
  Segment(expected, 461, 462, 113, 462, clFuchsia);
  Segment(expected, 113, 462, 113, 224, clFuchsia);  // (113, 223) has the start angle: not drawn
  EXPECT_EQ(CompareRasters(canvas, expected, "analysis_west_wall"), "");
}

// The place (83, 86) lies at offset (3, 6) in cell (10, 10); each slice line aims at the same
// offset within its wall cell and stops one pixel short of it. The nearest candidate is the south
// wall, whose trail runs west and ends where cell (9, 10), with empty records, begins.
TEST(PlaceAnalysisDrawingTest, SliceLinesAimAtThePlaceOffsetInTheWallCell) {
  auto map = std::make_unique<GridMap>(testing::OpenInterior());
  TCellSlices& c = map->CellSlices[10][10];
  c.WallS = 11;  // point (83, 90), 4 away
  c.WallSAngleW = 500;
  c.WallSAngleE = 700;
  c.WallW = 4;  // point (37, 86)
  c.WallWAngleN = c.WallWAngleS = 100;
  c.CornerSE = {13, 13};  // point (104, 104)
  c.CornerSEAngle = 50;
  c.CornerNW = {7, 7};  // point (63, 63)
  c.CornerNWAngle = 60;
  RasterCanvas canvas(200, 200, kPaper);
  EXPECT_EQ(AnalyseAndDraw(*map, canvas, 83, 86), 600);

  RasterCanvas expected(200, 200, kPaper);
  Segment(expected, 99, 102, 99, 109, clRed);  // to (99, 110): offset (3, 6) in cell (10, 11)
  Segment(expected, 99, 102, 52, 102, clRed);  // to (51, 102): offset (3, 6) in cell (4, 10)
  for (int i = 0; i < 24; ++i) {
    expected.SetPixel(99 + i, 102 + i, clRed);  // to (123, 126) in cell (13, 13)
    expected.SetPixel(99 - i, 102 - i, clRed);  // to (75, 78) in cell (7, 7)
  }
  Segment(expected, 99, 102, 99, 105, kAnalysisLineColor);
  testing::Dot(expected, 99, 106, kAnalysisDotColor);
  Segment(expected, 99, 102, 96, 102, clFuchsia);
  EXPECT_EQ(CompareRasters(canvas, expected, "analysis_slice_ends"), "");
}

// Cells (8, 5) and (9, 5) see a north wall (the trail goes east), cell (10, 5) a south wall (it
// goes west), each with its own angle: from (70, 44) the trail swings between (79, 44) and
// (80, 44) and never meets its starting angle again.
// The trail as the plain loop draws it, every step up to the limit: the reference for the trail
// that ends where it starts going round a loop. Returns the pixels it set.
int NaiveTrail(const GridMap& map, RasterCanvas& canvas, int32_t px, int32_t py) {
  TProbeResult r = ProbePlace(map, px, py);
  const int32_t start = r.Angle;
  bool left = false;
  int set = 0;
  for (int32_t n = 0;; ++n) {
    canvas.SetPixel(16 + px, 16 + py, clFuchsia);
    ++set;
    px += r.FwdX;
    py += r.FwdY;
    r = ProbePlace(map, px, py);
    if (r.Angle == -1) break;
    if (r.Angle != start) left = true;
    if (left && r.Angle == start) break;
    if (n > kTrailLimit) break;
  }
  return set;
}

// Records whose angles never come back to the start make the trail go round three cells until the
// limit of 65537 pixels; it draws exactly the pixels of that full trail.
TEST(PlaceAnalysisDrawingTest, TrailRoundALoopDrawsWhatTheFullTrailDraws) {
  auto map = testing::TrailLoopMap();
  RasterCanvas expected(kSize, kSize, kPaper);
  AnalyseAndDraw(*map, expected, testing::kTrailLoopPlaceX,
                 testing::kTrailLoopPlaceY);  // the slice lines and the nearest point
  RasterCanvas actual = expected;
  ASSERT_EQ(NaiveTrail(*map, expected, testing::kTrailLoopPlaceX, testing::kTrailLoopPlaceY),
            65537);
  AnalyseAndDraw(*map, actual, testing::kTrailLoopPlaceX, testing::kTrailLoopPlaceY);
  EXPECT_EQ(CompareRasters(actual, expected, "trail_loop"), "");
}

}  // namespace
}  // namespace contournav
