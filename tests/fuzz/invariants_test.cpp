/*
 * Tests the checks that the fuzz targets rely on, so that a check which misses damage, or
 * complains about a sound map or session, shows up here. A check answers with a string, empty for
 * a pass. The map tests run the checks on sound maps, on maps with one record spoiled, and on maps
 * whose connectivity is known. The session tests first bring an editing session into a given
 * state, then act on it and check it. The file action tests at the end use the session and scratch
 * files that replays share, and so put both back before each combination.
 */
#include "fuzz/invariants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "canvas/raster_canvas.h"
#include "fuzz/session_check.h"
#include "fuzz/session_files.h"
#include "maps/map_kinds.h"
#include "nav/fixtures/cycling_map.h"
#include "precalc/precalc.h"
#include "session/client_area.h"
#include "session/route_player.h"
#include "support/ascii_map.h"
#include "support/session_seam.h"

namespace contournav::fuzz {
namespace {

using Seam = testing::SessionSeam;

// The reset test compares the pixels of two sessions, so both must be built with the same colour.
constexpr TColor kWindowColour = 0xF0F0F0;

// Each call builds a new map, so a caller may damage it freely. A failed pre-calculation is only
// noted by EXPECT here, since ASSERT cannot be used in a function that returns a value.
std::unique_ptr<GridMap> TracedComb() {
  auto map = std::make_unique<GridMap>(maps::Comb(6, 4));
  EXPECT_EQ(Precalculate(*map), Connectivity::Passes);
  return map;
}

TEST(FuzzInvariantsTest, TracedMapsPass) {
  for (GridMap kind : {maps::OpenRoom(), maps::SingleCell(66, 1), maps::Spiral(), maps::Maze(3),
                       maps::PillarField(5, 4)}) {
    auto map = std::make_unique<GridMap>(kind);
    ASSERT_EQ(Precalculate(*map), Connectivity::Passes);
    EXPECT_EQ(CheckPrecalculated(*map), "");
  }
}

// The checks must see each kind of damage a faulty pre-calculation could leave.
TEST(FuzzInvariantsTest, DamagedRecordsAreReported) {
  struct Case {
    const char* Name;
    std::function<void(GridMap&)> Damage;
  };
  // Each case spoils one thing in an otherwise sound comb. The indices are chosen for that comb's
  // walls and free cells, so another comb size needs them picked again.
  const Case cases[] = {
      {"free cell without WallE", [](GridMap& m) { m.CellSlices[3][3].WallE = -1; }},
      {"WallN past a nearer wall", [](GridMap& m) { m.CellSlices[6][64].WallN = 0; }},
      {"WallW on a free cell", [](GridMap& m) { m.CellSlices[5][5].WallW = 2; }},
      {"wall cell with a slot", [](GridMap& m) { m.CellSlices[0][0].WallS = 1; }},
      {"wall cell with a corner",
       [](GridMap& m) {
         m.CellSlices[6][1].CornerNW = {5, 5};
       }},
      {"corner outside its quadrant",
       [](GridMap& m) {
         // The corner's first number, 12, lies beyond the cell's own first index, 9, while its
         // second, 10, is still below 60. One coordinate on the wrong side must be enough for a
         // report.
         m.CellSlices[9][60].CornerNW = {12, 10};
       }},
      {"corner on a free cell",
       [](GridMap& m) {
         m.CellSlices[9][60].CornerNE = {10, 20};
       }},
      {"contour length", [](GridMap& m) { ++m.ContourLength; }},
      {"mark left", [](GridMap& m) { m.CellStates[2][2] = csSpaceMark; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto map = TracedComb();
    // The map must pass before it is damaged; otherwise the report below could come from something
    // other than this case's damage.
    ASSERT_EQ(CheckPrecalculated(*map), "");
    c.Damage(*map);
    // Only the presence of a report is tested, not its wording, so a case also passes when a
    // different rule notices the damage first.
    EXPECT_NE(CheckPrecalculated(*map), "");
  }
}

// Here a dot is a free cell and # a wall. Passing takes more than one connected area: it must also
// enclose no wall. The crosswise case shows that free cells touching only at a corner do not count
// as joined.
TEST(FuzzInvariantsTest, ReferenceConnectivityAgreesOnSmallMaps) {
  struct Case {
    const char* Name;
    GridMap Map;
    bool Passes;
  };
  // One wall cell inside the room leaves the free cells connected but puts a hole in them, which
  // is what must make this map fail.
  GridMap island = maps::OpenRoom();
  island.CellStates[30][30] = csWall;
  const Case cases[] = {
      {"one cell", maps::SingleCell(5, 5), true},
      {"two areas", testing::MapFromRows({".#."}, 10, 10), false},
      {"crosswise", testing::MapFromRows({".#", "#."}, 10, 10), false},
      {"island", island, false},
      {"comb", maps::Comb(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ReferenceSimplyConnected(CellStateCopy(c.Map)), c.Passes);
  }
}

// A refused map is a proper outcome, not an error: SwitchToMoveMode still returns an empty string,
// and the session simply stays in draw mode.
TEST(FuzzInvariantsTest, SwitchToMoveModeEntersOnlyNavigableMaps) {
  struct Case {
    const char* Name;
    GridMap Map;
    bool Enters;
  };
  GridMap allWalls;
  ResetMap(allWalls);
  const Case cases[] = {
      {"comb", maps::Comb(), true},
      {"two areas", testing::MapFromRows({".#."}, 10, 10), false},
      {"all walls", allWalls, false},
  };
  EditingSession session(kWindowColour);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_EQ(session.ReplaceMap(c.Map), LoadResult::Loaded);
    EXPECT_EQ(SwitchToMoveMode(session), "");
    EXPECT_EQ(session.DrawMode(), !c.Enters);
    // Checked for refused maps too: an attempt that is given up must leave no marks in the cells.
    EXPECT_EQ(CheckNoMarks(session.Map()), "");
    // The cases share one session, so the comb's move mode has to be left before the next map is
    // put in.
    session.EnterDrawMode();
  }
}

// Every replay of a process shares one session: whatever a replay leaves, the next starts from
// the state of a new window.
TEST(FuzzInvariantsTest, ResetSessionRestoresTheStateOfANewWindow) {
  EditingSession session(kWindowColour);
  ASSERT_EQ(session.ReplaceMap(maps::Comb()), LoadResult::Loaded);
  session.SetBrush(7, true);
  session.SetAnalyzeMode(true);
  session.SetShowSlices(true);
  session.SetShowReport(false);
  ASSERT_EQ(SwitchToMoveMode(session), "");
  ASSERT_FALSE(session.DrawMode());
  session.Press(MouseButton::Right, 100, 100);
  session.SetPlayerOpen(true);
  Seam::SetMapFile(session, "elsewhere.map");

  ResetSession(session);
  // Most expected values are read from a new session instead of being written out, so they follow
  // the defaults if those change.
  const EditingSession fresh(kWindowColour);
  EXPECT_TRUE(session.DrawMode());
  EXPECT_FALSE(session.Painting());
  EXPECT_EQ(session.BrushSize(), fresh.BrushSize());
  EXPECT_EQ(session.BrushPaintsWall(), fresh.BrushPaintsWall());
  EXPECT_EQ(session.AnalyzeMode(), fresh.AnalyzeMode());
  EXPECT_EQ(session.ShowSlices(), fresh.ShowSlices());
  EXPECT_EQ(session.ShowReport(), fresh.ShowReport());
  EXPECT_EQ(session.Map().CellStates, fresh.Map().CellStates);
  EXPECT_EQ(session.Map().CellSlices, fresh.Map().CellSlices);
  EXPECT_EQ(session.Map().TargetX, -1);
  EXPECT_EQ(session.UndoSteps(), 0u);
  EXPECT_EQ(session.RedoSteps(), 0u);
  // The one setting not compared with the new session: after a reset the document belongs to the
  // replay's own map file.
  EXPECT_EQ(session.DocumentFile(), SessionMapFile());
  EXPECT_FALSE(session.PlayerOpen());
  EXPECT_TRUE(session.Image().Pixels() == fresh.Image().Pixels());
  // A fresh session refuses move mode until something is painted.
  EXPECT_EQ(session.EnterMoveMode().Check, Connectivity::AllWalls);
}

// Each part of the document a refused file action must keep is checked on its own.
TEST(FuzzInvariantsTest, DocumentChangesAreReported) {
  struct Case {
    const char* Name;
    std::function<void(EditingSession&)> Change;
  };
  const Case cases[] = {
      {"nothing", [](EditingSession&) {}},
      {"map file", [](EditingSession& s) { Seam::SetMapFile(s, "other.map"); }},
      {"map",
       [](EditingSession& s) {
         // The brush paints wall if cell [10][10] is free and space if it is not, so the press
         // makes a real change whatever the comb has there.
         s.SetBrush(3, s.Map().CellStates[10][10] == csSpace);
         s.Press(MouseButton::Left, 100, 100);
       }},
      {"records",
       [](EditingSession& s) { ASSERT_EQ(s.EnterMoveMode().Check, Connectivity::Passes); }},
      {"history", [](EditingSession& s) { ASSERT_TRUE(s.Undo()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EditingSession session(kWindowColour);
    ASSERT_EQ(session.ReplaceMap(maps::Comb()), LoadResult::Loaded);
    const DocumentState before(session);
    c.Change(session);
    // The case's name decides the expectation: only "nothing" may give an empty report, so
    // renaming it turns the test round. The std::string makes this a comparison of text, not of
    // pointers.
    EXPECT_EQ(CheckDocumentUnchanged(before, session).empty(), std::string(c.Name) == "nothing");
  }
}

// Walks cut by the step limit, ended at the target and ended at once: at the last step the
// player shows the session's picture of the walk with the last decision over it.
TEST(FuzzInvariantsTest, PlayerAtTheLastStepShowsTheWalk) {
  struct Case {
    const char* Name;
    std::unique_ptr<GridMap> Map;
    int StartX, StartY;  // [Units: map px]
  };
  Case cases[] = {
      {"cut by the limit", testing::CyclingMap(), testing::kCyclingStartX, testing::kCyclingStartY},
      {"at the target", std::make_unique<GridMap>(maps::OpenRoom()), 40, 40},
      {"from the target", std::make_unique<GridMap>(maps::OpenRoom()), 300, 300},
  };
  // Both open rooms get the target (300, 300). The third case also starts there, so its walk is
  // over at once; the cycling map stays as its fixture made it.
  cases[1].Map->TargetX = cases[2].Map->TargetX = 300;
  cases[1].Map->TargetY = cases[2].Map->TargetY = 300;
  for (const bool slices : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.Name << ", slice lines " << slices);
      EditingSession session(kWindowColour);
      ASSERT_EQ(session.ReplaceMap(*c.Map), LoadResult::Loaded);
      ASSERT_EQ(session.EnterMoveMode().Check, Connectivity::Passes);
      // The player is opened before the press that starts the walk, and the walk must then be
      // loaded in it.
      session.SetPlayerOpen(true);
      session.SetShowSlices(slices);
      // Press takes window coordinates, so the start in map pixels is shifted by MapOrigin.
      session.Press(MouseButton::Left, MapOrigin + c.StartX, MapOrigin + c.StartY);
      ASSERT_TRUE(session.Player().Loaded());
      // Going to the middle first makes the last step be reached by a seek from elsewhere. The
      // division rounds down: a last step of 7 gives 3, and 0 or 1 gives 0.
      session.PlayerSeekTo(session.Player().LastStep() / 2);
      session.PlayerSeekTo(session.Player().LastStep());
      EXPECT_EQ(CheckPlayerAtLastStep(session), "");
    }
  }
}

// Every file action on every kind of file, in both modes, keeps the rules its checks hold the
// session to: the session as it is passes them all.
TEST(FuzzInvariantsTest, FileActionsOnEveryKindOfFilePassTheirChecks) {
  for (const bool drawMode : {true, false}) {
    for (int action = 0; action < kFileActions; ++action) {
      for (int kind = 0; kind < kFileKinds; ++kind) {
        SCOPED_TRACE(::testing::Message() << "draw mode " << drawMode << ", action " << action
                                          << ", file kind " << kind);
        // An earlier action may have changed the files or the session, so both are restored before
        // each combination, and the map is loaded only after the reset.
        RestoreScratchFiles();
        EditingSession& session = ReplaySession();
        ResetSession(session);
        ASSERT_EQ(session.ReplaceMap(maps::Comb()), LoadResult::Loaded);
        if (!drawMode) {
          ASSERT_EQ(session.EnterMoveMode().Check, Connectivity::Passes);
        }
        // Adding a multiple of kFileKinds leaves the kind as the remainder, with 3 as the
        // quotient. RestoreImage gets an operand built from bits instead, with the unsaved bit set
        // only in draw mode.
        auto operand = static_cast<uint8_t>(kind + kFileKinds * 3);
        if (static_cast<FileAction>(action) == FileAction::RestoreImage) {
          operand = static_cast<uint8_t>(kRestoreBit | kind | (drawMode ? kUnsavedBit : 0));
        }
        EXPECT_EQ(RunFileAction(session, static_cast<FileAction>(action), operand), "");
      }
    }
  }
  // The last action's changes are undone as well, so the scratch files are not left altered for
  // whatever runs next.
  RestoreScratchFiles();
}

// After an import the document is untitled: Save asks for a name, Load has no file, and every
// other action on every kind of file still keeps its rules.
TEST(FuzzInvariantsTest, FileActionsOnAnUntitledDocumentPassTheirChecks) {
  for (int action = 0; action < kFileActions; ++action) {
    for (int kind = 0; kind < kFileKinds; ++kind) {
      SCOPED_TRACE(::testing::Message() << "action " << action << ", file kind " << kind);
      RestoreScratchFiles();
      EditingSession& session = ReplaySession();
      ResetSession(session);
      // ResetSession gives the document a file name, so the import has to come after it to leave
      // the document untitled; the next line makes sure that it did.
      ASSERT_EQ(RunFileAction(session, FileAction::Import, 4 * 2), "");  // example 2
      ASSERT_FALSE(session.DocumentFile());
      auto operand = static_cast<uint8_t>(kind);
      if (static_cast<FileAction>(action) == FileAction::RestoreImage) operand |= kRestoreBit;
      EXPECT_EQ(RunFileAction(session, static_cast<FileAction>(action), operand), "");
    }
  }
  RestoreScratchFiles();
}

}  // namespace
}  // namespace contournav::fuzz
