// Clicks in move mode: the target, the route and its report, and the place analysis.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <memory>

#include "canvas/map_render.h"
#include "canvas/raster_canvas.h"
#include "canvas/route_drawing.h"
#include "editor_fixture.h"
#include "nav/fixtures/cycling_map.h"
#include "nav/route.h"
#include "session/client_area.h"
#include "support/ascii_map.h"
#include "support/raster_compare.h"

namespace contournav::testing {
namespace {

const QString kReportCaption = QStringLiteral("Комментарий (уберите галочку, шоб не выскакивал)");

// An open room with a wall block hanging from the top ring that routes have to go round.
GridMap RoomWithBlock() {
  GridMap map = OpenInterior();
  FillCells(map, 25, 1, 40, 45, csWall);
  return map;
}

// The picture a left click at client (x, y) should leave: the form's map freshly drawn on the
// window's background, then the walk from there drawn over it. `length` receives the walk's count.
RasterCanvas ExpectedRoute(const RecordingEditor& form, int x, int y, bool slices,
                           int32_t* length = nullptr) {
  auto map = std::make_unique<GridMap>(form.Map());
  const RasterCanvas& shown = form.Raster();
  RasterCanvas expected(shown.Width(), shown.Height(), shown.Pixel(2, 2));
  DrawMap(*map, expected, MapOrigin, MapOrigin);
  const int32_t count = DrawRoute(*map, x - MapOrigin, y - MapOrigin, expected,
                                  RouteStyle{MapOrigin, MapOrigin, slices})
                            .Steps;
  if (length != nullptr) *length = count;
  return expected;
}

TEST_F(EditorTest, RightClickSetsTheTarget) {
  EnterMoveMode(OpenInterior());
  struct Case {
    int X, Y;
    int TargetX, TargetY;
  };
  const Case cases[] = {
      {16, 16, 0, 0},       {559, 559, 543, 543},
      {560, 300, 543, 543},  // outside the map: unchanged
      {300, 15, 543, 543},  {100, 200, 84, 184},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.X << "," << c.Y);
    Click(Qt::RightButton, c.X, c.Y);
    EXPECT_EQ(Map().TargetX, c.TargetX);
    EXPECT_EQ(Map().TargetY, c.TargetY);
  }
  // The cross of the last target, crossing at its pixel.
  EXPECT_EQ(Pixel(100, 200), clRed);
  EXPECT_EQ(Pixel(100 - 8, 200 - 8), clRed);
  EXPECT_EQ(Pixel(100 + 8, 200 - 8), clRed);
  Click(Qt::MiddleButton, 300, 300);
  EXPECT_EQ(Map().TargetX, 84);
  EXPECT_TRUE(Editor().Script.Messages.empty());
}

TEST_F(EditorTest, LeftClickWalksAndReportsTheRoute) {
  EnterMoveMode(RoomWithBlock());
  Click(Qt::RightButton, 500, 300);
  Click(Qt::LeftButton, 60, 300);

  // The same walk on a copy of the map, drawn onto a fresh picture of it.
  int32_t length = 0;
  const RasterCanvas expected = ExpectedRoute(Editor(), 60, 300, false, &length);
  ASSERT_GT(length, 0);
  ASSERT_LT(length, kRouteStepLimit);

  ASSERT_EQ(Editor().Script.Messages.size(), 1u);
  EXPECT_EQ(Editor().Script.Messages[0].Text,
            QStringLiteral("Нашёл дорогу! Длина = %1 пикселей").arg(length));
  EXPECT_EQ(Editor().Script.Messages[0].Caption, kReportCaption);
  // The route is on screen while the box is open, and stays after it.
  EXPECT_TRUE(Editor().Script.Messages[0].Raster == expected.Pixels());
  // A paint request only shows the retained image; it does not wipe the route.
  View()->repaint();
  EXPECT_EQ(CompareRasters(Editor().Raster(), expected, "route_after_box"), "");
}

TEST_F(EditorTest, NextLeftClickWipesThePreviousRoute) {
  EnterMoveMode(RoomWithBlock());
  Click(Qt::RightButton, 500, 300);
  Click(Qt::LeftButton, 60, 300);
  Click(Qt::LeftButton, 60, 500);
  const RasterCanvas expected = ExpectedRoute(Editor(), 60, 500, false);
  EXPECT_EQ(CompareRasters(Editor().Raster(), expected, "second_route"), "");
}

TEST_F(EditorTest, LeftClickWithoutTargetFindsNoRoad) {
  EnterMoveMode(OpenInterior());
  Click(Qt::LeftButton, 200, 200);
  ASSERT_EQ(Editor().Script.Messages.size(), 1u);
  EXPECT_EQ(Editor().Script.Messages[0].Text, QStringLiteral("Не вижу дороги, товарисч..."));
  EXPECT_EQ(Editor().Script.Messages[0].Caption, kReportCaption);
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(Pixel(200 + dx, 200 + dy), clBlack);
  }
}

