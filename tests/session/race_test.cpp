#include "session/race.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "canvas/decision_overlay.h"
#include "canvas/map_render.h"
#include "canvas/rival_drawing.h"
#include "canvas/trace_drawing.h"
#include "nav/shortest_route.h"
#include "phrases/bug_phrases.h"
#include "phrases/player_words.h"
#include "phrases/race_phrases.h"
#include "precalc/precalc.h"
#include "session/client_area.h"
#include "session/editing_session.h"
#include "support/ascii_map.h"
#include "support/raster_compare.h"

namespace contournav {
namespace {

using testing::CompareRasters;

constexpr TColor kBackground = 0xF0F0F0;

// A small room with a wall tongue; the walk from the west end arrives in a few dozen steps.
std::unique_ptr<GridMap> TongueRoom() {
  auto map = std::make_unique<GridMap>(testing::MapFromRows(
      {
          "..........",
          "..........",
          "....#.....",
          "....#.....",
          "....#.....",
          "....#.....",
      },
      2, 2));
  EXPECT_EQ(Precalculate(*map), Connectivity::Passes);
  map->TargetX = 8 * 10 + 4;
  map->TargetY = 8 * 5 + 4;
  return map;
}

constexpr TracePoint kStart{8 * 2 + 3, 8 * 5 + 3};

// A rival that walks the shortest route, one pixel below it back to the start and the shortest
// route again: longer than the walk, and its later positions lie on its earlier ones.
RivalWalk BackAndForthRival(const GridMap& map) {
  const ShortestRoute shortest = FindShortestRoute(map, kStart.X, kStart.Y);
  RivalWalk rival;
  rival.Who = Walker::Bug1;
  rival.Positions = shortest.Positions;
  for (auto p = shortest.Positions.rbegin(); p != shortest.Positions.rend(); ++p) {
    rival.Positions.push_back({p->X, p->Y + 1});
  }
  rival.Positions.insert(rival.Positions.end(), shortest.Positions.begin(),
                         shortest.Positions.end());
  rival.Result.Outcome = RouteOutcome::Arrived;
  rival.Result.Steps = rival.Steps();
  return rival;
}

struct Racing {
  std::unique_ptr<GridMap> Map = TongueRoom();
  RasterCanvas Picture{800, 590, kBackground};
  RasterCanvas MapPicture{800, 590, kBackground};
  RoutePlayer Player;
  contournav::Race Race;

  Racing() {
    DrawMap(*Map, MapPicture, MapOrigin, MapOrigin);
    Picture = MapPicture;
    Player.Load(*Map, Picture, kBackground, RecordRoute(*Map, kStart.X, kStart.Y),
                RouteStyle{MapOrigin, MapOrigin, true});
    Race.Start(Player, Picture, BackAndForthRival(*Map));
  }

