// Strokes without gaps: between two positions of one drag the brush is stamped at every pixel of
// the digital line joining them. Each case is a fixture of pointer positions, played with several
// brushes and checked against a plain reference that stamps at every pixel of each line, one by
// one; a press alone and a drag of one pixel per event stamp only where the pointer was reported.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "session/client_area.h"
#include "session/editing_session.h"
#include "session_fixture.h"
#include "support/ascii_map.h"
#include "support/raster_compare.h"

namespace contournav::testing {
namespace {

using Point = std::pair<int, int>;  // client px

int64_t ReferenceCell(int px) {
  return (int64_t{px} - MapOrigin) / CellPx;  // truncating, as the window reports cells
}

void StampAt(GridMap& map, int64_t x, int64_t y, int size, bool wall) {
  StampBrush(map, static_cast<int32_t>(ReferenceCell(static_cast<int>(x))),
             static_cast<int32_t>(ReferenceCell(static_cast<int>(y))), size, !wall);
}

// Pixels of one cell stamp alike: only the first of a run is stamped, which keeps long lines quick.
void StampAtNewCell(GridMap& map, int64_t x, int64_t y, int size, bool wall, Point& last) {
  const Point cell = {static_cast<int>(ReferenceCell(static_cast<int>(x))),
                      static_cast<int>(ReferenceCell(static_cast<int>(y)))};
  if (cell == last) return;
  last = cell;
  StampAt(map, x, y, size, wall);
}

// The digital line from `from` (left out) to `to`, pixel by pixel: along the longer axis one pixel
// per step, along the other the offset i * d / n rounded half up, kept as a running remainder.
// A line of no length is its end pixel alone.
void StampAlongLine(GridMap& map, Point from, Point to, int size, bool wall) {
  const int64_t dx = std::llabs(int64_t{to.first} - from.first);
  const int64_t dy = std::llabs(int64_t{to.second} - from.second);
  const int64_t sx = to.first < from.first ? -1 : 1;
  const int64_t sy = to.second < from.second ? -1 : 1;
  const int64_t n = std::max(dx, dy);
  if (n == 0) {
    StampAt(map, to.first, to.second, size, wall);
    return;
  }
  int64_t ex = n, ey = n, ox = 0, oy = 0;  // 2 i d + n, less the multiples of 2 n taken out
  Point last = {INT_MIN, INT_MIN};
  for (int64_t i = 1; i <= n; ++i) {
    ex += 2 * dx;
    if (ex >= 2 * n) ex -= 2 * n, ++ox;
    ey += 2 * dy;
    if (ey >= 2 * n) ey -= 2 * n, ++oy;
    StampAtNewCell(map, from.first + sx * ox, from.second + sy * oy, size, wall, last);
  }
}

// A press at the first position, a drag through the others, a release.
struct DragCase {
  std::string Name;
  std::vector<Point> Positions;
  bool OnlyReported = false;  // every step at most one pixel: stamps at the reported positions
};

std::vector<Point> SlowPath() {
  std::vector<Point> path = {{100, 100}};
  const Point steps[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
  for (const Point& step : steps) {
    for (int i = 0; i < 27; ++i) {
      path.push_back({path.back().first + step.first, path.back().second + step.second});
    }
  }
  return path;
}

std::vector<Point> JumpsOf16() {
  std::vector<Point> path;
  for (int x = 100; x <= 300; x += 16) path.push_back({x, 200});
  return path;
}

const DragCase kDragCases[] = {
    {"PressOnly", {{CellPixel(20), CellPixel(20)}}, true},
    {"SlowDragOnePixelPerEvent", SlowPath(), true},
    {"SamePositionTwice", {{200, 200}, {200, 200}, {201, 200}}, true},
    {"JumpsOf16Pixels", JumpsOf16()},
    {"DiagonalJumps", {{100, 100}, {300, 180}, {120, 400}, {500, 101}}},
    {"SteepAndShallowJumps", {{300, 60}, {310, 500}, {40, 520}, {41, 30}}},
    {"OutOfTheMapAndBack", {{300, 300}, {700, 250}, {-40, 100}, {200, 900}, {260, 290}}},
    // Far left, drifting slowly upwards: the column beyond the left edge takes every row the
    // line passes out there.
    {"FarOutsideAlongTheLeftEdge", {{300, 300}, {-40000, -400}, {300, 500}}},
    {"FarOutsideEveryWay", {{300, 300}, {-30000, 20000}, {25000, -35000}, {50, 50}}},
};

void PrintTo(const DragCase& c, std::ostream* os) {
  *os << c.Name;
}

class StrokeLineTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(StrokeLineTest, StampsEveryPixelOfTheLineBetweenPositions) {
  const DragCase& c = GetParam();
  const std::pair<int, bool> brushes[] = {{1, false}, {2, false}, {5, true}, {11, false}};
  for (const auto& [size, wall] : brushes) {
    SCOPED_TRACE(::testing::Message() << "brush " << size << (wall ? " walls" : " space"));
    auto session = NewSession();
    ASSERT_EQ(session->ReplaceMap(wall ? OpenInterior() : MapFromRows({})), LoadResult::Loaded);
    auto expected = std::make_unique<GridMap>(session->Map());
    auto reported = std::make_unique<GridMap>(session->Map());
    session->SetBrush(size, wall);
    session->Press(MouseButton::Left, c.Positions[0].first, c.Positions[0].second);
    StampAlongLine(*expected, c.Positions[0], c.Positions[0], size, wall);
    for (std::size_t i = 1; i < c.Positions.size(); ++i) {
      session->Move(true, c.Positions[i].first, c.Positions[i].second);
      StampAlongLine(*expected, c.Positions[i - 1], c.Positions[i], size, wall);
      ASSERT_EQ(FreeCells(session->Map()), FreeCells(*expected)) << "after position " << i;
    }
    session->Release();
    for (const Point& p : c.Positions) StampAt(*reported, p.first, p.second, size, wall);
    // Drags of one pixel per event stamp as before; a brush of one cell shows every jump's gaps.
    if (c.OnlyReported || size == 1) {
      EXPECT_EQ(FreeCells(*expected) == FreeCells(*reported), c.OnlyReported);
    }
    EXPECT_EQ(CompareRasters(session->Image(), FullPicture(session->Map()), "line_" + c.Name), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Drags, StrokeLineTest, ::testing::ValuesIn(kDragCases),
                         [](const ::testing::TestParamInfo<DragCase>& param) {
                           return param.param.Name;
                         });

// A quick drag along a row paints the whole row: no wall left between the reported cells, so the
// painted corridor is one free piece.
TEST(StrokeLineTest, QuickDragLeavesNoGap) {
  auto session = NewSession();
  const std::vector<Point> path = JumpsOf16();
  session->Press(MouseButton::Left, path[0].first, path[0].second);
  for (const Point& p : path) session->Move(true, p.first, p.second);
  session->Release();
  std::string row;
  for (int x = 8; x <= 37; ++x) row += session->Map().CellStates[x][23] == csSpace ? '.' : '#';
  EXPECT_EQ(row, "##" + std::string(25, '.') + "###");
  EXPECT_EQ(session->EnterMoveMode().Check, Connectivity::Passes);
}

// Positions at the ends of what an int holds: the walk is bounded, and a line along a diagonal
// or an edge takes the cells it passes.
TEST(StrokeLineTest, LinesToTheEndsOfTheIntRange) {
  auto session = NewSession();
  session->Press(MouseButton::Left, CellPixel(30), CellPixel(30));
  session->Move(true, INT_MIN, INT_MIN);  // the diagonal down to cell (1, 1)
  session->Move(true, INT_MIN, CellPixel(40));
  session->Move(true, INT_MAX, CellPixel(40));  // the whole of row 40
  GridMap expected = MapFromRows({});
  for (int c = 1; c <= 30; ++c) expected.CellStates[c][c] = csSpace;
  for (int y = 1; y <= 40; ++y) expected.CellStates[1][y] = csSpace;
  for (int x = 1; x <= 66; ++x) expected.CellStates[x][40] = csSpace;
  EXPECT_EQ(FreeCells(session->Map()), FreeCells(expected));
  EXPECT_EQ(CompareRasters(session->Image(), FullPicture(session->Map()), "int_ends"), "");
}

}  // namespace
}  // namespace contournav::testing
