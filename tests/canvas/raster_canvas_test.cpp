/*
 * Checks RasterCanvas against pictures written out by hand and against a slow reference line. A
 * table pairs a drawing function with the pixels it must leave, and one parameterised test runs
 * each entry on a fresh raster and compares the whole raster, so a stray pixel fails as surely as
 * a missing one. The entries cover half-open bounds, line ends, clipping and coordinates near the
 * limits of int. Two further tests compare lines inside a clip with a plain Bresenham loop and
 * follow the clip through SetClip and Resize.
 */
#include "canvas/raster_canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "support/raster_compare.h"

namespace contournav {
namespace {

using testing::CompareRasters;

constexpr TColor kPaper = 0xFFFFFF;
constexpr TColor kInk = 0x123456;
constexpr TColor kFill = 0x00C0C0;

// The expected picture: a paper raster with the listed pixels set; pixels off the raster are
// ignored so that cases may list clipped pixels too.
struct Px {
  int X, Y;
  TColor Color;
};

// Pixels are set in list order, so a later entry wins where two overlap. Cases rely on this: a
// rectangle is listed as a full block in pen colour, then its inside in brush colour.
RasterCanvas Picture(int width, int height, const std::vector<Px>& pixels) {
  RasterCanvas picture(width, height, kPaper);
  for (const Px& p : pixels) {
    if (p.X >= 0 && p.Y >= 0 && p.X < width && p.Y < height) picture.SetPixel(p.X, p.Y, p.Color);
  }
  return picture;
}

// Pixels x0..x1 x y0..y1 (inclusive) in one colour.
std::vector<Px> Block(int x0, int y0, int x1, int y1, TColor color) {
  // Both ends count here, while the canvas calls are half-open: FillRect(2, 3, 7, 6) matches
  // Block(2, 3, 6, 5). An end below its start gives an empty list.
  std::vector<Px> pixels;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) pixels.push_back({x, y, color});
  }
  return pixels;
}

// Takes the left list by value and extends that copy, so b's pixels come last and cover a's in
// Picture.
std::vector<Px> operator+(std::vector<Px> a, const std::vector<Px>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(RasterCanvasTest, StartsFilledAndSetPixelSetsOnePixel) {
  RasterCanvas canvas(4, 3, kPaper);
  canvas.SetPixel(2, 1, kInk);
  EXPECT_EQ(CompareRasters(canvas, Picture(4, 3, {{2, 1, kInk}}), "set_pixel"), "");
}

// One raster operation with the picture it must leave on a 10 x 8 paper raster.
struct DrawCase {
  // Also ends the generated test's name, so it must be unique in the table and made of characters
  // googletest accepts there.
  std::string Name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*Draw)(RasterCanvas&);
  std::vector<Px> Expected;
};

class RasterDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(RasterDrawTest, LeavesExactlyTheExpectedPixels) {
  RasterCanvas canvas(10, 8, kPaper);
  // Pen, brush and paper are three different colours, so an operation that takes the wrong one
  // shows as a mismatch.
  canvas.SetPenColor(kInk);
  canvas.SetBrushColor(kFill);
  GetParam().Draw(canvas);
  EXPECT_EQ(CompareRasters(canvas, Picture(10, 8, GetParam().Expected), GetParam().Name), "");
}

