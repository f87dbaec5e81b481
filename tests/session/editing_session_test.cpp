// The editing session without a window: strokes, move-mode presses, New map, the map file, and
// what each redraw leaves in the image. The mode switches are in mode_switch_test.cpp.
#include "session/editing_session.h"
#include "canvas/raster_canvas.h"
#include "session/client_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvas/map_render.h"
#include "canvas/route_drawing.h"
#include "session_fixture.h"
#include "support/ascii_map.h"
#include "support/raster_compare.h"
#include "support/session_seam.h"
#include "support/temp_dir.h"

namespace contournav::testing {
namespace {

// Strokes in draw mode: a sequence of mouse events and the free cells it leaves.
struct StrokeCase {
  std::string Name;
  std::function<void(EditingSession&)> Events;
  std::vector<std::pair<int, int>> FreeCells;  // every other cell stays wall
  bool Painting = false;                       // a stroke is still in progress
};

class StrokeTest : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(StrokeTest, PaintsExactlyTheseCells) {
  const StrokeCase& c = GetParam();
  auto session = NewSession();
  c.Events(*session);
  GridMap expected = MapFromRows({});
  for (const auto& [x, y] : c.FreeCells) expected.CellStates[x][y] = csSpace;
  EXPECT_EQ(FreeCells(session->Map()), FreeCells(expected));
  EXPECT_EQ(session->Painting(), c.Painting);
  EXPECT_EQ(CompareRasters(session->Image(), FullPicture(session->Map()), "stroke_" + c.Name), "");
}

const StrokeCase kStrokeCases[] = {
    {"PressPaintsItsCell",
     [](EditingSession& s) { s.Press(MouseButton::Left, CellPixel(10), CellPixel(12)); },
     {{10, 12}},
     true},
    {"DragPaintsTheLinesBetweenReportedCells",
     [](EditingSession& s) {
       s.Press(MouseButton::Left, CellPixel(10), CellPixel(10));
       s.Move(true, CellPixel(13), CellPixel(10));
       s.Move(true, CellPixel(13), CellPixel(14));
       s.Release();
     },
     {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {13, 11}, {13, 12}, {13, 13}, {13, 14}}},
    {"PressesOutsideTheMapDoNothingAndNorDoTheirDrags",
     [](EditingSession& s) {
       // The last grid column and row, just left of and above the map, far away.
       const std::pair<int, int> outside[] = {{560, 100}, {100, 560}, {15, 100},
                                              {100, 15},  {700, 300}, {-5, -5}};
       for (const auto& [x, y] : outside) {
         s.Press(MouseButton::Left, x, y);
         s.Move(true, CellPixel(10), CellPixel(10));
         s.Release();
       }
     },
     {}},
    {"RightAndMiddlePressesDoNotPaint",
     [](EditingSession& s) {
       s.Press(MouseButton::Right, CellPixel(10), CellPixel(10));
       s.Press(MouseButton::Middle, CellPixel(11), CellPixel(10));
       s.Move(true, CellPixel(12), CellPixel(10));
     },
     {}},
    {"MoveWithoutTheLeftButtonEndsTheStroke",
     [](EditingSession& s) {
       s.Press(MouseButton::Left, CellPixel(10), CellPixel(10));
       s.Move(false, CellPixel(11), CellPixel(10));
       s.Move(true, CellPixel(12), CellPixel(10));
     },
     {{10, 10}}},
    {"ReleaseEndsTheStroke",
     [](EditingSession& s) {
       s.Press(MouseButton::Left, CellPixel(10), CellPixel(10));
       s.Release();
       s.Move(true, CellPixel(12), CellPixel(10));
     },
     {{10, 10}}},
    {"PressAtTheMapCornerPaintsTheFirstInnerCell",
     [](EditingSession& s) { s.Press(MouseButton::Left, 16, 16); },
     {{1, 1}},
     true},
    // Positions 9..15 left of the map still give cell 0 (truncating division); farther ones are
    // clamped by the brush into the inner cells: column 1 at the pointer's row.
    {"DragPastTheLeftEdgePaintsColumnOne",
     [](EditingSession& s) {
       s.Press(MouseButton::Left, CellPixel(3), CellPixel(20));
       s.Move(true, 12, CellPixel(20));
       s.Move(true, -300, CellPixel(21));
     },
     {{3, 20}, {2, 20}, {1, 20}, {1, 21}},
     true},
    // Out along the diagonal to the corner cell and back across the whole map.
    {"DragsFarOutsideTheWindowClampToTheCornerCells",
     [](EditingSession& s) {
       s.Press(MouseButton::Left, CellPixel(30), CellPixel(30));
       s.Move(true, INT_MIN, INT_MIN);
       s.Move(true, INT_MAX, INT_MAX);
     },
     [] {
       std::vector<std::pair<int, int>> diagonal;
       for (int c = 1; c <= 66; ++c) diagonal.push_back({c, c});
       return diagonal;
     }(),
     true},
    {"BigBrushPaintsItsSquareAndWallBrushTakesBack",
     [](EditingSession& s) {
       s.SetBrush(3, false);
       s.Press(MouseButton::Left, CellPixel(20), CellPixel(20));
       s.Release();
       s.SetBrush(1, true);
       s.Press(MouseButton::Left, CellPixel(20), CellPixel(20));
       s.Release();
     },
     {{19, 19}, {19, 20}, {19, 21}, {20, 19}, {20, 21}, {21, 19}, {21, 20}, {21, 21}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, StrokeTest, ::testing::ValuesIn(kStrokeCases),
                         [](const ::testing::TestParamInfo<StrokeCase>& param) {
                           return param.param.Name;
                         });

TEST(EditingSessionTest, StartsInDrawModeWithWallsOnly) {
  auto session = NewSession();
  EXPECT_TRUE(session->DrawMode());
  EXPECT_FALSE(session->AnalyzeMode());
  EXPECT_FALSE(session->ShowSlices());
  EXPECT_TRUE(session->ShowReport());
  EXPECT_EQ(session->Map().TargetX, -1);
  EXPECT_EQ(FreeCells(session->Map()), FreeCells(MapFromRows({})));
  EXPECT_EQ(CompareRasters(session->Image(), FullPicture(session->Map()), "start"), "");
}

TEST(EditingSessionTest, ReportOfAWalkComesFromItsStepCount) {
  struct Case {
    RouteResult Route;
    RouteReport Report;
  };
  const Case cases[] = {
      {{RouteOutcome::Arrived, 0}, RouteReport::NoRoad},
      {{RouteOutcome::Stopped, 0}, RouteReport::NoRoad},
      {{RouteOutcome::Arrived, 1}, RouteReport::Found},
      {{RouteOutcome::Stopped, 1234}, RouteReport::Found},
      {{RouteOutcome::Arrived, kRouteStepLimit - 1}, RouteReport::Found},
      {{RouteOutcome::GaveUp, kRouteStepLimit}, RouteReport::GaveUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Route.Steps);
    EXPECT_EQ(ReportOf(c.Route), c.Report);
  }
}

// A session in move mode on the open interior.
std::unique_ptr<EditingSession> MoveModeSession(const GridMap& map = OpenInterior()) {
  auto session = NewSession();
  EXPECT_EQ(session->ReplaceMap(map), LoadResult::Loaded);
  EXPECT_EQ(session->EnterMoveMode().Check, Connectivity::Passes);
  return session;
}

TEST(EditingSessionMoveTest, PressesSetTheTargetWalkAndAnalyse) {
  auto session = MoveModeSession();
  // No target yet: the walk stays where it is.
  PressResult r = session->Press(MouseButton::Left, 300, 300);
  EXPECT_EQ(r.What, PressResult::Kind::Walked);
  EXPECT_EQ(ReportOf(r.Route), RouteReport::NoRoad);

  EXPECT_EQ(session->Press(MouseButton::Right, 16, 16).What, PressResult::Kind::TargetSet);
  EXPECT_EQ(session->Map().TargetX, 0);
  EXPECT_EQ(session->Press(MouseButton::Right, 559, 559).What, PressResult::Kind::TargetSet);
  EXPECT_EQ(session->Map().TargetY, 543);
  EXPECT_EQ(session->Press(MouseButton::Right, 560, 300).What, PressResult::Kind::Nothing);
  EXPECT_EQ(session->Press(MouseButton::Middle, 300, 300).What, PressResult::Kind::Nothing);
  EXPECT_EQ(session->Press(MouseButton::Right, 100, 200).What, PressResult::Kind::TargetSet);
  EXPECT_EQ(session->Map().TargetX, 84);
  EXPECT_EQ(session->Map().TargetY, 184);

  r = session->Press(MouseButton::Left, 400, 450);
  EXPECT_EQ(r.What, PressResult::Kind::Walked);
  EXPECT_EQ(r.Route.Outcome, RouteOutcome::Arrived);
  EXPECT_EQ(ReportOf(r.Route), RouteReport::Found);
  // The image is the fresh map with the walk drawn over it.
  RasterCanvas expected = FullPicture(session->Map());
  DrawRoute(session->Map(), 400 - MapOrigin, 450 - MapOrigin, expected,
            RouteStyle{MapOrigin, MapOrigin, false});
  EXPECT_EQ(CompareRasters(session->Image(), expected, "walk"), "");

  session->SetAnalyzeMode(true);
  r = session->Press(MouseButton::Left, 32 + MapOrigin, 300);
  EXPECT_EQ(r.What, PressResult::Kind::Analysed);
  ASSERT_TRUE(r.Angle.has_value());
  EXPECT_GE(*r.Angle, 0);
  EXPECT_LE(*r.Angle, 65535);
  // A place in a wall cell sees nothing.
  r = session->Press(MouseButton::Left, MapOrigin + 2, 300);
  EXPECT_EQ(r.What, PressResult::Kind::Analysed);
  EXPECT_EQ(r.Angle, std::nullopt);
}

// Nothing drawn outside the map survives a redraw: the arms of a cross at the map's corner and the
// edge of a dot at its first pixel lie in the frame around the map.
TEST(EditingSessionRedrawTest, NothingStaleSurvivesOutsideTheMap) {
  auto session = MoveModeSession();
  session->Press(MouseButton::Right, 16, 16);  // cross arms reach client 8..15
  ASSERT_EQ(session->Image().Pixel(10, 10), clRed);
  session->Press(MouseButton::Right, 559, 559);  // and 561..567
  ASSERT_EQ(session->Image().Pixel(565, 565), clRed);
  EXPECT_EQ(session->Image().Pixel(10, 10), kBackground);
  session->Press(MouseButton::Left, 16, 300);  // a dot at map pixel 0 reaches client 15
  ASSERT_NE(session->Image().Pixel(15, 300), kBackground);

  const std::vector<std::pair<std::string, std::function<void(EditingSession&)>>> redraws = {
      {"target elsewhere", [](EditingSession& s) { s.Press(MouseButton::Right, 300, 300); }},
      {"leaving move mode", [](EditingSession& s) { s.EnterDrawMode(); }},
      {"new map", [](EditingSession& s) { s.NewMap(); }},
      {"refused switch", [](EditingSession& s) {
         s.EnterMoveMode();
         s.EnterDrawMode();
       }}};
  for (const auto& [name, redraw] : redraws) {
    SCOPED_TRACE(name);
    redraw(*session);
    EXPECT_EQ(CompareRasters(session->Image(), FullPicture(session->Map()), "stale"), "");
    session->Press(MouseButton::Right, 16, 16);  // nothing in draw mode; the cross again in move
  }
}

TEST(EditingSessionFileTest, SaveThenLoadRestoresTheMap) {
  ScopedTempDir dir;
  auto session = MoveModeSession();
  SessionSeam::SetMapFile(*session, dir.Path() / "room.dat");
  session->Press(MouseButton::Right, 200, 210);
  const auto saved = std::make_unique<GridMap>(session->Map());
  ASSERT_EQ(session->Save(), SaveResult::Saved);
  EXPECT_EQ(std::filesystem::file_size(dir.Path() / "room.dat"), kMapFileSize);

  EXPECT_EQ(session->Load(), std::nullopt);  // move mode: nothing is read
  session->EnterDrawMode();
  session->NewMap();
  ASSERT_EQ(session->Load(), LoadResult::Loaded);
  EXPECT_EQ(EncodeMapImage(session->Map()), EncodeMapImage(*saved));
  EXPECT_TRUE(session->DrawMode());
  EXPECT_EQ(CompareRasters(session->Image(), FullPicture(*saved), "loaded"), "");
}

TEST(EditingSessionFileTest, MissingOrRefusedFilesChangeNothing) {
  ScopedTempDir dir;
  auto session = NewSession();
  ASSERT_EQ(session->ReplaceMap(OpenInterior()), LoadResult::Loaded);
  const std::vector<uint8_t> before = EncodeMapImage(session->Map());

  ASSERT_EQ(session->Open(dir.Path() / "missing.dat"),
            (LoadOutcome{LoadResult::NotOpened, FileProblem::Missing}));
  EXPECT_EQ(session->Load(), LoadResult::NotOpened);
  // A folder cannot be replaced or read as a map file.
  SessionSeam::SetMapFile(*session, dir.Path());
  EXPECT_EQ(session->Save(), (SaveOutcome{SaveResult::NotOpened, FileProblem::IsFolder}));
  EXPECT_EQ(session->Load(), (LoadOutcome{LoadResult::NotOpened, FileProblem::IsFolder}));
  { std::ofstream(dir.Path() / "short.dat") << "too short"; }
  SessionSeam::SetMapFile(*session, dir.Path() / "short.dat");
  EXPECT_EQ(session->Load(), LoadResult::WrongSize);
  EXPECT_EQ(EncodeMapImage(session->Map()), before);
  EXPECT_EQ(CompareRasters(session->Image(), FullPicture(session->Map()), "refused_file"), "");
}

// Opening a name that is not there yet is how a new map file starts; a missing folder is a fault.
TEST(EditingSessionFileTest, OpenIsQuietOnlyForANewFileInAnExistingFolder) {
  ScopedTempDir dir;
  auto session = NewSession();
  EXPECT_EQ(session->Open(dir.Path() / "new.dat"),
            (LoadOutcome{LoadResult::NotOpened, FileProblem::Missing}));
  EXPECT_EQ(session->DocumentFile(), dir.Path() / "new.dat");
  EXPECT_EQ(session->Open(dir.Path() / "nodir" / "new.dat"),
            (LoadOutcome{LoadResult::NotOpened, FileProblem::MissingFolder}));
  EXPECT_EQ(session->Open(dir.Path()), (LoadOutcome{LoadResult::NotOpened, FileProblem::IsFolder}));
}

// The page in the browser loads the bytes of a picked file: the same refusals as a file, the same
// undo step as a load.
TEST(EditingSessionFileTest, LoadImageRefusesAsLoadDoesAndIsOneUndoStep) {
  auto session = NewSession();
  const std::vector<uint8_t> walls = EncodeMapImage(session->Map());
  const std::vector<uint8_t> room = EncodeMapImage(OpenInterior());

  const std::vector<uint8_t> shortImage(room.begin(), room.end() - 1);
  EXPECT_EQ(session->LoadImage(shortImage), LoadResult::WrongSize);
  EXPECT_FALSE(session->Undo());  // a refusal is no step
  ASSERT_EQ(session->LoadImage(room), LoadResult::Loaded);
  EXPECT_EQ(EncodeMapImage(session->Map()), room);
  EXPECT_EQ(CompareRasters(session->Image(), FullPicture(session->Map()), "image_loaded"), "");
  ASSERT_TRUE(session->Undo());
  EXPECT_EQ(EncodeMapImage(session->Map()), walls);

  ASSERT_EQ(session->EnterMoveMode().Check, Connectivity::AllWalls);
  session->EnterDrawMode();
  ASSERT_EQ(session->LoadImage(room), LoadResult::Loaded);
  ASSERT_EQ(session->EnterMoveMode().Check, Connectivity::Passes);
  EXPECT_EQ(session->LoadImage(walls), std::nullopt);  // move mode: nothing is read
  const std::vector<uint8_t> after = EncodeMapImage(session->Map());
  // The target and the cell states stay the room's (the records were computed on entering).
  EXPECT_TRUE(std::equal(after.begin(), after.begin() + kCellsImageOffset, room.begin()));
}

}  // namespace
}  // namespace contournav::testing
