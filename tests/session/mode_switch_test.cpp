// Switching between draw mode and move mode in the editing session, each switch one call: the
// refusals, the pass, leaving, and what the image shows after each.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvas/island_outline.h"
#include "canvas/map_render.h"
#include "canvas/raster_canvas.h"
#include "precalc/connectivity.h"
#include "session/client_area.h"
#include "session/editing_session.h"
#include "session_fixture.h"
#include "support/ascii_map.h"
#include "support/raster_compare.h"

namespace contournav::testing {
namespace {

// A map whose free area is not one piece: area A holds a wall island, area B lies apart.
GridMap TwoAreasWithIsland() {
  GridMap map = MapFromRows({"........", "........", "........", "...#....", "........"}, 2, 2);
  FillCells(map, 20, 20, 25, 25, csSpace);
  return map;
}

TEST(EditingSessionModeTest, RefusalsKeepDrawMode) {
  struct Case {
    std::string Name;
    GridMap Map;
    Connectivity Check;
  };
  const std::vector<Case> cases = {
      {"all walls", MapFromRows({}), Connectivity::AllWalls},
      {"two areas", TwoAreasWithIsland(), Connectivity::NotSimplyConnected}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto session = NewSession();
    ASSERT_EQ(session->ReplaceMap(c.Map), LoadResult::Loaded);
    EXPECT_EQ(session->EnterMoveMode().Check, c.Check);
    EXPECT_TRUE(session->DrawMode());
    // The map holds walls and free cells only; a refusal of a split map shows its marks until
    // the next redraw.
    EXPECT_EQ(FreeCells(session->Map()), FreeCells(c.Map));
    EXPECT_FALSE(session->Map().MarksPending);
    if (c.Check == Connectivity::NotSimplyConnected) {
      EXPECT_EQ(session->Image().Pixel(CellPixel(0), CellPixel(0)), clGreen);
      EXPECT_EQ(session->Image().Pixel(CellPixel(2), CellPixel(2)), clLime);
      EXPECT_EQ(session->Image().Pixel(CellPixel(5), CellPixel(5)), clGray);
      EXPECT_EQ(session->Image().Pixel(CellPixel(20), CellPixel(20)), clSilver);
    }
    session->EnterDrawMode();  // what the window does once the refusal is told
    EXPECT_TRUE(session->DrawMode());
    // A split map keeps its marks on show; a map of walls only shows the map as it is.
    EXPECT_EQ(session->FloodMarksShown(), c.Check == Connectivity::NotSimplyConnected);
    if (c.Check == Connectivity::AllWalls) {
      EXPECT_EQ(CompareRasters(session->Image(), FullPicture(session->Map()), "refused"), "");
    }
  }
}

TEST(EditingSessionModeTest, PassingMapEntersMoveModeWithItsContour) {
  auto session = NewSession();
  ASSERT_EQ(session->ReplaceMap(OpenInterior()), LoadResult::Loaded);
  const MoveModeResult result = session->EnterMoveMode();
  EXPECT_EQ(result.Check, Connectivity::Passes);
  EXPECT_EQ(result.ContourLength, 264);
  EXPECT_FALSE(session->DrawMode());
  EXPECT_EQ(session->Map().CellSlices[30][30].WallN, 0);
  EXPECT_EQ(CompareRasters(session->Image(), FullPicture(session->Map()), "entered"), "");

  // In move mode the map is fixed: no stroke, no New map, no Load, no second pre-calculation.
  const std::string before = FreeCells(session->Map());
  session->SetBrush(5, true);
  EXPECT_EQ(session->Press(MouseButton::Left, CellPixel(30), CellPixel(30)).What,
            PressResult::Kind::Walked);
  session->Move(true, CellPixel(31), CellPixel(30));
  EXPECT_FALSE(session->NewMap());
  EXPECT_EQ(session->Load(), std::nullopt);
  EXPECT_EQ(session->ReplaceMap(MapFromRows({})), std::nullopt);
  EXPECT_EQ(FreeCells(session->Map()), before);
  EXPECT_FALSE(session->Painting());
}

TEST(EditingSessionModeTest, LeavingAndEnteringAgainRecomputes) {
  auto session = NewSession();
  ASSERT_EQ(session->ReplaceMap(OpenInterior()), LoadResult::Loaded);
  session->EnterMoveMode();
  session->EnterDrawMode();
  EXPECT_TRUE(session->DrawMode());
  // A stale record and contour length, as a load could bring in.
  auto stale = std::make_unique<GridMap>(session->Map());
  stale->CellSlices[30][30].WallN = -1;
  stale->ContourLength = 7;
  ASSERT_EQ(session->ReplaceMap(*stale), LoadResult::Loaded);
  EXPECT_EQ(session->EnterMoveMode().ContourLength, 264);
  EXPECT_EQ(session->Map().CellSlices[30][30].WallN, 0);
}

// Sequences of session calls around the mode switches, each switch one call: the result of the
// last EnterMoveMode, the mode they leave, and the picture (the whole redraw of the map, unless a
// refusal's flood marks are still shown).
struct ModeCase {
  std::string Name;
  GridMap (*Map)();
  std::function<MoveModeResult(EditingSession&)> Calls;
  Connectivity Check;
  int32_t ContourLength;
  bool DrawMode;
  bool MarksShown = false;
};

class ModeSwitchTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeSwitchTest, LeavesThisModeAndPicture) {
  const ModeCase& c = GetParam();
  auto session = NewSession();
  ASSERT_EQ(session->ReplaceMap(c.Map()), LoadResult::Loaded);
  const MoveModeResult result = c.Calls(*session);
  EXPECT_EQ(result.Check, c.Check);
  EXPECT_EQ(result.ContourLength, c.ContourLength);
  EXPECT_EQ(session->DrawMode(), c.DrawMode);
  EXPECT_FALSE(session->Painting());
  EXPECT_FALSE(session->Map().MarksPending);
  if (!c.MarksShown) {
    EXPECT_EQ(CompareRasters(session->Image(), FullPicture(session->Map()), "mode_" + c.Name), "");
  } else {
    EXPECT_EQ(session->Image().Pixel(CellPixel(2), CellPixel(2)), clLime);
  }
}

const ModeCase kModeCases[] = {
    {"PassEntersMoveMode", OpenInterior, [](EditingSession& s) { return s.EnterMoveMode(); },
     Connectivity::Passes, 264, false},
    {"AllWallsStaysInDrawMode", [] { return MapFromRows({}); },
     [](EditingSession& s) { return s.EnterMoveMode(); }, Connectivity::AllWalls, 0, true},
    {"SplitMapStaysInDrawModeShowingTheMarks", TwoAreasWithIsland,
     [](EditingSession& s) { return s.EnterMoveMode(); }, Connectivity::NotSimplyConnected, 0, true,
     true},
    {"RefusalEndsWithEnterDrawMode", TwoAreasWithIsland,
     [](EditingSession& s) {
       const MoveModeResult result = s.EnterMoveMode();
       s.EnterDrawMode();
       return result;
     },
     Connectivity::NotSimplyConnected, 0, true, true},
    // The stroke ends before the check, which sees its wall: an island in the open interior.
    {"StrokeInProgressEndsAndCounts", OpenInterior,
     [](EditingSession& s) {
       s.SetBrush(1, true);
       s.Press(MouseButton::Left, CellPixel(30), CellPixel(30));
       return s.EnterMoveMode();
     },
     Connectivity::NotSimplyConnected, 0, true, true},
    {"LeavingKeepsTheContour", OpenInterior,
     [](EditingSession& s) {
       const MoveModeResult result = s.EnterMoveMode();
       s.EnterDrawMode();
       return result;
     },
     Connectivity::Passes, 264, true},
    {"EnteringAgainInMoveModeChangesNothing", OpenInterior,
     [](EditingSession& s) {
       s.EnterMoveMode();
       s.Press(MouseButton::Right, 100, 100);
       s.Press(MouseButton::Right, 200, 200);  // a redraw: the picture holds no route
       return s.EnterMoveMode();
     },
     Connectivity::Passes, 264, false},
    {"DrawModeInDrawModeOnlyRedraws", OpenInterior,
     [](EditingSession& s) {
       s.Press(MouseButton::Left, CellPixel(1), CellPixel(1));
       s.EnterDrawMode();
       return MoveModeResult{};
     },
     Connectivity::Passes, 0, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, ModeSwitchTest, ::testing::ValuesIn(kModeCases),
                         [](const ::testing::TestParamInfo<ModeCase>& param) {
                           return param.param.Name;
                         });

// The picture of a refused map while its box is open: the map with its flood marks. With
// `outlined`, as it stays once the box is closed: the cells the floods missed outlined over it.
RasterCanvas RefusalPicture(const GridMap& map, bool outlined) {
  auto marked = std::make_unique<GridMap>(map);
  EXPECT_EQ(CheckSimplyConnected(*marked), Connectivity::NotSimplyConnected);
  RasterCanvas picture = FullPicture(*marked);
  CellSet unreached;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) unreached[CellBit(x, y)] = marked->CellStates[x][y] < 2;
  }
  if (outlined) DrawCellOutline(unreached, picture, MapOrigin, MapOrigin);
  return picture;
}

