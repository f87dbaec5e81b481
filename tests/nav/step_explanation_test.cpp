#include "nav/step_explanation.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "maps/random_maps.h"
#include "nav/fixtures/random_walks.h"
#include "nav/route.h"
#include "nav/route_recorder.h"
#include "precalc/precalc.h"
#include "support/ascii_map.h"

namespace contournav {
namespace {

// What the explanation must say about itself, whatever the map: the winner is the aim and lies
// strictly closer to the goal than the nearest point, a contour step goes the way AngleAhead
// says, and the wall tests end in the step taken.
void ExpectConsistent(const StepExplanation& e) {
  const StepDecision& d = e.Decision;
  if (d.Kind == skCandidate) {
    ASSERT_GE(e.Best, 0);
    const SeenPoint& won = e.Seen[e.Best];
    EXPECT_EQ(won.Verdict, SeenVerdict::Won);
    EXPECT_EQ(won.X, d.AimX);
    EXPECT_EQ(won.Y, d.AimY);
    EXPECT_LT(won.GoalGap, e.Seen[e.Nearest].GoalGap);
  } else {
    EXPECT_EQ(e.Best, -1);
  }
  if (d.Kind == skContour) {
    EXPECT_EQ(e.Forward, AngleAhead(e.HereAngle, e.GoalAngle));
  }
  if (d.Kind == skContour || d.Kind == skCandidate) {
    ASSERT_GT(e.TryCount, 0);
    const TriedStep& last = e.Tries[e.TryCount - 1];
    if (!d.Stops()) {
      EXPECT_TRUE(last.Free);
      EXPECT_EQ(last.StepX, d.StepX);
      EXPECT_EQ(last.StepY, d.StepY);
    }
  }
}

// Every decision of many walks on random maps explained afresh at its position: the explanation's
// decision is the walk's. (A skipped lap repeats decisions already checked.)
TEST(StepExplanationTest, AgreesWithEveryDecisionOfRandomWalks) {
  int64_t checked = 0;
  testing::ForEachRandomWalk(20261216, 60, 8, [&checked](const GridMap& map, int sx, int sy) {
    testing::RouteRecorder walk;
    WalkRoute(map, sx, sy, walk);
    const TProbeResult target = ProbePlace(map, map.TargetX, map.TargetY);
    for (std::size_t i = 0; i < walk.Decisions.size(); ++i) {
      const RouteDecision& d = walk.Decisions[i];
      const StepExplanation e = ExplainStep(map, target, d.X, d.Y);
      SCOPED_TRACE(::testing::Message() << "step " << i);
      ASSERT_EQ(e.Decision, d.Step);
      ASSERT_NO_FATAL_FAILURE(ExpectConsistent(e));
      ++checked;
    }
  });
  EXPECT_GT(checked, 10000);
}

// A room whose west side has two notches: the corners at cells (2, 2) and (2, 3) make the
// contour steps there run into walls. Cells x 1..8, y 1..5.
std::unique_ptr<GridMap> NotchedRoom() {
  auto map = std::make_unique<GridMap>(testing::MapFromRows(
      {
          "##......",
          "#.......",
          "#.......",
          "##......",
          "........",
      },
      1, 1));
  Precalculate(*map);
  return map;
}

struct ExplanationCase {
  std::string Name;
  int Tx, Ty, Px, Py;
  std::vector<std::pair<int, int>> PaintedWall;  // cells made wall after the pre-calculation
  StepKind Kind;
  int StepX, StepY;
  int HereAngle, GoalAngle;  // -1: not seen
  int Best;                  // index of the winning point, -1 when none
  bool Forward;
  int IntendedX, IntendedY;
  int TurnSense, Turns;
  bool NoFreeTurn;
};

void PrintTo(const ExplanationCase& c, std::ostream* os) {
  *os << c.Name;
}

class StepExplanationCaseTest : public ::testing::TestWithParam<ExplanationCase> {};

TEST_P(StepExplanationCaseTest, SaysWhatTheStepSawAndDid) {
  const ExplanationCase& c = GetParam();
  auto map = NotchedRoom();
  for (const auto& [x, y] : c.PaintedWall) map->CellStates[x][y] = csWall;
  map->TargetX = c.Tx;
  map->TargetY = c.Ty;
  const StepExplanation e = ExplainStep(*map, c.Px, c.Py);
  EXPECT_EQ(e.Decision, NavigateStep(*map, c.Px, c.Py));
  EXPECT_EQ(e.Decision.Kind, c.Kind);
  EXPECT_EQ(e.Decision.StepX, c.StepX);
  EXPECT_EQ(e.Decision.StepY, c.StepY);
  EXPECT_EQ(e.HereAngle, c.HereAngle);
  EXPECT_EQ(e.GoalAngle, c.GoalAngle);
  EXPECT_EQ(e.Best, c.Best);
  EXPECT_EQ(e.Forward, c.Forward);
  EXPECT_EQ(e.IntendedX(), c.IntendedX);
  EXPECT_EQ(e.IntendedY(), c.IntendedY);
  EXPECT_EQ(e.TurnSense, c.TurnSense);
  EXPECT_EQ(e.TurnsTaken(), c.Turns);
  EXPECT_EQ(e.NoFreeTurn(), c.NoFreeTurn);
  if (c.Kind != skNone && c.Kind != skBlind) {
    ExpectConsistent(e);
  }
}

// Angles as the pre-calculation gives them on the notched room; the target (24, 8) sees its
// nearest boundary point at (21, 8) with angle 1170, ahead of the west side's angles near 62000.
const ExplanationCase kExplanationCases[] = {
    {"Arrived", 40, 20, 45, 25, {}, skNone, 0, 0, -1, 8191, -1, false, 0, 0, 0, 0, false},
    {"TargetInAWallIsBlind",
     12,
     12,
     40,
     20,
     {},
     skBlind,
     0,
     0,
     8191,
     -1,
     -1,
     false,
     0,
     0,
     0,
     0,
     false},
    {"SameAngleGoesDirect",
     32,
     8,
     35,
     16,
     {},
     skDirect,
     -1,
     -1,
     5851,
     5851,
     -1,
     false,
     -1,
     -1,
     0,
     0,
     false},
    {"CandidateCloserToTheGoal",
     24,
     8,
     32,
     8,
     {},
     skCandidate,
     -1,
     0,
     5851,
     1170,
     0,
     false,
     -1,
     0,
     0,
     0,
     false},
    {"ContourGoalAhead",
     24,
     8,
     17,
     16,
     {},
     skContour,
     1,
     0,
     64364,
     1170,
     -1,
     true,
     1,
     0,
     0,
     0,
     false},
    {"ContourGoalBehind",
     26,
     8,
     35,
     16,
     {},
     skContour,
     -1,
     0,
     5851,
     3510,
     -1,
     false,
     -1,
     0,
     0,
     0,
     false},
    {"WallAheadTurnsClockwise",
     24,
     8,
     16,
     16,
     {},
     skContour,
     1,
     0,
     62023,
     1170,
     -1,
     true,
     0,
     -1,
     1,
     2,
     false},
    {"WallAheadTurnsCounterClockwise",
     24,
     24,
     16,
     31,
     {},
     skContour,
     1,
     0,
     59683,
     56172,
     -1,
     false,
     0,
     1,
     -1,
     2,
     false},
    // Only a position in a cell painted wall after the pre-calculation, whose record still holds
    // its slices, finds every neighbour step walled.
    {"NoFreeTurnStops",
     24,
     8,
     16,
     16,
     {{2, 2}},
     skContour,
     0,
     0,
     62023,
     1170,
     -1,
     true,
     0,
     -1,
     1,
     0,
     true},
};

INSTANTIATE_TEST_SUITE_P(NotchedRoom, StepExplanationCaseTest,
                         ::testing::ValuesIn(kExplanationCases),
                         [](const auto& testCase) { return testCase.param.Name; });

}  // namespace
}  // namespace contournav
