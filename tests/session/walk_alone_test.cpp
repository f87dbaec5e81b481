// The route player walking one rival alone: its steps, its decisions' words and its picture.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "canvas/rival_drawing.h"
#include "nav/bug_walk.h"
#include "phrases/bug_phrases.h"
#include "phrases/player_words.h"
#include "precalc/precalc.h"
#include "session/client_area.h"
#include "session/editing_session.h"
#include "session/race.h"
#include "session/route_player.h"
#include "support/ascii_map.h"
#include "support/raster_compare.h"

namespace contournav {
namespace {

using testing::CompareRasters;

constexpr TColor kBackground = 0xF0F0F0;
constexpr TracePoint kStart{8 * 2 + 3, 8 * 5 + 3};

// A small room with a wall tongue between the start (west) and the target (east).
GridMap TongueRoom() {
  GridMap map = testing::MapFromRows(
      {
          "..........",
          "..........",
          "....#.....",
          "....#.....",
          "....#.....",
          "....#.....",
      },
      2, 2);
  EXPECT_EQ(Precalculate(map), Connectivity::Passes);
  map.TargetX = 8 * 10 + 4;
  map.TargetY = 8 * 5 + 4;
  return map;
}

// A session in move mode with the player open and `walked` chosen; with `click`, a walk from
// kStart loaded.
std::unique_ptr<EditingSession> Session(Walker walked, bool click) {
  auto session = std::make_unique<EditingSession>(kBackground);
  const GridMap map = TongueRoom();
  EXPECT_EQ(session->ReplaceMap(map), LoadResult::Loaded);
  EXPECT_EQ(session->EnterMoveMode().Check, Connectivity::Passes);
  session->Press(MouseButton::Right, MapOrigin + map.TargetX, MapOrigin + map.TargetY);
  session->SetPlayerOpen(true);
  session->SetPlayerWalked(walked);
  if (click) session->Press(MouseButton::Left, MapOrigin + kStart.X, MapOrigin + kStart.Y);
  return session;
}

// The picture at step n drawn from scratch: the map and the walker's trail 0..n.
RasterCanvas ExpectedAt(const BugWalk& walk, int32_t n) {
  RasterCanvas expected = Session(Walker::Contour, false)->Image();
  std::vector<TracePoint> positions;
  for (const BugDecision& d : walk.Decisions) positions.push_back({d.X, d.Y});
  const auto to = static_cast<std::size_t>(std::min(n, walk.Result.Steps)) + 1;
  DrawRivalTrail(expected, MapOrigin, MapOrigin, positions, 0, to);
  return expected;
}

TEST(WalkAloneTest, ThePlayerPlaysTheWalkersStepsWordsAndPicture) {
  for (const Walker who : {Walker::Bug0, Walker::Bug1, Walker::Bug2}) {
    SCOPED_TRACE(WalkerName(who));
    auto session = Session(who, true);
    const BugWalk walk = RecordBugWalk(session->Map(), who, RouteStart{kStart.X, kStart.Y});
    const RoutePlayer& player = session->Player();
    ASSERT_TRUE(player.Loaded());
    EXPECT_EQ(session->PlayerWalked(), who);
    EXPECT_EQ(player.LastStep(), walk.Result.Steps);
    const int32_t last = walk.Result.Steps;
    // Forward, back, jumps and the ends, each compared with the walker's own decision.
    for (const int32_t n : {0, 1, 2, 9, 5, last / 2, last, last - 1, 3, 0}) {
      SCOPED_TRACE(::testing::Message() << "step " << n);
      session->PlayerSeekTo(n);
      ASSERT_EQ(player.Step(), n);
      const PlayerWords words = WordsAt(player, session->PlayerRace());
      ASSERT_EQ(words.Decision.size(), 1u);
      const BugDecision& d = walk.Decisions[static_cast<std::size_t>(n)];
      EXPECT_EQ(SourceText(words.Decision[0]),
                SourceText(BugDecisionPhrase(ExplainBugDecision(session->Map(), who, d))));
      ASSERT_EQ(CompareRasters(session->Image(), ExpectedAt(walk, n), "walk-alone"), "");
    }
    // A change of decision kind forward lands where the kind changes.
    session->PlayerSeekTo(0);
    ASSERT_TRUE(session->PlayerSeekKindChange(+1));
    const auto at = static_cast<std::size_t>(player.Step());
    EXPECT_NE(walk.Decisions[at].Kind, walk.Decisions[at - 1].Kind);
    EXPECT_TRUE(session->PlayerSeekKindChange(-1));
    EXPECT_EQ(player.Step(), 0);
    // Closing the player leaves the walker's whole trail, as it leaves the walk's.
    session->SetPlayerOpen(false);
    EXPECT_FALSE(session->PlayerRace().Running());
    ASSERT_EQ(CompareRasters(session->Image(), ExpectedAt(walk, last), "walk-alone-closed"), "");
  }
}

// Choosing ContourNav's walk again plays the walk exactly as before the choice.
TEST(WalkAloneTest, ChoosingTheWalkAgainPlaysTheWalk) {
  auto walk = Session(Walker::Contour, true);
  walk->PlayerSeekTo(7);
  for (const Walker who : {Walker::Bug0, Walker::Bug1, Walker::Bug2}) {
    SCOPED_TRACE(WalkerName(who));
    auto session = Session(who, true);
    session->SetPlayerWalked(Walker::Contour);
    EXPECT_FALSE(session->PlayerRace().Running());
    EXPECT_EQ(session->Player().LastStep(), walk->Player().Trace().Steps());
    session->PlayerSeekTo(7);
    EXPECT_EQ(CompareRasters(session->Image(), walk->Image(), "walk-again"), "");
  }
}

}  // namespace
}  // namespace contournav