// After a refusal has been told, the marks stay with the unreached cells outlined, through what
// changes no cell, until the next edit or mode switch redraws the map.
TEST(EditingSessionModeTest, RefusalMarksStayUntilTheNextEditOrSwitch) {
  struct Case {
    std::string Name;
    std::function<void(EditingSession&)> Then;
    enum class Shows { Outlined, Redrawn, MarksAgain } Shows;
  };
  const Case cases[] = {
      {"nothing", [](EditingSession&) {}, Case::Shows::Outlined},
      {"a move with no stroke, a release, a save",
       [](EditingSession& s) {
         s.Move(true, CellPixel(9), CellPixel(9));
         s.Release();
         s.SaveImage();
       },
       Case::Shows::Outlined},
      {"a right press in draw mode",
       [](EditingSession& s) { s.Press(MouseButton::Right, 200, 200); }, Case::Shows::Outlined},
      {"a stroke",
       [](EditingSession& s) { s.Press(MouseButton::Left, CellPixel(40), CellPixel(40)); },
       Case::Shows::Redrawn},
      {"New map", [](EditingSession& s) { s.NewMap(); }, Case::Shows::Redrawn},
      {"Ходим again, refused again", [](EditingSession& s) { s.EnterMoveMode(); },
       Case::Shows::MarksAgain},
      {"Рисуем once more", [](EditingSession& s) { s.EnterDrawMode(); }, Case::Shows::Redrawn},
  };
  const GridMap map = TwoAreasWithIsland();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto session = NewSession();
    ASSERT_EQ(session->ReplaceMap(map), LoadResult::Loaded);
    ASSERT_EQ(session->EnterMoveMode().Check, Connectivity::NotSimplyConnected);
    EXPECT_EQ(CompareRasters(session->Image(), RefusalPicture(map, false), "box_open"), "");
    session->TakeChangedRect();
    session->EnterDrawMode();
    EXPECT_FALSE(session->TakeChangedRect().Empty());
    c.Then(*session);
    if (c.Shows == Case::Shows::MarksAgain) {
      EXPECT_EQ(CompareRasters(session->Image(), RefusalPicture(map, false), "again"), "");
    } else if (c.Shows == Case::Shows::Outlined) {
      EXPECT_EQ(CompareRasters(session->Image(), RefusalPicture(map, true), "outlined"), "");
      // The island's cell keeps its grey inside, within an outline of its own.
      EXPECT_EQ(session->Image().Pixel(CellPixel(5), CellPixel(5)), clGray);
      EXPECT_EQ(session->Image().Pixel(CellPixel(5) - 4, CellPixel(5)), kUnreachedOutlineColor);
    } else {
      EXPECT_FALSE(session->FloodMarksShown());
      EXPECT_EQ(CompareRasters(session->Image(), FullPicture(session->Map()), "redrawn"), "");
    }
  }
}

}  // namespace
}  // namespace contournav::testing
