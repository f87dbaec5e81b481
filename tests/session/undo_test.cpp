// Undo and redo through the session: whole strokes, New map and loads, the limit of kept steps,
// and nothing in move mode.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvas/map_render.h"
#include "canvas/raster_canvas.h"
#include "map/map_file.h"
#include "session/client_area.h"
#include "session/edit_history.h"
#include "session/editing_session.h"
#include "session_fixture.h"
#include "support/ascii_map.h"
#include "support/raster_compare.h"
#include "support/session_seam.h"
#include "support/temp_dir.h"

namespace contournav::testing {
namespace {

// A stroke from cell (x, y) dragged `cells` cells east, with the brush as it is.
void Stroke(EditingSession& s, int x, int y, int cells = 0) {
  s.Press(MouseButton::Left, CellPixel(x), CellPixel(y));
  for (int i = 1; i <= cells; ++i) s.Move(true, CellPixel(x + i), CellPixel(y));
  s.Release();
}

// The whole state a step must restore, as the map file holds it: target, cells and records.
std::vector<uint8_t> State(const EditingSession& s) {
  return EncodeMapImage(s.Map());
}

struct UndoCase {
  std::string Name;
  // The edits; each pushes the state after it onto `states` (the first entry is the start).
  std::function<void(EditingSession&, std::vector<std::vector<uint8_t>>& states,
                     const std::filesystem::path& folder)>
      Edits;
};

class UndoTest : public ::testing::TestWithParam<UndoCase> {};

// Undoing every step walks back through the states before each edit, to the start; redoing every
// step walks forward again to the last; each time the image is the full picture of the map.
TEST_P(UndoTest, UndoWalksBackAndRedoForward) {
  ScopedTempDir folder;
  auto session = std::make_unique<EditingSession>(kBackground);
  std::vector<std::vector<uint8_t>> states = {State(*session)};
  GetParam().Edits(*session, states, folder.Path());
  ASSERT_EQ(session->UndoSteps(), states.size() - 1);
  const auto picture = [&](const std::string& what) {
    RasterCanvas full(EditingSession::kClientWidth, EditingSession::kClientHeight, kBackground);
    DrawMap(session->Map(), full, MapOrigin, MapOrigin);
    return CompareRasters(session->Image(), full, GetParam().Name + "_" + what);
  };
  for (size_t i = states.size() - 1; i-- > 0;) {
    SCOPED_TRACE(::testing::Message() << "undo to state " << i);
    ASSERT_TRUE(session->Undo());
    EXPECT_TRUE(State(*session) == states[i]);
    EXPECT_EQ(picture("undo"), "");
  }
  EXPECT_FALSE(session->Undo());
  for (size_t i = 1; i < states.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "redo to state " << i);
    ASSERT_TRUE(session->Redo());
    EXPECT_TRUE(State(*session) == states[i]);
    EXPECT_EQ(picture("redo"), "");
  }
  EXPECT_FALSE(session->Redo());
}

const UndoCase kUndoCases[] = {
    {"OneStrokeOfManyStampsIsOneStep",
     [](EditingSession& s, auto& states, const auto&) {
       s.SetBrush(11, false);
       Stroke(s, 20, 20, 6);
       states.push_back(State(s));
     }},
    {"StrokesAndWallStrokes",
     [](EditingSession& s, auto& states, const auto&) {
       s.SetBrush(5, false);
       Stroke(s, 20, 20, 3);
       states.push_back(State(s));
       s.SetBrush(1, true);
       Stroke(s, 21, 20);
       states.push_back(State(s));
       s.SetBrush(2, false);
       Stroke(s, 40, 40, 2);
       states.push_back(State(s));
     }},
    {"NewMapBringsBackTheMapItsRecordsAndTarget",
     [](EditingSession& s, auto& states, const auto&) {
       ASSERT_EQ(s.ReplaceMap(*PrecalculatedOpenInterior()), LoadResult::Loaded);
       states.push_back(State(s));
       ASSERT_EQ(s.EnterMoveMode().Check, Connectivity::Passes);
       s.Press(MouseButton::Right, 200, 300);  // a target, in move mode
       s.EnterDrawMode();
       states.back() = State(s);  // the target is part of the state a step restores
       ASSERT_TRUE(s.NewMap());
       states.push_back(State(s));
       Stroke(s, 10, 10);
       states.push_back(State(s));
     }},
    {"LoadIsAStep",
     [](EditingSession& s, auto& states, const std::filesystem::path& folder) {
       // A file not there yet becomes the document's file; the first Save makes it.
       ASSERT_EQ(s.Open(folder / "room.dat"),
                 (LoadOutcome{LoadResult::NotOpened, FileProblem::Missing}));
       ASSERT_EQ(s.ReplaceMap(*PrecalculatedOpenInterior()), LoadResult::Loaded);
       states.push_back(State(s));
       ASSERT_EQ(s.Save(), SaveResult::Saved);
       ASSERT_TRUE(s.NewMap());
       states.push_back(State(s));
       Stroke(s, 5, 5, 2);
       states.push_back(State(s));
       ASSERT_EQ(s.Load(), LoadResult::Loaded);
       states.push_back(State(s));
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, UndoTest, ::testing::ValuesIn(kUndoCases),
                         [](const ::testing::TestParamInfo<UndoCase>& param) {
                           return param.param.Name;
                         });

// Entering move mode rewrites the records between two edits; undoing the edit before it brings back
// the records as they were before that edit, so no boundary line of the later map stays.
TEST(UndoSessionTest, UndoAfterMoveModeRestoresTheRecordsToo) {
  EditingSession s(kBackground);
  const std::vector<uint8_t> start = State(s);
  s.SetBrush(11, false);
  Stroke(s, 20, 20, 20);
  ASSERT_EQ(s.EnterMoveMode().Check, Connectivity::Passes);
  s.EnterDrawMode();
  ASSERT_NE(s.Map().CellSlices[20][20].WallN, -1);
  ASSERT_TRUE(s.Undo());
  EXPECT_TRUE(State(s) == start);
  RasterCanvas full(EditingSession::kClientWidth, EditingSession::kClientHeight, kBackground);
  DrawMap(s.Map(), full, MapOrigin, MapOrigin);
  EXPECT_EQ(CompareRasters(s.Image(), full, "undo_after_move_mode"), "");
}

TEST(UndoSessionTest, EditsThatChangeNothingAreNoSteps) {
  ScopedTempDir folder;
  EditingSession s(kBackground);
  s.SetBrush(1, true);
  Stroke(s, 10, 10, 3);  // wall over wall
  s.NewMap();            // a new map over a new map
  SessionSeam::SetMapFile(s, folder.Path() / "walls.dat");
  ASSERT_EQ(s.Save(), SaveResult::Saved);
  ASSERT_EQ(s.Load(), LoadResult::Loaded);  // the same map again
  SessionSeam::SetMapFile(s, folder.Path() / "missing.dat");
  ASSERT_EQ(s.Load(), LoadResult::NotOpened);
  EXPECT_EQ(s.UndoSteps(), 0u);
  EXPECT_FALSE(s.Undo());
}

TEST(UndoSessionTest, NewEditAfterUndoDropsTheRedoSteps) {
  EditingSession s(kBackground);
  Stroke(s, 10, 10);
  Stroke(s, 20, 20);
  ASSERT_TRUE(s.Undo());
  ASSERT_GT(s.RedoSteps(), 0u);
  Stroke(s, 30, 30);
  EXPECT_FALSE(s.Redo());
  EXPECT_EQ(s.Map().CellStates[20][20], csWall);
  EXPECT_EQ(s.Map().CellStates[30][30], csSpace);
}

TEST(UndoSessionTest, UndoDuringAStrokeEndsItFirst) {
  EditingSession s(kBackground);
  s.Press(MouseButton::Left, CellPixel(10), CellPixel(10));
  s.Move(true, CellPixel(11), CellPixel(10));
  ASSERT_TRUE(s.Undo());
  EXPECT_FALSE(s.Painting());
  EXPECT_EQ(s.Map().CellStates[10][10], csWall);
  EXPECT_EQ(s.Map().CellStates[11][10], csWall);
  s.Move(true, CellPixel(12), CellPixel(10));  // the stroke is over: nothing painted
  EXPECT_EQ(s.Map().CellStates[12][10], csWall);
}

TEST(UndoSessionTest, KeepsTheLastHundredSteps) {
  EditingSession s(kBackground);
  const int edits = static_cast<int>(EditHistory::kMaxSteps) + 5;
  for (int i = 0; i < edits; ++i) Stroke(s, 1 + i % 60, 1 + i / 60);
  EXPECT_EQ(s.UndoSteps(), EditHistory::kMaxSteps);
  int undone = 0;
  while (s.Undo()) ++undone;
  EXPECT_EQ(undone, static_cast<int>(EditHistory::kMaxSteps));
  // The five oldest strokes are kept in the map: their steps were dropped.
  for (int i = 0; i < edits; ++i) {
    EXPECT_EQ(s.Map().CellStates[1 + i % 60][1 + i / 60], i < 5 ? csSpace : csWall)
        << "stroke " << i;
  }
  EXPECT_EQ(s.RedoSteps(), EditHistory::kMaxSteps);
}

TEST(UndoSessionTest, NothingInMoveMode) {
  EditingSession s(kBackground);
  ASSERT_EQ(s.ReplaceMap(OpenInterior()), LoadResult::Loaded);
  s.SetBrush(1, true);
  Stroke(s, 10, 10);  // a wall cell
  ASSERT_TRUE(s.Undo());
  ASSERT_EQ(s.EnterMoveMode().Check, Connectivity::Passes);
  const std::vector<uint8_t> before = State(s);
  EXPECT_FALSE(s.Undo());
  EXPECT_FALSE(s.Redo());
  EXPECT_TRUE(State(s) == before);
  EXPECT_FALSE(s.DrawMode());
  // Back in draw mode the history is still there.
  s.EnterDrawMode();
  EXPECT_TRUE(s.Redo());
  EXPECT_EQ(s.Map().CellStates[10][10], csWall);
  EXPECT_EQ(s.Map().CellStates[11][10], csSpace);
}

}  // namespace
}  // namespace contournav::testing