  // The race's picture at clock step n drawn from scratch: the map, the shortest route, the walk
  // up to where it stands, its decision there, the rival's trail up to where it stands.
  RasterCanvas ExpectedAt(int32_t n) const {
    RasterCanvas expected = MapPicture;
    const RouteTrace& trace = Player.Trace();
    const int32_t w = std::min(n, trace.Steps());
    DrawShortestRoute(expected, MapOrigin, MapOrigin, Player.Shortest()->Positions);
    DrawTraceSteps(trace, expected, Player.Style(), 0, std::min(w + 1, trace.DecisionCount()));
    const TracePoint p = trace.PositionAt(w);
    StepExplanation e;
    e.X = p.X;
    e.Y = p.Y;
    if (w < trace.DecisionCount()) e = ExplainStep(*Map, p.X, p.Y);
    DrawDecisionOverlay(expected, MapOrigin, MapOrigin, e);
    DrawRivalTrail(expected, MapOrigin, MapOrigin, Race.Walk().Positions, 0,
                   static_cast<std::size_t>(Race.RivalStep(n)) + 1);
    return expected;
  }
};

TEST(RaceTest, TheClockRunsToTheLaterEndAndTheWalkWaitsThere) {
  Racing r;
  const int32_t walkSteps = r.Player.Trace().Steps();
  const int32_t rivalSteps = r.Race.Walk().Steps();
  ASSERT_GT(rivalSteps, walkSteps);
  EXPECT_EQ(r.Player.LastStep(), rivalSteps);
  EXPECT_TRUE(r.Player.ShowShortest());
  r.Player.SeekTo(walkSteps + 3);
  EXPECT_EQ(r.Player.Step(), walkSteps + 3);
  EXPECT_EQ(r.Player.WalkStep(), walkSteps);
  EXPECT_EQ(r.Race.RivalStep(r.Player.Step()), walkSteps + 3);
  // The next run of the walk's decisions past its end is the clock's end.
  r.Player.SeekTo(walkSteps);
  EXPECT_TRUE(r.Player.SeekKindChange(+1));
  EXPECT_EQ(r.Player.Step(), rivalSteps);
  EXPECT_TRUE(r.Player.SeekKindChange(-1));
  EXPECT_LT(r.Player.Step(), walkSteps);
}

// Whatever moves lead to a step, the picture is the one drawn from scratch for it.
TEST(RaceTest, EveryMoveShowsBothRoutesUpToTheStep) {
  struct Case {
    const char* Name;
    std::vector<int32_t> Seeks;  // -1: one step on
  };
  const std::vector<Case> cases = {
      {"step by step", std::vector<int32_t>(120, -1)},
      {"jumps", {0, 100000, 40, 3, 0, 95, 60, 61, 100000, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Racing r;
    ASSERT_EQ(CompareRasters(r.Picture, r.ExpectedAt(0), "race-start"), "");
    for (const int32_t seek : c.Seeks) {
      if (seek < 0) {
        r.Player.StepBy(1);
      } else {
        r.Player.SeekTo(seek);
      }
      r.Race.Follow(r.Player);
      SCOPED_TRACE(::testing::Message() << "step " << r.Player.Step());
      ASSERT_EQ(CompareRasters(r.Picture, r.ExpectedAt(r.Player.Step()), "race-step"), "");
    }
  }
}

// Stopping takes the trail away and puts the cursor back on the walk's own clock.
TEST(RaceTest, StoppingLeavesThePlayersPictureAlone) {
  Racing r;
  r.Player.SeekTo(r.Race.Walk().Steps() - 2);
  r.Race.Follow(r.Player);
  r.Race.Stop(r.Player);
  EXPECT_EQ(r.Player.LastStep(), r.Player.Trace().Steps());
  EXPECT_EQ(r.Player.Step(), r.Player.Trace().Steps());
  RasterCanvas expected = r.ExpectedAt(r.Player.Step());
  RasterCanvas withoutTrail = r.MapPicture;
  // The same picture without the rival: the walk's, as the player alone draws it.
  RoutePlayer alone;
  alone.SetShowShortest(true);
  alone.Load(*r.Map, withoutTrail, kBackground, RecordRoute(*r.Map, kStart.X, kStart.Y),
             r.Player.Style());
  alone.SeekTo(r.Player.Step());
  EXPECT_EQ(CompareRasters(r.Picture, withoutTrail, "race-stopped"), "");
  EXPECT_NE(CompareRasters(r.Picture, expected, "race-stopped-not-with-trail"), "");
}

}  // namespace
}  // namespace contournav

namespace contournav {
namespace {

std::unique_ptr<EditingSession> RoomSession(bool playerOpen, Walker rival) {
  auto session = std::make_unique<EditingSession>(kBackground);
  const auto map = TongueRoom();
  EXPECT_EQ(session->ReplaceMap(*map), LoadResult::Loaded);
  EXPECT_EQ(session->EnterMoveMode().Check, Connectivity::Passes);
  session->Press(MouseButton::Right, MapOrigin + map->TargetX, MapOrigin + map->TargetY);
  session->SetPlayerOpen(playerOpen);
  session->SetPlayerRival(rival);
  session->Press(MouseButton::Left, MapOrigin + kStart.X, MapOrigin + kStart.Y);
  return session;
}

// Whichever rival races, ending the race or closing the player leaves the picture that the walk
// leaves without it.
TEST(RaceTest, EndingTheRaceLeavesThePictureOfTheWalkAlone) {
  for (const Walker rival : {Walker::Bug0, Walker::Bug1, Walker::Bug2}) {
    SCOPED_TRACE(::testing::Message() << "rival " << static_cast<int>(rival));
    auto racing = RoomSession(true, rival);
    ASSERT_TRUE(racing->PlayerRace().Running());
    EXPECT_EQ(racing->PlayerRace().Walk().Who, rival);
    auto alone = RoomSession(true, Walker::Contour);
    alone->SetPlayerShowShortest(true);
    EXPECT_FALSE(alone->PlayerRace().Running());
    for (EditingSession* s : {racing.get(), alone.get()}) s->PlayerSeekTo(37);
    racing->SetPlayerRival(Walker::Contour);
    EXPECT_FALSE(racing->PlayerRace().Running());
    ASSERT_EQ(CompareRasters(racing->Image(), alone->Image(), "race-ended"), "");

    racing->SetPlayerRival(rival);
    ASSERT_TRUE(racing->PlayerRace().Running());
    racing->PlayerSeekTo(1000000);
    racing->SetPlayerOpen(false);
    auto closed = RoomSession(false, rival);
    EXPECT_FALSE(closed->PlayerRace().Running());
    ASSERT_EQ(CompareRasters(racing->Image(), closed->Image(), "race-closed"), "");
  }
}

}  // namespace
}  // namespace contournav

namespace contournav {
namespace {

std::string Decimal(double value, int decimals = 2) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string russian = text;  // the phrases write Russian numbers with a decimal comma
  std::replace(russian.begin(), russian.end(), '.', ',');
  return russian;
}

// Each walker's line says its steps, that it arrived and its steps over the shortest route's;
// Bug1 and Bug2 add their bound with its formula.
TEST(RaceTest, TheRaceSaysEachWalkersLengthArrivalStretchAndBound) {
  struct Case {
    Walker Rival;
    const char* Name;
    bool Bound;  // two lines more: the rival's steps against its bound, the walk's share of it
    bool Arrives;
  };
  // Bug0 circles round the tongue's end until the step limit cuts it.
  for (const Case& c :
       {Case{Walker::Bug0, "Bug0", false, false}, Case{Walker::Bug1, "Bug1", true, true},
        Case{Walker::Bug2, "Bug2", true, true}}) {
    SCOPED_TRACE(c.Name);
    auto session = RoomSession(true, c.Rival);
    const RoutePlayer& player = session->Player();
    const std::vector<Phrase> lines = RacePhrases(player, session->PlayerRace());
    ASSERT_EQ(lines.size(), c.Bound ? 5u : 3u);
    const auto shortest = static_cast<double>(player.Shortest()->Steps);
    const int32_t walkSteps = player.Trace().Steps();
    const int32_t rivalSteps = session->PlayerRace().Walk().Steps();
    EXPECT_EQ(session->PlayerRace().Walk().Result.Outcome,
              c.Arrives ? RouteOutcome::Arrived : RouteOutcome::GaveUp);
    const std::string walk = SourceText(lines[0]);
    const std::string rival = SourceText(lines[1]);
    EXPECT_EQ(walk.rfind("ContourNav: шагов " + std::to_string(walkSteps) + ",", 0), 0u) << walk;
    EXPECT_NE(walk.find("дошёл до цели, \u00d7\u00a0" + Decimal(walkSteps / shortest)),
              std::string::npos)
        << walk;
    EXPECT_EQ(rival.rfind(std::string(c.Name) + ": шагов " + std::to_string(rivalSteps) + ",", 0),
              0u)
        << rival;
    EXPECT_NE(rival.find(c.Arrives ? "дошёл до цели, \u00d7\u00a0" + Decimal(rivalSteps / shortest)
                                   : std::string("не дошёл: его оборвал предел в 65535 шагов.")),
              std::string::npos)
        << rival;
    if (c.Bound) {
      const BugResult& result = session->PlayerRace().Walk().Result;
      EXPECT_EQ(SourceText(lines[2]), SourceText(BugBoundPhrase(c.Rival, result)));
      EXPECT_EQ(SourceText(lines[3]), "ContourNav: шагов " + std::to_string(walkSteps) + ", это " +
                                          Decimal(100.0 * walkSteps / result.Bound, 1) +
                                          " % границы " + c.Name + ".");
    }
  }
  // At the cursor: where the rival walks, or that it (and past the walk's end, the walk) waits.
  auto session = RoomSession(true, Walker::Bug1);
  const int32_t walkSteps = session->Player().Trace().Steps();
  const int32_t rivalSteps = session->PlayerRace().Walk().Steps();
  ASSERT_NE(walkSteps, rivalSteps);
  const char* later = walkSteps > rivalSteps ? "ContourNav" : "Bug1";
  const char* earlier = walkSteps > rivalSteps ? "Bug1" : "ContourNav";
  const int32_t earlierEnd = std::min(walkSteps, rivalSteps);
  struct At {
    int32_t Step;
    std::vector<std::string> Last;  // the race's last lines at the step
  };
  const TracePoint start = session->Player().Trace().Start();
  const std::string walking =
      "Bug1 идёт: место (" + std::to_string(start.X) + ", " + std::to_string(start.Y) + ").";
  for (const At& at : {At{0, {walking}}, At{earlierEnd + 1, {}},
                       At{1000000,
                          {std::string(later) + " у цели с шага " +
                           std::to_string(std::max(walkSteps, rivalSteps)) + " и ждёт."}}}) {
    SCOPED_TRACE(::testing::Message() << "step " << at.Step);
    session->PlayerSeekTo(at.Step);
    const std::vector<Phrase> lines = RacePhrases(session->Player(), session->PlayerRace());
    std::vector<std::string> said;
    for (const Phrase& line : lines) said.push_back(SourceText(line));
    const std::string waits =
        std::string(earlier) + " у цели с шага " + std::to_string(earlierEnd) + " и ждёт.";
    // The one that arrived first waits once the clock is past its end.
    EXPECT_EQ(std::count(said.begin(), said.end(), waits), at.Step > earlierEnd ? 1 : 0);
    for (const std::string& line : at.Last) {
      EXPECT_NE(std::find(said.begin(), said.end(), line), said.end()) << line;
    }
  }
  // Without a rival the race says nothing.
  auto alone = RoomSession(true, Walker::Contour);
  EXPECT_TRUE(RacePhrases(alone->Player(), alone->PlayerRace()).empty());
}

}  // namespace
}  // namespace contournav

namespace contournav {
namespace {

// A session in move mode with the player open and `walked` chosen; with `click`, a walk from
// kStart loaded.
std::unique_ptr<EditingSession> WalkingSession(Walker walked, bool click) {
  auto session = std::make_unique<EditingSession>(kBackground);
  const auto map = TongueRoom();
  EXPECT_EQ(session->ReplaceMap(*map), LoadResult::Loaded);
  EXPECT_EQ(session->EnterMoveMode().Check, Connectivity::Passes);
  session->Press(MouseButton::Right, MapOrigin + map->TargetX, MapOrigin + map->TargetY);
  session->SetPlayerOpen(true);
  session->SetPlayerWalked(walked);
  if (click) session->Press(MouseButton::Left, MapOrigin + kStart.X, MapOrigin + kStart.Y);
  return session;
}

// The picture at step n drawn from scratch: the map and the walker's trail 0..n.
RasterCanvas ExpectedAt(const BugWalk& walk, int32_t n) {
  RasterCanvas expected = WalkingSession(Walker::Contour, false)->Image();
  std::vector<TracePoint> positions;
  for (const BugDecision& d : walk.Decisions) positions.push_back({d.X, d.Y});
  const auto to = static_cast<std::size_t>(std::min(n, walk.Result.Steps)) + 1;
  DrawRivalTrail(expected, MapOrigin, MapOrigin, positions, 0, to);
  return expected;
}

// One rival walked alone in the player: its steps, its decisions' words and its picture.
TEST(WalkAloneTest, ThePlayerPlaysTheWalkersStepsWordsAndPicture) {
  for (const Walker who : {Walker::Bug0, Walker::Bug1, Walker::Bug2}) {
    SCOPED_TRACE(WalkerName(who));
    auto session = WalkingSession(who, true);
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
  auto walk = WalkingSession(Walker::Contour, true);
  walk->PlayerSeekTo(7);
  for (const Walker who : {Walker::Bug0, Walker::Bug1, Walker::Bug2}) {
    SCOPED_TRACE(WalkerName(who));
    auto session = WalkingSession(who, true);
    session->SetPlayerWalked(Walker::Contour);
    EXPECT_FALSE(session->PlayerRace().Running());
    EXPECT_EQ(session->Player().LastStep(), walk->Player().Trace().Steps());
    session->PlayerSeekTo(7);
    EXPECT_EQ(CompareRasters(session->Image(), walk->Image(), "walk-again"), "");
  }
}

}  // namespace
}  // namespace contournav