const DrawCase kDrawCases[] = {
    {"FillHalfOpen", [](RasterCanvas& c) { c.FillRect(2, 3, 7, 6); }, Block(2, 3, 6, 5, kFill)},
    {"FillEmptyWhenRightNotBeyondLeft", [](RasterCanvas& c) { c.FillRect(5, 2, 5, 6); }, {}},
    {"FillEmptyWhenBottomNotBelowTop", [](RasterCanvas& c) { c.FillRect(2, 4, 7, 3); }, {}},
    {"RectangleRingInPenInsideInBrush", [](RasterCanvas& c) { c.Rectangle(2, 1, 7, 6); },
     Block(2, 1, 6, 5, kInk) + Block(3, 2, 5, 4, kFill)},
    {"RectangleTwoWideIsAllRing", [](RasterCanvas& c) { c.Rectangle(3, 3, 5, 7); },
     Block(3, 3, 4, 6, kInk)},
    {"RectangleEmpty", [](RasterCanvas& c) { c.Rectangle(3, 3, 3, 7); }, {}},
    {"HorizontalLineExcludesEnd",
     [](RasterCanvas& c) {
       c.MoveTo(1, 4);
       c.LineTo(9, 4);
     },
     Block(1, 4, 8, 4, kInk)},
    {"LeftwardLineExcludesEnd",
     [](RasterCanvas& c) {
       // Sets x = 8 down to 1, the same pixels as the rightward line from 1 to 9. Drawing it with
       // its ends swapped would lose pixel 8 and gain pixel 0.
       c.MoveTo(8, 4);
       c.LineTo(0, 4);
     },
     Block(1, 4, 8, 4, kInk)},
    {"VerticalLineExcludesEnd",
     [](RasterCanvas& c) {
       c.MoveTo(3, 0);
       c.LineTo(3, 5);
     },
     Block(3, 0, 3, 4, kInk)},
    {"DiagonalLineExcludesEnd",
     [](RasterCanvas& c) {
       c.MoveTo(6, 1);
       c.LineTo(2, 5);
     },
     {{6, 1, kInk}, {5, 2, kInk}, {4, 3, kInk}, {3, 4, kInk}}},
    {"LineOfZeroLengthDrawsNothing",
     [](RasterCanvas& c) {
       c.MoveTo(4, 4);
       c.LineTo(4, 4);
     },
     {}},
    {"MoveToDrawsNothingAndLinesChainFromTheLastEnd",
     [](RasterCanvas& c) {
       // The first line stops at x = 3 and leaves the position at (4, 1), which the second line
       // then draws as its own start. The corner is thus set once, and (4, 3) stays paper.
       c.MoveTo(1, 1);
       c.LineTo(4, 1);
       c.LineTo(4, 3);
       c.MoveTo(8, 7);
     },
     Block(1, 1, 3, 1, kInk) + Block(4, 1, 4, 2, kInk)},
    {"SetPixelKeepsPenAndPosition",
     [](RasterCanvas& c) {
       c.MoveTo(1, 6);
       // Sits between MoveTo and LineTo on purpose: the line must still start at (1, 6) and still
       // be in the pen's colour.
       c.SetPixel(8, 2, kFill);
       c.LineTo(4, 6);
     },
     Block(1, 6, 3, 6, kInk) + std::vector<Px>{{8, 2, kFill}}},
    // Clipping at each of the four edges and far beyond them.
    {"FillClippedAtLeftAndTop", [](RasterCanvas& c) { c.FillRect(-5, -3, 3, 2); },
     Block(0, 0, 2, 1, kFill)},
    {"FillClippedAtRightAndBottom", [](RasterCanvas& c) { c.FillRect(7, 5, 100, 100); },
     Block(7, 5, 9, 7, kFill)},
    {"FillFarOffCoversAll", [](RasterCanvas& c) { c.FillRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
     Block(0, 0, 9, 7, kFill)},
    {"FillWhollyOffEachSide",
     [](RasterCanvas& c) {
       // The first four boxes only touch the raster: a right edge of 0 or a left edge of 10
       // already lies outside, because right and bottom are excluded.
       c.FillRect(-9, 0, 0, 8);
       c.FillRect(10, 0, 20, 8);
       c.FillRect(0, -9, 10, 0);
       c.FillRect(0, 8, 10, 20);
       c.FillRect(1000000, 1000000, 2000000, 2000000);
       c.FillRect(INT_MIN, 2, -1000000, 4);
       c.FillRect(INT_MAX - 1, 0, INT_MAX, 8);
     },
     {}},
    {"RectangleClippedAtLeftAndTop", [](RasterCanvas& c) { c.Rectangle(-3, -2, 4, 3); },
     Block(0, 2, 3, 2, kInk) + Block(3, 0, 3, 2, kInk) + Block(0, 0, 2, 1, kFill)},
    {"RectangleClippedAtRightAndBottom", [](RasterCanvas& c) { c.Rectangle(6, 4, 14, 12); },
     Block(6, 4, 9, 4, kInk) + Block(6, 4, 6, 7, kInk) + Block(7, 5, 9, 7, kFill)},
    {"RectangleFarOffKeepsRingOutside",
     [](RasterCanvas& c) { c.Rectangle(-1000000, -1000000, 1000000, 1000000); },
     Block(0, 0, 9, 7, kFill)},
    {"RectangleWhollyOff",
     [](RasterCanvas& c) {
       // The last ring pixel is (-1, -1), just off the corner; the next rectangle begins at (10,
       // 8), just off the opposite one.
       c.Rectangle(-20, -20, 0, 0);
       c.Rectangle(10, 8, 30, 30);
     },
     {}},
    {"LineClippedAtLeftAndRight",
     [](RasterCanvas& c) {
       c.MoveTo(-5, 2);
       c.LineTo(15, 2);
     },
     Block(0, 2, 9, 2, kInk)},
    {"LineClippedAtTopAndBottom",
     [](RasterCanvas& c) {
       c.MoveTo(7, 20);
       c.LineTo(7, -20);
     },
     Block(7, 0, 7, 7, kInk)},
    {"LineFromFarOffCrossesTheRaster",
     [](RasterCanvas& c) {
       // Clipping must keep the line's exact course over a million steps, so that it enters at (0,
       // 0). It leaves after (7, 7) because the raster is 8 pixels high.
       c.MoveTo(-1000000, -1000000);
       c.LineTo(1000000, 1000000);
     },
     {{0, 0, kInk},
      {1, 1, kInk},
      {2, 2, kInk},
      {3, 3, kInk},
      {4, 4, kInk},
      {5, 5, kInk},
      {6, 6, kInk},
      {7, 7, kInk}}},
    {"LineWhollyOff",
     [](RasterCanvas& c) {
       // Columns -1 and 10 and row 8 are the nearest ones off the raster, where a bound wrong by
       // one would show.
       c.MoveTo(-1, -5);
       c.LineTo(-1, 20);
       c.MoveTo(10, -5);
       c.LineTo(10, 20);
       c.MoveTo(-5, 8);
       c.LineTo(20, 8);
       c.MoveTo(INT_MAX, INT_MIN);
       c.LineTo(INT_MAX, INT_MIN + 3);
     },
     {}},
    {"SetPixelOffEachSide",
     [](RasterCanvas& c) {
       // The first four are the nearest pixels beyond the four sides; the last two would overflow
       // an int if turned into a pixel index before the bounds test.
       const std::pair<int, int> offRaster[] = {
           {-1, 0}, {10, 0}, {0, -1}, {0, 8}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}};
       for (const auto& [x, y] : offRaster) c.SetPixel(x, y, kFill);
     },
     {}},
    // Runs and rows take their colours as given: pen and brush play no part.
    {"FillRow",
     [](RasterCanvas& c) {
       c.FillRow(2, 1, 4, kFill);
       // A count of 0 sets nothing, not even the pixel at x.
       c.FillRow(0, 6, 0, kFill);
     },
     Block(2, 1, 5, 1, kFill)},
    {"FillRowClippedFarOff",
     [](RasterCanvas& c) {
       // Covers x = -1000 to 3, so four pixels remain on the raster.
       c.FillRow(-1000, 2, 1004, kFill);
       // Here x + count exceeds INT_MAX, as it does in the call at x = 8 below, which must still
       // fill columns 8 and 9.
       c.FillRow(INT_MAX - 1, 3, 100, kFill);
       c.FillRow(0, -1, 10, kFill);
       c.FillRow(8, 7, INT_MAX, kFill);
     },
     Block(0, 2, 3, 2, kFill) + Block(8, 7, 9, 7, kFill)},
    {"PutRowCopiesInsideTheRaster",
     [](RasterCanvas& c) {
       // The values differ so that the picture shows which entry landed where: starting at x = -2
       // skips two entries and puts the 3 at x = 0.
       const TColor row[] = {1, 2, 3, 4, 5};
       c.PutRow(-2, 0, row, 5);
       c.PutRow(7, 7, row, 5);
       c.PutRow(0, 8, row, 5);
       c.PutRow(INT_MAX - 2, 1, row, 5);
     },
     {{0, 0, 3}, {1, 0, 4}, {2, 0, 5}, {7, 7, 1}, {8, 7, 2}, {9, 7, 3}}},
    {"FillBoxKeepsPenAndBrush",
     [](RasterCanvas& c) {
       c.FillBox({2, 3, 5, 5}, 7);
       c.FillBox({-4, -4, 1, 1}, 9);
       c.FillBox({8, 6, 20, INT_MAX}, 9);
       // Left equals right, so the box is empty.
       c.FillBox({4, 0, 4, 8}, 9);
       // Shows that the brush is still kFill after the boxes in colours 7 and 9.
       c.FillRect(6, 0, 7, 1);
     },
     Block(2, 3, 4, 4, 7) + Block(0, 0, 0, 0, 9) + Block(8, 6, 9, 7, 9) + Block(6, 0, 6, 0, kFill)},
    {"FillDotInsideAndClippedAtEachEdge",
     [](RasterCanvas& c) {
       // A dot is the 3 x 3 block around its centre: columns 3 to 5 and rows 2 to 4 here.
       c.FillDot(4, 3, 7);
       c.FillDot(0, 6, 9);   // its left column off the raster
       c.FillDot(9, 1, 5);   // its right column off
       c.FillDot(6, 0, 3);   // its top row off
       c.FillDot(1, 8, 2);   // only its top row on
       c.FillDot(11, 4, 9);  // wholly off
       c.FillDot(INT_MAX, INT_MIN, 9);
       c.FillDot(INT_MIN, INT_MAX, 9);
     },
     Block(3, 2, 5, 4, 7) + Block(0, 5, 1, 7, 9) + Block(8, 0, 9, 2, 5) + Block(5, 0, 7, 1, 3) +
         Block(0, 7, 2, 7, 2)},
    {"FillDotInsideTheClipOnly",
     [](RasterCanvas& c) {
       // The last column inside is 6 and the last row 5, so the dot at (6, 5) keeps four of its
       // nine pixels.
       c.SetClip({2, 2, 7, 6});
       c.FillDot(3, 3, 7);  // wholly inside
       c.FillDot(6, 5, 9);  // partly inside
     },
     Block(2, 2, 4, 4, 7) + Block(5, 4, 6, 5, 9)},
    // A clip limits every operation until it is set again; a clip beyond the raster is cut to it.
    {"ClipLimitsEveryOperation",
     [](RasterCanvas& c) {
       // Leaves columns 2 to 5 and rows 2 to 4. Of the rectangle below only its corner (5, 4) is
       // inside, and of the line only x = 2 and 3.
       c.SetClip({2, 2, 6, 5});
       c.FillRect(0, 0, 10, 3);
       c.Rectangle(5, 4, 9, 8);
       c.MoveTo(0, 4);
       c.LineTo(4, 4);
       c.SetPixel(1, 1, kInk);
       // The row copied to row 3 afterwards covers this pixel, so the expected picture has colour
       // 7 there.
       c.SetPixel(3, 3, kInk);
       const TColor row[] = {7, 7, 7, 7, 7, 7, 7, 7};
       c.PutRow(0, 3, row, 8);
       c.FillRow(0, 6, 10, kInk);
       for (int y = 0; y < 8; ++y) c.FillRow(4, y, 1, kInk);
       // Replaces the earlier clip instead of narrowing it: the two share no row, so an
       // intersection would leave nothing to fill. Cut to the raster, it is rows 6 and 7 at full
       // width.
       c.SetClip({-5, 6, 50, 50});
       c.FillRect(0, 0, 10, 8);
     },
     Block(2, 2, 5, 2, kFill) + Block(2, 3, 5, 3, 7) + Block(2, 4, 3, 4, kInk) +
         Block(4, 2, 4, 4, kInk) + Block(5, 4, 5, 4, kInk) + Block(0, 6, 9, 7, kFill)},
};