TEST_F(EditorTest, WalkCutAtTheLimitGivesUp) {
  const std::unique_ptr<GridMap> cycling = CyclingMap();
  EnterMoveMode(*cycling);
  Click(Qt::RightButton, MapOrigin + kCyclingTargetX, MapOrigin + kCyclingTargetY);
  Click(Qt::LeftButton, MapOrigin + kCyclingStartX, MapOrigin + kCyclingStartY);
  ASSERT_EQ(Editor().Script.Messages.size(), 1u);
  EXPECT_EQ(Editor().Script.Messages[0].Text,
            QStringLiteral("Дорога есть, но не нашёл. Сдаюсь! :("));
  EXPECT_EQ(Editor().Script.Messages[0].Caption, kReportCaption);
}

TEST_F(EditorTest, ReportCheckBoxSilencesTheBox) {
  EnterMoveMode(RoomWithBlock());
  auto* report = Find<QCheckBox>(Editor(), "reportBox");
  report->click();
  EXPECT_FALSE(report->isChecked());
  EXPECT_FALSE(Editor().Session().ShowReport());
  Click(Qt::RightButton, 500, 300);
  const std::vector<TColor> before = Editor().Raster().Pixels();
  Click(Qt::LeftButton, 60, 300);
  EXPECT_TRUE(Editor().Script.Messages.empty());
  EXPECT_NE(Editor().Raster().Pixels(), before);  // the route is drawn all the same
}

TEST_F(EditorTest, SlicesCheckBoxDrawsTheAimLines) {
  EnterMoveMode(RoomWithBlock());
  Find<QCheckBox>(Editor(), "showSlicesBox")->click();
  EXPECT_TRUE(Editor().Session().ShowSlices());
  Click(Qt::RightButton, 500, 300);
  Click(Qt::LeftButton, 60, 300);
  const RasterCanvas expected = ExpectedRoute(Editor(), 60, 300, true);
  EXPECT_EQ(CompareRasters(Editor().Raster(), expected, "route_with_slices"), "");
}

TEST_F(EditorTest, AnalysisClickSetsTheLabelAndShowsNoBox) {
  EnterMoveMode(RoomWithBlock());
  auto* analyze = Find<QCheckBox>(Editor(), "analyzeBox");
  auto* label = Find<QLabel>(Editor(), "startHintLabel");
  analyze->click();
  EXPECT_TRUE(Editor().Session().AnalyzeMode());
  EXPECT_EQ(label->text(), QStringLiteral("ЛКМ = анализ места"));

  Click(Qt::RightButton, 500, 300);
  EXPECT_EQ(Map().TargetX, 484);
  Click(Qt::LeftButton, 60, 300);
  EXPECT_TRUE(Editor().Script.Messages.empty());
  EXPECT_TRUE(label->text().startsWith(QStringLiteral("Угол: "))) << label->text().toStdString();
  EXPECT_TRUE(label->text().endsWith(QStringLiteral("/65535")));

  Click(Qt::LeftButton, CellCentre(30), CellCentre(30));  // inside the wall block
  EXPECT_EQ(label->text(), QStringLiteral("Угол неопределим"));

  analyze->click();
  EXPECT_FALSE(Editor().Session().AnalyzeMode());
  EXPECT_EQ(label->text(), QStringLiteral("ЛКМ = старт"));
}

}  // namespace
}  // namespace contournav::testing
