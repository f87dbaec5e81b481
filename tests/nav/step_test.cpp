#include "nav/step.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "support/ascii_map.h"

namespace contournav {
namespace {

using Cell = std::pair<int, int>;

// ---- angle ring ----

struct RingCase {
  int A, B, Gap;
  bool Ahead;
};

TEST(AngleRingTest, GapAndAhead) {
  const RingCase cases[] = {
      {100, 100, 0, true},          {0, 65535, 1, false},       {65535, 0, 1, true},
      {0, 32766, 32766, true},      {0, 32767, 32767, false},   {0, 32768, 32768, false},
      {32768, 0, 32768, false},     {1, 32768, 32767, false},   {65535, 32765, 32766, true},
      {65535, 32766, 32767, false}, {40000, 7230, 32766, true}, {7230, 40000, 32766, false},
      {32770, 0, 32766, true},      {65000, 100, 636, true},    {100, 65000, 636, false},
  };
  for (const RingCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "a " << c.A << ", b " << c.B);
    EXPECT_EQ(AngleGap(c.A, c.B), c.Gap);
    EXPECT_EQ(AngleGap(c.B, c.A), c.Gap);
    EXPECT_EQ(AngleAhead(c.A, c.B), c.Ahead);
  }
}

// ---- maps ----

void SetWallW(TCellSlices& s, int x, uint16_t angle) {
  s.WallW = static_cast<int16_t>(x);
  s.WallWAngleN = s.WallWAngleS = angle;
}
void SetWallN(TCellSlices& s, int y, uint16_t angle) {
  s.WallN = static_cast<int16_t>(y);
  s.WallNAngleW = s.WallNAngleE = angle;
}
void SetWallE(TCellSlices& s, int x, uint16_t angle) {
  s.WallE = static_cast<int16_t>(x);
  s.WallEAngleN = s.WallEAngleS = angle;
}

// The interior free with empty records; the target (324, 324) in cell (40, 40) sees only a west
// wall of angle `goal`. Tests record the position's slots by hand.
std::unique_ptr<GridMap> HandMap(uint16_t goal) {
  auto map = std::make_unique<GridMap>(testing::OpenInterior());
  SetWallW(map->CellSlices[40][40], 39, goal);
  map->TargetX = 324;
  map->TargetY = 324;
  return map;
}

// The interior free, pre-calculated: every free cell sees the four walls of the ring.
void ExpectStep(const StepDecision& d, int kind, int dx, int dy) {
  EXPECT_EQ(d.Kind, kind);
  EXPECT_EQ(d.StepX, dx);
  EXPECT_EQ(d.StepY, dy);
}

// ---- skNone, skBlind, skDirect ----

TEST(NavigateStepTest, NoTargetWhateverTargetY) {
  auto map = testing::PrecalculatedOpenInterior();
  map->TargetX = -1;
  for (const auto& [px, py, ty] : {std::tuple{200, 200, -1}, {200, 200, 200}, {4, 4, 0}}) {
    map->TargetY = ty;
    const StepDecision d = NavigateStep(*map, px, py);
    EXPECT_EQ(d, StepDecision{});
  }
}

TEST(NavigateStepTest, ArrivedWithinSevenPixelsOnBothAxes) {
  auto map = testing::PrecalculatedOpenInterior();
  map->TargetX = 200;
  map->TargetY = 200;
  for (const auto& [px, py] : {Cell{207, 193}, {193, 207}, {200, 200}}) {
    SCOPED_TRACE(::testing::Message() << px << ", " << py);
    const StepDecision d = NavigateStep(*map, px, py);
    EXPECT_EQ(d, StepDecision{});
  }
  for (const auto& [px, py] : {Cell{208, 200}, {192, 207}, {200, 208}, {207, 192}}) {
    SCOPED_TRACE(::testing::Message() << px << ", " << py);
    const StepDecision d = NavigateStep(*map, px, py);
    EXPECT_NE(d.Kind, skNone);
    EXPECT_FALSE(d.Stops());
  }
}

TEST(NavigateStepTest, TargetInWallCellIsBlind) {
  auto map = testing::PrecalculatedOpenInterior();
  map->TargetX = 4;  // cell (0, 0)
  map->TargetY = 4;
  ASSERT_EQ(ProbePlace(*map, 200, 300).Count, 4);
  EXPECT_EQ(NavigateStep(*map, 200, 300), (StepDecision{skBlind, 0, 0, -1, -1}));
}

TEST(NavigateStepTest, PositionInWallCellIsBlind) {
  auto map = testing::PrecalculatedOpenInterior();
  map->TargetX = 200;
  map->TargetY = 200;
  const StepDecision d = NavigateStep(*map, 4, 300);  // cell (0, 37)
  EXPECT_EQ(d, (StepDecision{skBlind, 0, 0, -1, -1}));
}

// Cells (10, 1) and (10, 2) both see the south side of (10, 0) as their nearest wall, so places
// in them share its angle and go straight at each other.
TEST(NavigateStepTest, SameAngleGoesDirect) {
  auto map = testing::PrecalculatedOpenInterior();
  const struct {
    int Px, Py, Tx, Ty, Dx, Dy;
  } cases[] = {{84, 9, 84, 17, 0, 1},
               {84, 17, 84, 9, 0, -1},
               {80, 9, 87, 17, 1, 1},
               {87, 17, 80, 9, -1, -1},
               {87, 9, 80, 17, -1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Px << ", " << c.Py);
    map->TargetX = c.Tx;
    map->TargetY = c.Ty;
    ExpectStep(NavigateStep(*map, c.Px, c.Py), skDirect, c.Dx, c.Dy);
  }
}

TEST(NavigateStepTest, DirectStepEntersAWallAndTheNextIsBlind) {
  auto map = HandMap(5000);
  map->CellStates[10][10] = csWall;
  SetWallW(map->CellSlices[11][10], 10, 5000);
  map->TargetX = 40;
  map->TargetY = 84;
  SetWallW(map->CellSlices[5][10], 0, 5000);
  ExpectStep(NavigateStep(*map, 88, 84), skDirect, -1, 0);
  ExpectStep(NavigateStep(*map, 87, 84), skBlind, 0, 0);
}

// ---- skContour: the nearest candidate's step along the boundary, turned away from walls ----

enum class SlotOfWall { West, North, SouthEast };

struct ContourCase {
  std::string Name;
  SlotOfWall Slot;
  bool Forward;  // the target's angle lies ahead of the position's
  std::initializer_list<Cell> Walls;
  int Px, Py;  // in cell (10, 10)
  int Dx, Dy;
};

class ContourStepTest : public ::testing::TestWithParam<ContourCase> {};

TEST_P(ContourStepTest, FollowsTheBoundaryAndTurnsAwayFromWalls) {
  const ContourCase& c = GetParam();
  auto map = HandMap(c.Forward ? 2000 : 41000);
  TCellSlices& here = map->CellSlices[10][10];
  switch (c.Slot) {
    case SlotOfWall::West:
      SetWallW(here, 5, 1000);
      break;
    case SlotOfWall::North:
      SetWallN(here, 5, 1000);
      break;
    case SlotOfWall::SouthEast:
      here.CornerSE = {15, 15};
      here.CornerSEAngle = 1000;
      break;
  }
  for (const auto& [x, y] : c.Walls) map->CellStates[x][y] = csWall;
  ExpectStep(NavigateStep(*map, c.Px, c.Py), skContour, c.Dx, c.Dy);
}

const ContourCase kContourCases[] = {
    {"WestWallForwardGoesNorth", SlotOfWall::West, true, {}, 84, 84, 0, -1},
    {"WestWallBackwardGoesSouth", SlotOfWall::West, false, {}, 84, 84, 0, 1},
    {"ForwardTurnsClockwise", SlotOfWall::West, true, {{10, 9}}, 84, 80, 1, 0},
    {"BackwardTurnsCounterClockwise", SlotOfWall::West, false, {{10, 11}}, 84, 87, 1, 0},
    // West (index 0) turned counter-clockwise wraps to south-west (7), then south.
    {"CounterClockwiseTurnWrapsBelowWest", SlotOfWall::North, false, {{9, 10}}, 80, 84, 0, 1},
    // South-west (index 7) turned clockwise wraps to west (0).
    {"ClockwiseTurnWrapsAboveSouthWest", SlotOfWall::SouthEast, true, {{9, 11}}, 80, 87, -1, 0},
    // Only a position inside a wall cell can find all eight neighbours walled.
    {"NoFreeNeighbourGivesZeroStep", SlotOfWall::West, true, {{10, 10}}, 84, 84, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContourStepTest, ::testing::ValuesIn(kContourCases),
                         [](const auto& testCase) { return testCase.param.Name; });

// ---- skCandidate ----

// Position (80, 80), the north-west pixel of cell (10, 10), whose nearest candidate is a west wall
// of angle 1000 (point (45, 80), 35 away); the target's angle is 3000 unless a case says otherwise.
struct CandidateCase {
  std::string Name;
  void (*Record)(TCellSlices&);
  std::initializer_list<Cell> Walls;
  uint16_t Goal;
  int Kind, Dx, Dy;
  int AimX, AimY;  // for skCandidate
};

class CandidateStepTest : public ::testing::TestWithParam<CandidateCase> {};

TEST_P(CandidateStepTest, ChoosesAndStepsTowardTheCandidate) {
  const CandidateCase& c = GetParam();
  auto map = HandMap(c.Goal);
  TCellSlices& here = map->CellSlices[10][10];
  SetWallW(here, 5, 1000);
  c.Record(here);
  for (const auto& [x, y] : c.Walls) map->CellStates[x][y] = csWall;
  const StepDecision d = NavigateStep(*map, 80, 80);
  ExpectStep(d, c.Kind, c.Dx, c.Dy);
  if (c.Kind == skCandidate) {
    EXPECT_EQ(d.AimX, c.AimX);
    EXPECT_EQ(d.AimY, c.AimY);
  }
}

void NorthAt3000(TCellSlices& s) {
  SetWallN(s, 2, 3000);
}  // point (80, 21)
void NorthWestAt(TCellSlices& s, int x, int y, uint16_t angle) {
  s.CornerNW = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  s.CornerNWAngle = angle;
}

const CandidateCase kCandidateCases[] = {
    {"AxisCandidateWithFreeCell", NorthAt3000, {}, 3000, skCandidate, 0, -1, 80, 21},
    {"AxisCandidateTowardWallIsPassedOver", NorthAt3000, {{10, 9}}, 3000, skContour, 1, 0, 0, 0},
    // Chosen although the diagonal step reaches a wall; then the step's vertical part is taken.
    {"DiagonalCandidateTowardWallIsChosen",
     [](TCellSlices& s) { NorthWestAt(s, 3, 3, 3000); },  // point (31, 31)
     {{9, 9}},
     3000,
     skCandidate,
     0,
     -1,
     31,
     31},
    {"EqualGapIsNotChosen",
     [](TCellSlices& s) { SetWallN(s, 2, 5000); },
     {},
     3000,
     skContour,
     0,
     -1,
     0,
     0},
    {"EarliestOfEqualSmallerGaps",
     [](TCellSlices& s) {
       SetWallN(s, 2, 2900);
       SetWallE(s, 20, 3100);
     },
     {},
     3000,
     skCandidate,
     0,
     -1,
     80,
     21},
    {"LaterSmallerGapWins",
     [](TCellSlices& s) {
       SetWallN(s, 2, 2900);
       SetWallE(s, 20, 3050);
     },
     {},
     3000,
     skCandidate,
     1,
     0,
     162,
     80},
    {"FartherAcrossGoesAcross",
     [](TCellSlices& s) { NorthWestAt(s, 3, 8, 3000); },  // (31, 71)
     {},
     3000,
     skCandidate,
     -1,
     0,
     31,
     71},
    {"FartherAcrossBlockedGoesDiagonal",
     [](TCellSlices& s) { NorthWestAt(s, 3, 8, 3000); },
     {{9, 10}},
     3000,
     skCandidate,
     -1,
     -1,
     31,
     71},
    {"FartherUpGoesUp",
     [](TCellSlices& s) { NorthWestAt(s, 8, 3, 3000); },  // (71, 31)
     {},
     3000,
     skCandidate,
     0,
     -1,
     71,
     31},
    {"FartherUpBlockedGoesDiagonal",
     [](TCellSlices& s) { NorthWestAt(s, 8, 3, 3000); },
     {{10, 9}},
     3000,
     skCandidate,
     -1,
     -1,
     71,
     31},
    {"EvenGoesDiagonal",
     [](TCellSlices& s) { NorthWestAt(s, 3, 3, 3000); },
     {},
     3000,
     skCandidate,
     -1,
     -1,
     31,
     31},
    {"BlockedDiagonalAndVerticalTakesHorizontal",
     [](TCellSlices& s) { NorthWestAt(s, 3, 3, 3000); },
     {{9, 9}, {10, 9}},
     3000,
     skCandidate,
     -1,
     0,
     31,
     31},
    // All three blocked: the goal lies ahead of the candidate, so the step turns clockwise.
    {"BlockedAllThreeTurnsClockwiseWhenGoalAhead",
     [](TCellSlices& s) { NorthWestAt(s, 3, 3, 3000); },
     {{9, 9}, {10, 9}, {9, 10}},
     3000,
     skCandidate,
     1,
     0,
     31,
     31},
    {"BlockedAllThreeTurnsCounterClockwiseWhenGoalBehind",
     [](TCellSlices& s) { NorthWestAt(s, 3, 3, 3000); },
     {{9, 9}, {10, 9}, {9, 10}},
     2950,
     skCandidate,
     0,
     1,
     31,
     31},
};

INSTANTIATE_TEST_SUITE_P(Cases, CandidateStepTest, ::testing::ValuesIn(kCandidateCases),
                         [](const auto& testCase) { return testCase.param.Name; });

// ---- the edges of the grid ----

// A map whose outer ring holds free cells (the loader refuses such a file; this is defence in
// depth). Every record is first filled with 0xFF bytes, so that a read past the map's last column
// would find "free" bytes rather than walls.
std::unique_ptr<GridMap> RingMap(uint16_t goal) {
  auto map = std::make_unique<GridMap>();
  ResetMap(*map);
  std::memset(map->CellSlices.Data(), 0xFF, map->CellSlices.Bytes());
  SetWallW(map->CellSlices[40][40], 39, goal);
  map->TargetX = 324;
  map->TargetY = 324;
  return map;
}

TEST(NavigateStepTest, StepPastTheLastColumnMeetsAWall) {
  auto map = RingMap(2000);
  map->CellStates[67][30] = csSpace;
  SetWallN(map->CellSlices[67][30], 20, 1000);  // forward along a north wall: east
  ExpectStep(NavigateStep(*map, 543, 244), skContour, 0, 1);
}

TEST(NavigateStepTest, StepPastTheLastRowMeetsAWall) {
  auto map = RingMap(41000);
  map->CellStates[30][67] = csSpace;
  map->CellStates[31][0] = csSpace;             // the cell that follows (30, 67) in memory
  SetWallW(map->CellSlices[30][67], 20, 1000);  // backward along a west wall: south
  ExpectStep(NavigateStep(*map, 244, 543), skContour, 1, 0);
}

// Pixel -1 lies in cell 0, as the division truncates toward zero.
TEST(NavigateStepTest, StepToPixelMinusOneReachesCellZero) {
  auto map = RingMap(2000);
  map->CellStates[0][30] = csSpace;
  map->CellSlices[0][30].WallS = 40;  // forward along a south wall: west
  map->CellSlices[0][30].WallSAngleW = map->CellSlices[0][30].WallSAngleE = 1000;
  ExpectStep(NavigateStep(*map, 0, 244), skContour, -1, 0);
}

}  // namespace
}  // namespace contournav