INSTANTIATE_TEST_SUITE_P(Cases, RasterDrawTest, ::testing::ValuesIn(kDrawCases),
                         [](const auto& testCase) { return testCase.param.Name; });

// The line between two pixels inside the clip, drawn with no clip test per pixel, against the
// plain Bresenham of a pixel at a time through SetPixel: every end around a start, lines of every
// slope and direction, the start on the clip's corner pixels too.
TEST(RasterCanvasTest, LineInsideTheClipMatchesPlainBresenham) {
  // Sets a pixel before stepping, so the end is left out as in LineTo. The comparisons include
  // equality, which settles ties: from (11, 10) to (13, 11) it sets (11, 10) and (12, 11).
  const auto reference = [](RasterCanvas& c, int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
      c.SetPixel(x0, y0, kInk);
      // Kept in a variable because the first test may change err, and the second must judge the
      // value from before that.
      const int e2 = 2 * err;
      if (e2 >= dy) err += dy, x0 += sx;
      if (e2 <= dx) err += dx, y0 += sy;
    }
  };
  // Lies inside the 24 x 20 raster with a margin on all sides, so pixels outside the clip can
  // still be seen. Its last column is 19 and its last row 17, which gives the corner starts below.
  const PixelRect clip{3, 2, 20, 18};
  const std::pair<int, int> starts[] = {{11, 10}, {3, 2}, {19, 17}, {3, 17}, {19, 2}};
  for (const auto& [x0, y0] : starts) {
    // The ends include the start itself, where both rasters must stay blank.
    for (int x1 = clip.Left; x1 < clip.Right; ++x1) {
      for (int y1 = clip.Top; y1 < clip.Bottom; ++y1) {
        SCOPED_TRACE("from (" + std::to_string(x0) + ", " + std::to_string(y0) + ") to (" +
                     std::to_string(x1) + ", " + std::to_string(y1) + ")");
        RasterCanvas drawn(24, 20, kPaper);
        drawn.SetClip(clip);
        drawn.SetPenColor(kInk);
        drawn.MoveTo(x0, y0);
        drawn.LineTo(x1, y1);
        // Needs no clip: a line between two pixels of the clip stays within it.
        RasterCanvas expected(24, 20, kPaper);
        reference(expected, x0, y0, x1, y1);
        ASSERT_EQ(drawn.Pixels(), expected.Pixels());
      }
    }
  }
}

TEST(RasterCanvasTest, ClipStartsWholeAndResizeResetsIt) {
  RasterCanvas canvas(10, 8);
  EXPECT_EQ(canvas.Clip(), (PixelRect{0, 0, 10, 8}));
  canvas.SetClip({-3, 4, 6, 20});
  // The stored clip is already cut to the raster: left -3 becomes 0 and bottom 20 becomes 8.
  EXPECT_EQ(canvas.Clip(), (PixelRect{0, 4, 6, 8}));
  canvas.Resize(12, 9);
  // The clip grows back to the whole new raster; merely cutting the old one to the new size would
  // have left {0, 4, 6, 8}.
  EXPECT_EQ(canvas.Clip(), (PixelRect{0, 0, 12, 9}));
}

}  // namespace
}  // namespace contournav
