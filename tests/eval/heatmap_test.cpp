/*
 * Checks the heat map from colour scale to file. RatioColor is tried at its ends, RenderHeatmap
 * gets hand-made start results on the small room and is read back pixel by pixel, and
 * SaveHeatmapPng is tried with a good path and one in a missing folder.
 */
#include "eval/heatmap.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "eval_fixtures.h"
#include "nav/route.h"
#include "support/temp_dir.h"

namespace contournav::eval {
namespace {

using testing::Prepared;
using testing::SmallRoom;

// The picture pixel in the middle of cell (x, y).
QRgb CellPixel(const QImage& image, int x, int y) {
  // The alpha byte is set so that the pixel compares equal to a qRgb value, which is opaque.
  return image.pixel(kHeatMargin + 8 * x + 4, kHeatMargin + 8 * y + 4) | 0xff000000u;
}

TEST(HeatmapTest, RatioScaleEnds) {
  // Ratios are held to the scale: 0.5 gets the colour of 1.0, and 40.0 that of the top.
  EXPECT_EQ(RatioColor(0.5), qRgb(0, 160, 0));
  EXPECT_EQ(RatioColor(1.0), qRgb(0, 160, 0));
  EXPECT_EQ(RatioColor(2.0), qRgb(255, 215, 0));
  EXPECT_EQ(RatioColor(kRatioScaleTop), qRgb(210, 0, 0));
  EXPECT_EQ(RatioColor(40.0), qRgb(210, 0, 0));
}

TEST(HeatmapTest, CellsShowTheWorstOfTheirStarts) {
  const auto app = GuiApplicationIfNone();
  auto map = Prepared(SmallRoom(), 28, 44);
  ASSERT_NE(map, nullptr);
  using O = RouteOutcome;
  // The last two numbers are the steps walked and the shortest length, so 25 over 10 is a ratio of
  // 2.5. Cells (4, 1), (5, 1) and (1, 2) get two starts each. In the first two the worse one comes
  // last, in the third it comes first, so the result cannot depend on the later start simply
  // winning.
  const std::vector<StartResult> results = {
      {{12, 12}, O::Arrived, 10, 10},             // cell (1, 1): ratio 1
      {{20, 12}, O::GaveUp, kRouteStepLimit, 9},  // cell (2, 1)
      {{28, 12}, O::Stopped, 4, 8},               // cell (3, 1)
      {{36, 12}, O::Arrived, 8, 8},               // cell (4, 1): ratio 1 ...
      {{37, 13}, O::GaveUp, kRouteStepLimit, 8},  // ... and a walk that gave up
      {{44, 12}, O::Arrived, 15, 10},             // cell (5, 1): 1.5 ...
      {{45, 14}, O::Arrived, 25, 10},             // ... and 2.5
      {{12, 20}, O::Stopped, 0, 9},               // cell (1, 2): stopped ...
      {{13, 21}, O::Arrived, 30, 10},             // ... and a ratio
  };
  const QImage image = RenderHeatmap(*map, results);
  EXPECT_EQ(image.width(), kHeatMargin + 545 + kHeatMargin + kHeatLegendWidth);
  EXPECT_EQ(image.height(), kHeatMargin + 545 + kHeatMargin);
  EXPECT_EQ(CellPixel(image, 1, 1), RatioColor(1.0));
  EXPECT_EQ(CellPixel(image, 2, 1), kGaveUpColor);
  EXPECT_EQ(CellPixel(image, 3, 1), kStoppedColor);
  EXPECT_EQ(CellPixel(image, 4, 1), kGaveUpColor);
  EXPECT_EQ(CellPixel(image, 5, 1), RatioColor(2.5));
  EXPECT_EQ(CellPixel(image, 1, 2), kStoppedColor);
  EXPECT_EQ(CellPixel(image, 6, 1), qRgb(192, 192, 192));  // free, no start: as the window
  EXPECT_EQ(CellPixel(image, 0, 0), qRgb(128, 128, 128));  // wall
  EXPECT_EQ(image.pixel(kHeatMargin + 16, kHeatMargin + 12), qRgb(0, 0, 0));  // grid line
  // The target cross, white over the cell colours.
  EXPECT_EQ(image.pixel(kHeatMargin + 28, kHeatMargin + 44), qRgb(255, 255, 255));
  // This pixel is 8 right of and 8 above the target (28, 44), so the arms of the cross run
  // diagonally.
  EXPECT_EQ(image.pixel(kHeatMargin + 36, kHeatMargin + 36), qRgb(255, 255, 255));
}

TEST(HeatmapTest, SavesAPngOrNothing) {
  const auto app = GuiApplicationIfNone();
  QImage image(20, 10, QImage::Format_RGB32);
  image.fill(qRgb(1, 2, 3));
  const contournav::testing::ScopedTempDir temp("contournav-heatmap");
  const std::filesystem::path& dir = temp.Path();
  std::string error;
  const std::string good = (dir / "a.png").string();
  ASSERT_TRUE(SaveHeatmapPng(image, good, error)) << error;
  QImage back;
  ASSERT_TRUE(back.load(QString::fromStdString(good), "PNG"));
  // PNG keeps the colours exactly, but the loaded image may use another pixel format, so it is
  // converted before the comparison.
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);

  const std::string bad = (dir / "missing" / "b.png").string();
  EXPECT_FALSE(SaveHeatmapPng(image, bad, error));
  EXPECT_NE(error.find(bad), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

}  // namespace
}  // namespace contournav::eval
