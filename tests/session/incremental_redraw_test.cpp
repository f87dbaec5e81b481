// A stroke redraws only the cells it changed; these tests hold that to the picture a whole redraw
// gives, pixel for pixel, and the changed rectangle the session reports to every pixel that
// changed.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "canvas/map_render.h"
#include "canvas/raster_canvas.h"
#include "maps/map_kinds.h"
#include "maps/random_maps.h"
#include "precalc/precalc.h"
#include "session/client_area.h"
#include "session/editing_session.h"
#include "support/raster_compare.h"

namespace contournav::testing {
namespace {

constexpr TColor kBackground = 0xEFEFEF;

// The image a whole redraw of `map` gives: background, then the map.
RasterCanvas FullPicture(const GridMap& map) {
  RasterCanvas picture(EditingSession::kClientWidth, EditingSession::kClientHeight, kBackground);
  DrawMap(map, picture, MapOrigin, MapOrigin);
  return picture;
}

// What a view showing the image has after being handed each changed rectangle: it copies those
// pixels and keeps all others.
class ShownCopy {
 public:
  explicit ShownCopy(const RasterCanvas& image) : shown_(image) {}
  void Take(EditingSession& session) {
    const PixelRect r = session.TakeChangedRect();
    const RasterCanvas& image = session.Image();
    for (int y = r.Top; y < r.Bottom; ++y) {
      shown_.PutRow(r.Left, y,
                    &image.Pixels()[static_cast<std::size_t>(y * image.Width() + r.Left)],
                    r.Width());
    }
  }
  const RasterCanvas& Shown() const { return shown_; }

 private:
  RasterCanvas shown_;
};

// A session in draw mode holding `map` with its records computed and a target, as after a load.
std::unique_ptr<EditingSession> LoadedSession(GridMap map, int targetX, int targetY) {
  Precalculate(map);
  map.TargetX = targetX;
  map.TargetY = targetY;
  auto session = std::make_unique<EditingSession>(kBackground);
  session->ReplaceMap(map);
  return session;
}

struct StartCase {
  std::string Name;
  GridMap (*Map)(std::mt19937&);
  int TargetX, TargetY;  // [Units: map px]
};

class IncrementalRedrawTest : public ::testing::TestWithParam<StartCase> {};

// Random strokes (brush sizes 1..11, walls or space, presses inside the map, drags anywhere, also
// far off it), now and then a refused or passed check for move mode, which leaves the flood marks
// or nothing drawn over the map. After every event the image is the whole redraw of the map, and
// the pixels handed over as changed make the shown copy equal to it.
TEST_P(IncrementalRedrawTest, StrokesGiveTheWholeRedrawsPicture) {
  std::mt19937 rng(1234);
  auto session = LoadedSession(GetParam().Map(rng), GetParam().TargetX, GetParam().TargetY);
  ShownCopy view(session->Image());
  session->TakeChangedRect();
  std::uniform_int_distribution<int> inside(MapOrigin, kMapEnd - 1);
  std::uniform_int_distribution<int> anywhere(-600, 1400);
  std::uniform_int_distribution<int> brush(1, 11);
  std::uniform_int_distribution<int> percent(0, 99);
  for (int event = 0; event < 100; ++event) {
    SCOPED_TRACE(event);
    const int what = percent(rng);
    if (!session->Painting() || what < 8) {
      session->Release();
      // A refusal leaves the flood marks drawn for the next stroke; a pass is left again at once.
      if (what < 4 && session->EnterMoveMode().Check == Connectivity::Passes) {
        session->EnterDrawMode();
      }
      session->SetBrush(brush(rng), percent(rng) < 40);
      session->Press(MouseButton::Left, inside(rng), inside(rng));
    } else if (what < 75) {
      session->Move(true, inside(rng), inside(rng));
    } else if (what < 97) {
      session->Move(true, anywhere(rng), anywhere(rng));
    } else {
      session->Move(false, inside(rng), inside(rng));  // ends the stroke
    }
    view.Take(*session);
    // Whole vectors first: describing a difference pixel by pixel is for failures only.
    const RasterCanvas full = FullPicture(session->Map());
    if (session->Image().Pixels() != full.Pixels()) {
      ASSERT_EQ(CompareRasters(session->Image(), full, "incremental"), "");
    }
    if (view.Shown().Pixels() != session->Image().Pixels()) {
      ASSERT_EQ(CompareRasters(view.Shown(), session->Image(), "shown"), "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Maps, IncrementalRedrawTest,
    ::testing::Values(StartCase{"Maze", [](std::mt19937&) { return maps::Maze(3); }, 271, 300},
                      StartCase{
                          "RandomRoom",
                          [](std::mt19937& rng) { return maps::RandomSimplyConnectedMap(rng, 30); },
                          100, 420},
                      StartCase{"PillarsTargetAtTheCorner",
                                [](std::mt19937&) { return maps::PillarField(4, 3); }, 0, 543}),
    [](const auto& testCase) { return testCase.param.Name; });

// The changed rectangle: all of the image after a whole redraw, then nothing until something is
// drawn; a one-cell stamp changes that cell's square with its grid lines; a stamp that changes no
// cell changes nothing.
TEST(ChangedRectTest, ReportsWhatWasDrawnSinceTheLastCall) {
  EditingSession session(kBackground);
  const PixelRect whole = {0, 0, EditingSession::kClientWidth, EditingSession::kClientHeight};
  EXPECT_EQ(session.TakeChangedRect(), whole);
  EXPECT_TRUE(session.TakeChangedRect().Empty());

  const int left = MapOrigin + CellPx * 10;
  const int top = MapOrigin + CellPx * 20;
  session.Press(MouseButton::Left, left + 3, top + 3);
  EXPECT_EQ(session.TakeChangedRect(), (PixelRect{left, top, left + 9, top + 9}));
  session.Move(true, left + 5, top + 5);  // the same cell, already free
  EXPECT_TRUE(session.TakeChangedRect().Empty());
  session.Move(true, left + 5 + CellPx, top + 5);
  session.Move(true, left + 5, top + 5 + CellPx);
  EXPECT_EQ(session.TakeChangedRect(), (PixelRect{left, top, left + 17, top + 17}));
  session.Release();

  session.Repaint();
  EXPECT_EQ(session.TakeChangedRect(), whole);
}

}  // namespace
}  // namespace contournav::testing
