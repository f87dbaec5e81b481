// The keyboard cursor: the keys do what the mouse does at the cursor's cell, to the same map and
// the same picture, and the cursor stays on the grid.
#include "session/map_cursor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "session_fixture.h"
#include "support/ascii_map.h"
#include "support/raster_compare.h"

namespace contournav::testing {
namespace {

// One scenario twice: by the cursor's keys and by the mouse at the same cells.
struct CursorCase {
  std::string Name;
  // The session has to be in the right mode before the keys run: the map is replaced first and the
  // mode entered second, since a session in move mode refuses a new map.
  bool MoveMode = false;  // the open interior in move mode, else a map of walls in draw mode
  bool Analyse = false;
  // Runs against a cursor on one session while Mouse runs on a second one, so neither sequence
  // sees what the other did. An empty Mouse states that the keys must leave the session as it was
  // set up.
  std::function<void(MapCursor&)> Keys;
  std::function<void(EditingSession&)> Mouse;
};

std::unique_ptr<EditingSession> SessionFor(const CursorCase& c) {
  auto session = NewSession();
  if (c.MoveMode) {
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void and
    // this one returns the session.
    EXPECT_EQ(session->ReplaceMap(OpenInterior()), LoadResult::Loaded);
    EXPECT_EQ(session->EnterMoveMode().Check, Connectivity::Passes);
  }
  session->SetAnalyzeMode(c.Analyse);
  return session;
}

class MapCursorTest : public ::testing::TestWithParam<CursorCase> {};

TEST_P(MapCursorTest, KeysDoWhatTheMouseDoesAtTheCursor) {
  const CursorCase& c = GetParam();
  auto byKeys = SessionFor(c);
  // Both sessions are set up alike from the same case, so any difference found below comes from
  // the keys or the mouse calls.
  auto byMouse = SessionFor(c);
  MapCursor cursor(*byKeys);
  c.Keys(cursor);
  c.Mouse(*byMouse);
  EXPECT_EQ(FreeCells(byKeys->Map()), FreeCells(byMouse->Map()));
  EXPECT_EQ(byKeys->Map().TargetX, byMouse->Map().TargetX);
  EXPECT_EQ(byKeys->Map().TargetY, byMouse->Map().TargetY);
  // Tells a stroke still held from one that has ended, which the free cells alone would not show.
  EXPECT_EQ(byKeys->Painting(), byMouse->Painting());
  // Equal counts mean that a stroke by keys adds as many undo steps as the same stroke by mouse.
  EXPECT_EQ(byKeys->UndoSteps(), byMouse->UndoSteps());
  EXPECT_EQ(CompareRasters(byKeys->Image(), byMouse->Image(), "cursor_" + c.Name), "");
}

// The cursor starts at the same cell number, 34, in both directions, so this one pixel coordinate
// serves for x and y.
const int kMid = CellPixel(MapCursor::kStartCell);

const CursorCase kCursorCases[] = {
    {"HeldPaintKeyDrawsAStroke", false, false,
     [](MapCursor& k) {
       // From 34 to column 31 before the key goes down, so the stroke starts there and the cells
       // passed on the way stay walls.
       k.MoveBy(-3, 0);
       k.PaintDown();
       k.MoveBy(1, 0);
       k.MoveBy(1, 0);
       k.MoveBy(0, 1);
       k.PaintUp();
       k.MoveBy(5, 5);  // released: moves paint nothing
     },
     [](EditingSession& s) {
       s.Press(MouseButton::Left, CellPixel(31), kMid);
       s.Move(true, CellPixel(32), kMid);
       s.Move(true, CellPixel(33), kMid);
       s.Move(true, CellPixel(33), CellPixel(35));
       s.Release();
     }},
    {"PaintKeyStaysHeldUntilReleased", false, false,
     [](MapCursor& k) {
       k.PaintDown();
       k.MoveBy(0, -2);
     },
     [](EditingSession& s) {
       // No release on either side: both sessions must end with the stroke still in progress.
       s.Press(MouseButton::Left, kMid, kMid);
       s.Move(true, kMid, CellPixel(32));
     }},
    {"PaintingAtTheEdgeStaysOnTheOuterRing", false, false,
     [](MapCursor& k) {
       // A move far past the corner stops at cell 0, 0, and the next move counts from there: two
       // to the right gives column 2, not -64.
       k.MoveBy(-100, -100);
       k.PaintDown();
       k.MoveBy(2, 0);
       k.PaintUp();
     },
     [](EditingSession& s) {
       s.Press(MouseButton::Left, CellPixel(0), CellPixel(0));
       s.Move(true, CellPixel(2), CellPixel(0));
       s.Release();
     }},
    {"WalkAndTargetKeysInDrawModeDoNothing", false, false,
     [](MapCursor& k) {
       k.SetTarget();
       k.Walk();
     },
     [](EditingSession&) {}},
    {"TargetThenWalkFromTheCursor", true, false,
     [](MapCursor& k) {
       // 34 + 20 and 34 + 10 put the target at cell 54, 44; the next move, by -40 and -25, starts
       // the walk at 14, 19.
       k.MoveBy(20, 10);
       k.SetTarget();
       k.MoveBy(-40, -25);
       k.Walk();
     },
     [](EditingSession& s) {
       s.Press(MouseButton::Right, CellPixel(54), CellPixel(44));
       s.Release();
       s.Press(MouseButton::Left, CellPixel(14), CellPixel(19));
       s.Release();
     }},
    {"WalkKeyAnalysesInAnalysisMode", true, true,
     [](MapCursor& k) {
       k.MoveBy(-10, 7);
       k.Walk();
     },
     [](EditingSession& s) {
       s.Press(MouseButton::Left, CellPixel(24), CellPixel(41));
       s.Release();
     }},
    {"PaintKeyInMoveModeDoesNothing", true, false,
     [](MapCursor& k) {
       // A left press in move mode would start a walk, so passing this key on as a press would
       // show up as a route in the picture.
       k.PaintDown();
       k.MoveBy(3, 0);
       k.PaintUp();
     },
     [](EditingSession&) {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, MapCursorTest, ::testing::ValuesIn(kCursorCases),
                         [](const ::testing::TestParamInfo<CursorCase>& param) {
                           // The name becomes part of the test's name, so it must be unique among
                           // the cases and hold only letters, digits and underscores.
                           return param.param.Name;
                         });

// Where the cursor ends after moves, and whether the last move moved it.
struct MoveCase {
  std::string Name;
  std::vector<std::pair<int, int>> Moves;
  int CellX;
  int CellY;
  bool LastMoved;
};

class MapCursorMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MapCursorMoveTest, StaysOnTheGrid) {
  const MoveCase& c = GetParam();
  auto session = NewSession();
  MapCursor cursor(*session);
  bool moved = false;
  // Each turn overwrites the result, so only the last move's answer is checked.
  for (const auto& [dx, dy] : c.Moves) moved = cursor.MoveBy(dx, dy);
  EXPECT_EQ(cursor.CellX(), c.CellX);
  EXPECT_EQ(cursor.CellY(), c.CellY);
  EXPECT_EQ(moved, c.LastMoved);
  const PixelRect cell = cursor.CellRect();
  // The point the cursor gives for presses must lie in its own cell's rectangle, or a key would
  // act on a neighbouring cell.
  EXPECT_TRUE(cell.Contains(cursor.ClientX(), cursor.ClientY()));
  EXPECT_EQ(cell.Width(), CellPx);
  EXPECT_EQ(cell.Left, MapOrigin + CellPx * c.CellX);
}

// Moves start at cell 34, 34. A move cut short by the edge still counts as moved, as 34 - 40 ends
// at 0; one starting at the edge and pushing outwards does not.
const MoveCase kMoveCases[] = {
    {"OneStepEachWay", {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0, 1}}, 34, 35, true},
    {"PastTheLeftAndTopEdge", {{-40, 0}, {0, -40}}, 0, 0, true},
    {"AgainstTheEdgeDoesNotMove", {{-40, 0}, {-1, 0}}, 0, 34, false},
    {"PastTheRightAndBottomEdge", {{100, 100}}, MapSize - 1, MapSize - 1, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, MapCursorMoveTest, ::testing::ValuesIn(kMoveCases),
                         [](const ::testing::TestParamInfo<MoveCase>& param) {
                           return param.param.Name;
                         });

}  // namespace
}  // namespace contournav::testing
