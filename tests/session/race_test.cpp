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
  std::unique_ptr<GridMap> map = TongueRoom();
  RasterCanvas picture{800, 590, kBackground};
  RasterCanvas mapPicture{800, 590, kBackground};
  RoutePlayer player;
  Race race;

  Racing() {
    DrawMap(*map, mapPicture, MapOrigin, MapOrigin);
    picture = mapPicture;
    player.Load(*map, picture, kBackground, RecordRoute(*map, kStart.X, kStart.Y),
                RouteStyle{MapOrigin, MapOrigin, true});
    race.Start(player, picture, BackAndForthRival(*map));
  }

  // The race's picture at clock step n drawn from scratch: the map, the shortest route, the walk
  // up to where it stands, its decision there, the rival's trail up to where it stands.
  RasterCanvas ExpectedAt(int32_t n) const {
    RasterCanvas expected = mapPicture;
    const RouteTrace& trace = player.Trace();
    const int32_t w = std::min(n, trace.Steps());
    DrawShortestRoute(expected, MapOrigin, MapOrigin, player.Shortest()->Positions);
    DrawTraceSteps(trace, expected, player.Style(), 0, std::min(w + 1, trace.DecisionCount()));
    const TracePoint p = trace.PositionAt(w);
    StepExplanation e;
    e.X = p.X;
    e.Y = p.Y;
    if (w < trace.DecisionCount()) e = ExplainStep(*map, p.X, p.Y);
    DrawDecisionOverlay(expected, MapOrigin, MapOrigin, e);
    DrawRivalTrail(expected, MapOrigin, MapOrigin, race.Walk().Positions, 0,
                   static_cast<std::size_t>(race.RivalStep(n)) + 1);
    return expected;
  }
};

TEST(RaceTest, TheClockRunsToTheLaterEndAndTheWalkWaitsThere) {
  Racing r;
  const int32_t walkSteps = r.player.Trace().Steps();
  const int32_t rivalSteps = r.race.Walk().Steps();
  ASSERT_GT(rivalSteps, walkSteps);
  EXPECT_EQ(r.player.LastStep(), rivalSteps);
  EXPECT_TRUE(r.player.ShowShortest());
  r.player.SeekTo(walkSteps + 3);
  EXPECT_EQ(r.player.Step(), walkSteps + 3);
  EXPECT_EQ(r.player.WalkStep(), walkSteps);
  EXPECT_EQ(r.race.RivalStep(r.player.Step()), walkSteps + 3);
  // The next run of the walk's decisions past its end is the clock's end.
  r.player.SeekTo(walkSteps);
  EXPECT_TRUE(r.player.SeekKindChange(+1));
  EXPECT_EQ(r.player.Step(), rivalSteps);
  EXPECT_TRUE(r.player.SeekKindChange(-1));
  EXPECT_LT(r.player.Step(), walkSteps);
}

