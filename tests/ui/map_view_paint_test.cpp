// What the window shows on the screen is the session's image, pixel for pixel, after every
// action that changes a part of it: the view paints those parts straight into the window's image.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <functional>
#include <string>
#include <vector>

#include "canvas/color.h"
#include "editor_fixture.h"
#include "nav/fixtures/cycling_map.h"
#include "session/client_area.h"
#include "ui/route_player_panel.h"

namespace contournav::testing {
namespace {

// Runs one sequence of actions on a single editor and, after each, compares a grab of the window
// with the session's raster. The actions build on one another: the target is set before the walks,
// the player is opened before the seeks and closed before the switch to draw mode, and the stroke
// needs that mode, so the table's order matters. The actions are lambdas that get the fixture by
// reference, which is why the inherited helpers are made public.
class MapViewPaintTest : public EditorTest {
 public:
  // For the table of actions.
  using EditorTest::Click;
  using EditorTest::ClickRadio;
  using EditorTest::Drag;
  using EditorTest::Editor;
  using EditorTest::Press;
  using EditorTest::Release;

 protected:
  // The first mismatch between the screen's map area and the session's image, or "".
  std::string ScreenMismatch() {
    // Repaints still queued by the action have to run first, or the grab could show the picture
    // from before it.
    QCoreApplication::processEvents();
    const QImage shot = Editor()
                            .screen()
                            ->grabWindow(Editor().winId())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    // The grab covers the whole window, so the view's corner is added to each raster coordinate.
    const QPoint origin = View()->mapTo(&Editor(), QPoint(0, 0));
    const RasterCanvas& image = Editor().Raster();
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < kMapEnd + MapOrigin; ++x) {
        // A TColor holds red in its low byte, so 0x0000FF becomes 0xffff0000, the opaque form in
        // which a Format_RGB32 pixel reads back.
        const QRgb want = 0xff000000u | TColorToRgb(image.Pixel(x, y));
        const QRgb got = shot.pixel(origin.x() + x, origin.y() + y);
        if (got != want) {
          return "pixel " + std::to_string(x) + ", " + std::to_string(y) + ": " +
                 std::to_string(got) + " shown, " + std::to_string(want) + " in the image";
        }
      }
    }
    return {};
  }
};

struct PaintCase {
  std::string Name;
  std::function<void(MapViewPaintTest&)> Act;
};

TEST_F(MapViewPaintTest, TheScreenShowsTheImageAfterEveryAction) {
  auto map = CyclingMap();
  ASSERT_NO_FATAL_FAILURE(EnterMoveMode(*map));
  Session().SetShowReport(false);
  Session().SetShowSlices(true);
  const auto walk = [](MapViewPaintTest& t) {
    t.Click(Qt::LeftButton, MapOrigin + kCyclingStartX, MapOrigin + kCyclingStartY);
  };
  const std::vector<PaintCase> cases = {
      {"Target",
       [](MapViewPaintTest& t) {
         t.Click(Qt::RightButton, MapOrigin + kCyclingTargetX, MapOrigin + kCyclingTargetY);
       }},
      {"Walk", walk},
      {"WalkAgain", walk},
      {"PlayerOpen", [](MapViewPaintTest& t) { t.Editor().SetPlayerOpen(true); }},
      {"Seek", [](MapViewPaintTest& t) { t.Editor().PlayerPanel()->HandleKey(Qt::Key_End); }},
      {"SeekBack", [](MapViewPaintTest& t) { t.Editor().PlayerPanel()->HandleKey(Qt::Key_Home); }},
      {"PlayerClosed", [](MapViewPaintTest& t) { t.Editor().SetPlayerOpen(false); }},
      {"DrawMode", [](MapViewPaintTest& t) { t.ClickRadio("drawModeButton"); }},
      {"Stroke",
       [](MapViewPaintTest& t) {
         t.Press(Qt::LeftButton, 200, 200);
         t.Drag(260, 230);
         t.Release(Qt::LeftButton, 260, 230);
       }},
  };
  // Compared once before the first action, so that a mismatch already there is not blamed on
  // Target.
  ASSERT_EQ(ScreenMismatch(), "");
  for (const PaintCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Act(*this);
    ASSERT_EQ(ScreenMismatch(), "");
  }
}

}  // namespace
}  // namespace contournav::testing
