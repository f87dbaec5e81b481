#include "fuzz/invariants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "canvas/raster_canvas.h"
#include "fuzz/session_check.h"
#include "maps/map_kinds.h"
#include "precalc/precalc.h"
#include "support/ascii_map.h"
#include "support/session_peer.h"

namespace contournav::fuzz {
namespace {

using Peer = testing::EditingSessionPeer;

constexpr TColor kWindowColour = 0xF0F0F0;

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
    const char* name;
    std::function<void(GridMap&)> damage;
  };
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
    SCOPED_TRACE(c.name);
    auto map = TracedComb();
    ASSERT_EQ(CheckPrecalculated(*map), "");
    c.damage(*map);
    EXPECT_NE(CheckPrecalculated(*map), "");
  }
}

TEST(FuzzInvariantsTest, ReferenceConnectivityAgreesOnSmallMaps) {
  struct Case {
    const char* name;
    GridMap map;
    bool passes;
  };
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
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReferenceSimplyConnected(CellStateCopy(c.map)), c.passes);
  }
}

TEST(FuzzInvariantsTest, SwitchToMoveModeEntersOnlyNavigableMaps) {
  struct Case {
    const char* name;
    GridMap map;
    bool enters;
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
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Peer::ReplaceMap(session, c.map));
    EXPECT_EQ(SwitchToMoveMode(session), "");
    EXPECT_EQ(session.DrawMode(), !c.enters);
    EXPECT_EQ(CheckNoMarks(session.Map()), "");
    session.EnterDrawMode();
  }
}

// Every replay of a process shares one session: whatever a replay leaves, the next starts from
// the state of a new window.
TEST(FuzzInvariantsTest, ResetSessionRestoresTheStateOfANewWindow) {
  EditingSession session(kWindowColour);
  ASSERT_TRUE(Peer::ReplaceMap(session, maps::Comb()));
  session.SetBrush(7, true);
  session.SetAnalyzeMode(true);
  session.SetShowSlices(true);
  session.SetShowReport(false);
  ASSERT_EQ(SwitchToMoveMode(session), "");
  ASSERT_FALSE(session.DrawMode());
  session.Press(MouseButton::Right, 100, 100);

  ResetSession(session);
  const EditingSession fresh(kWindowColour);
  EXPECT_TRUE(session.DrawMode());
  EXPECT_FALSE(session.Painting());
  EXPECT_EQ(Peer::BrushSize(session), Peer::BrushSize(fresh));
  EXPECT_EQ(Peer::BrushPaintsWall(session), Peer::BrushPaintsWall(fresh));
  EXPECT_EQ(session.AnalyzeMode(), fresh.AnalyzeMode());
  EXPECT_EQ(Peer::ShowSlices(session), Peer::ShowSlices(fresh));
  EXPECT_EQ(session.ShowReport(), fresh.ShowReport());
  EXPECT_EQ(
      std::memcmp(session.Map().CellStates, fresh.Map().CellStates, sizeof fresh.Map().CellStates),
      0);
  EXPECT_EQ(
      std::memcmp(session.Map().CellSlices, fresh.Map().CellSlices, sizeof fresh.Map().CellSlices),
      0);
  EXPECT_EQ(session.Map().TargetX, -1);
  EXPECT_FALSE(Peer::History(session).CanUndo());
  EXPECT_FALSE(Peer::History(session).CanRedo());
  EXPECT_EQ(session.DocumentFile(), fresh.DocumentFile());
  EXPECT_TRUE(session.Image().Pixels() == fresh.Image().Pixels());
  // A fresh session refuses move mode until something is painted.
  EXPECT_EQ(session.EnterMoveMode().Check, Connectivity::AllWalls);
}

}  // namespace
}  // namespace contournav::fuzz