// Whatever moves lead to a step, the picture is the one drawn from scratch for it.
TEST(RaceTest, EveryMoveShowsBothRoutesUpToTheStep) {
  struct Case {
    const char* name;
    std::vector<int32_t> seeks;  // -1: one step on
  };
  const std::vector<Case> cases = {
      {"step by step", std::vector<int32_t>(120, -1)},
      {"jumps", {0, 100000, 40, 3, 0, 95, 60, 61, 100000, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Racing r;
    ASSERT_EQ(CompareRasters(r.picture, r.ExpectedAt(0), "race-start"), "");
    for (const int32_t seek : c.seeks) {
      if (seek < 0) {
        r.player.StepBy(1);
      } else {
        r.player.SeekTo(seek);
      }
      r.race.Follow(r.player);
      SCOPED_TRACE(::testing::Message() << "step " << r.player.Step());
      ASSERT_EQ(CompareRasters(r.picture, r.ExpectedAt(r.player.Step()), "race-step"), "");
    }
  }
}

// Stopping takes the trail away and puts the cursor back on the walk's own clock.
TEST(RaceTest, StoppingLeavesThePlayersPictureAlone) {
  Racing r;
  r.player.SeekTo(r.race.Walk().Steps() - 2);
  r.race.Follow(r.player);
  r.race.Stop(r.player);
  EXPECT_EQ(r.player.LastStep(), r.player.Trace().Steps());
  EXPECT_EQ(r.player.Step(), r.player.Trace().Steps());
  RasterCanvas expected = r.ExpectedAt(r.player.Step());
  RasterCanvas withoutTrail = r.mapPicture;
  // The same picture without the rival: the walk's, as the player alone draws it.
  RoutePlayer alone;
  alone.SetShowShortest(true);
  alone.Load(*r.map, withoutTrail, kBackground, RecordRoute(*r.map, kStart.X, kStart.Y),
             r.player.Style());
  alone.SeekTo(r.player.Step());
  EXPECT_EQ(CompareRasters(r.picture, withoutTrail, "race-stopped"), "");
  EXPECT_NE(CompareRasters(r.picture, expected, "race-stopped-not-with-trail"), "");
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
    Walker rival;
    const char* name;
    bool bound;  // two lines more: the rival's steps against its bound, the walk's share of it
    bool arrives;
  };
  // Bug0 circles round the tongue's end until the step limit cuts it.
  for (const Case& c :
       {Case{Walker::Bug0, "Bug0", false, false}, Case{Walker::Bug1, "Bug1", true, true},
        Case{Walker::Bug2, "Bug2", true, true}}) {
    SCOPED_TRACE(c.name);
    auto session = RoomSession(true, c.rival);
    const RoutePlayer& player = session->Player();
    const std::vector<Phrase> lines = RacePhrases(player, session->PlayerRace());
    ASSERT_EQ(lines.size(), c.bound ? 5u : 3u);
    const auto shortest = static_cast<double>(player.Shortest()->Steps);
    const int32_t walkSteps = player.Trace().Steps();
    const int32_t rivalSteps = session->PlayerRace().Walk().Steps();
    EXPECT_EQ(session->PlayerRace().Walk().Result.Outcome,
              c.arrives ? RouteOutcome::Arrived : RouteOutcome::GaveUp);
    const std::string walk = SourceText(lines[0]);
    const std::string rival = SourceText(lines[1]);
    EXPECT_EQ(walk.rfind("ContourNav: шагов " + std::to_string(walkSteps) + ",", 0), 0u) << walk;
    EXPECT_NE(walk.find("дошёл до цели, \u00d7\u00a0" + Decimal(walkSteps / shortest)),
              std::string::npos)
        << walk;
    EXPECT_EQ(rival.rfind(std::string(c.name) + ": шагов " + std::to_string(rivalSteps) + ",", 0),
              0u)
        << rival;
    EXPECT_NE(rival.find(c.arrives ? "дошёл до цели, \u00d7\u00a0" + Decimal(rivalSteps / shortest)
                                   : std::string("не дошёл: его оборвал предел в 65535 шагов.")),
              std::string::npos)
        << rival;
    if (c.bound) {
      const BugResult& result = session->PlayerRace().Walk().Result;
      EXPECT_EQ(SourceText(lines[2]), SourceText(BugBoundPhrase(c.rival, result)));
      EXPECT_EQ(SourceText(lines[3]), "ContourNav: шагов " + std::to_string(walkSteps) + ", это " +
                                          Decimal(100.0 * walkSteps / result.Bound, 1) +
                                          " % границы " + c.name + ".");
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
    int32_t step;
    std::vector<std::string> last;  // the race's last lines at the step
  };
  const TracePoint start = session->Player().Trace().Start();
  const std::string walking =
      "Bug1 идёт: место (" + std::to_string(start.X) + ", " + std::to_string(start.Y) + ").";
  for (const At& at : {At{0, {walking}}, At{earlierEnd + 1, {}},
                       At{1000000,
                          {std::string(later) + " у цели с шага " +
                           std::to_string(std::max(walkSteps, rivalSteps)) + " и ждёт."}}}) {
    SCOPED_TRACE(::testing::Message() << "step " << at.step);
    session->PlayerSeekTo(at.step);
    const std::vector<Phrase> lines = RacePhrases(session->Player(), session->PlayerRace());
    std::vector<std::string> said;
    for (const Phrase& line : lines) said.push_back(SourceText(line));
    const std::string waits =
        std::string(earlier) + " у цели с шага " + std::to_string(earlierEnd) + " и ждёт.";
    // The one that arrived first waits once the clock is past its end.
    EXPECT_EQ(std::count(said.begin(), said.end(), waits), at.step > earlierEnd ? 1 : 0);
    for (const std::string& line : at.last) {
      EXPECT_NE(std::find(said.begin(), said.end(), line), said.end()) << line;
    }
  }
  // Without a rival the race says nothing.
  auto alone = RoomSession(true, Walker::Contour);
  EXPECT_TRUE(RacePhrases(alone->Player(), alone->PlayerRace()).empty());
}

}  // namespace
}  // namespace contournav
