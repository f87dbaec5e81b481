#include "nav/probe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "maps/example_maps.h"

namespace contournav {
namespace {

// A map whose records are all empty (-1), with every angle field 0; tests fill in slots by hand.
std::unique_ptr<GridMap> EmptyRecords() {
  auto map = std::make_unique<GridMap>();
  ResetMap(*map);
  return map;
}

void ExpectEmpty(const TProbeResult& r) {
  EXPECT_EQ(r.Angle, -1);
  EXPECT_EQ(r.FwdX, 0);
  EXPECT_EQ(r.FwdY, 0);
  EXPECT_EQ(r.Count, 0);
}

// Which cell a pixel probes: the records of the four edge cells carry distinct angles.
struct CellCase {
  std::string Name;
  int Px, Py;
  int Angle;  // of the probed cell's one slot; -1: off the grid
};

class ProbeCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(ProbeCellTest, PixelFallsInCellByTruncatingDivision) {
  auto map = EmptyRecords();
  const struct {
    int X, Y;
    uint16_t Angle;
  } slots[] = {{0, 5, 100}, {67, 5, 200}, {5, 0, 300}, {5, 67, 400}};
  for (const auto& s : slots) {
    map->CellSlices[s.X][s.Y].WallS = 40;
    map->CellSlices[s.X][s.Y].WallSAngleW = s.Angle;
    map->CellSlices[s.X][s.Y].WallSAngleE = s.Angle;
  }
  const TProbeResult r = ProbePlace(*map, GetParam().Px, GetParam().Py);
  if (GetParam().Angle == -1) {
    ExpectEmpty(r);
  } else {
    EXPECT_EQ(r.Count, 1);
    EXPECT_EQ(r.Angle, GetParam().Angle);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProbeCellTest,
    ::testing::Values(CellCase{"XMinus7", -7, 44, 100}, CellCase{"XMinus1", -1, 44, 100},
                      CellCase{"XMinus8", -8, 44, -1}, CellCase{"X543", 543, 44, 200},
                      CellCase{"X544", 544, 44, -1}, CellCase{"YMinus7", 44, -7, 300},
                      CellCase{"YMinus1", 44, -1, 300}, CellCase{"YMinus8", 44, -8, -1},
                      CellCase{"Y543", 44, 543, 400}, CellCase{"Y544", 44, 544, -1}),
    [](const auto& testCase) { return testCase.param.Name; });

// One slot recorded in the place's cell: the candidate's point, distance, direction and steps.
struct SlotCase {
  std::string Name;
  void (*Record)(TCellSlices&);
  int Px, Py;  // the place; its cell holds the record
  int PointX, PointY, Dist, Angle, TowardX, TowardY, FwdX, FwdY;
};

class ProbeSlotTest : public ::testing::TestWithParam<SlotCase> {};

TEST_P(ProbeSlotTest, GivesPointDistanceAngleAndSteps) {
  const SlotCase& c = GetParam();
  auto map = EmptyRecords();
  c.Record(map->CellSlices[c.Px / 8][c.Py / 8]);
  const TProbeResult r = ProbePlace(*map, c.Px, c.Py);
  ASSERT_EQ(r.Count, 1);
  EXPECT_EQ(r.Nearest, 0);
  EXPECT_EQ(r.PointX[0], c.PointX);
  EXPECT_EQ(r.PointY[0], c.PointY);
  EXPECT_EQ(r.CandDist[0], c.Dist);
  EXPECT_EQ(r.CandAngle[0], c.Angle);
  EXPECT_EQ(r.Angle, c.Angle);
  EXPECT_EQ(r.TowardX[0], c.TowardX);
  EXPECT_EQ(r.TowardY[0], c.TowardY);
  EXPECT_EQ(r.FwdX, c.FwdX);
  EXPECT_EQ(r.FwdY, c.FwdY);
  EXPECT_EQ(r.BackX, -c.FwdX);
  EXPECT_EQ(r.BackY, -c.FwdY);
}

// Places next to a wall's free side are 3 from its point; places touching a corner pixel
// diagonally are 1 from it.
const SlotCase kSlotCases[] = {
    {"WestWallNextColumn",
     [](TCellSlices& s) {
       s.WallW = 4;
       s.WallWAngleN = 201;
       s.WallWAngleS = 100;
     },
     40, 44, 37, 44, 3, 150, -1, 0, 0, -1},
    {"NorthWestCorner",
     [](TCellSlices& s) {
       s.CornerNW = {4, 4};
       s.CornerNWAngle = 65535;
     },
     40, 40, 39, 39, 1, 65535, -1, -1, 1, -1},
    {"NorthWallNextRow",
     [](TCellSlices& s) {
       s.WallN = 4;
       s.WallNAngleW = 65535;
       s.WallNAngleE = 65533;
     },
     44, 40, 44, 37, 3, 65534, 0, -1, 1, 0},
    {"NorthEastCorner",
     [](TCellSlices& s) {
       s.CornerNE = {10, 4};
       s.CornerNEAngle = 7;
     },
     79, 40, 80, 39, 1, 7, 1, -1, 1, 1},
    {"EastWallNextColumn",
     [](TCellSlices& s) {
       s.WallE = 10;
       s.WallEAngleN = 1000;
       s.WallEAngleS = 1003;
     },
     79, 44, 82, 44, 3, 1001, 1, 0, 0, 1},
    {"SouthEastCorner",
     [](TCellSlices& s) {
       s.CornerSE = {10, 10};
       s.CornerSEAngle = 0;
     },
     79, 79, 80, 80, 1, 0, 1, 1, -1, 1},
    {"SouthWallNextRow",
     [](TCellSlices& s) {
       s.WallS = 10;
       s.WallSAngleW = 30000;
       s.WallSAngleE = 30002;
     },
     44, 79, 44, 82, 3, 30001, 0, 1, -1, 0},
    {"SouthWestCorner",
     [](TCellSlices& s) {
       s.CornerSW = {4, 10};
       s.CornerSWAngle = 12345;
     },
     40, 79, 39, 80, 1, 12345, -1, 1, -1, -1},
    {"WestWallFarOffRow",
     [](TCellSlices& s) {
       s.WallW = 1;
       s.WallWAngleN = 65535;
       s.WallWAngleS = 65535;
     },
     47, 46, 13, 46, 34, 65535, -1, 0, 0, -1},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProbeSlotTest, ::testing::ValuesIn(kSlotCases),
                         [](const auto& testCase) { return testCase.param.Name; });

TEST(ProbePlaceTest, CellWithNoSlotsGivesTheEmptyRecord) {
  auto map = EmptyRecords();
  ExpectEmpty(ProbePlace(*map, 100, 100));
}

// Equal distances go to the candidate earlier in the order W, NW, N, NE, E, SE, S, SW.
TEST(ProbePlaceTest, WestWinsOverNorthAtEqualDistance) {
  auto map = EmptyRecords();
  TCellSlices& s = map->CellSlices[5][5];
  s.WallW = 4;  // point (37, 40): 3 away
  s.WallWAngleN = s.WallWAngleS = 10;
  s.WallN = 4;  // point (40, 37): 3 away
  s.WallNAngleW = s.WallNAngleE = 20;
  s.CornerSE = {8, 8};  // point (64, 64): 24 away
  s.CornerSEAngle = 30;
  const TProbeResult r = ProbePlace(*map, 40, 40);
  ASSERT_EQ(r.Count, 3);
  EXPECT_EQ(r.Nearest, 0);
  EXPECT_EQ(r.Angle, 10);
}

TEST(ProbePlaceTest, EastWinsOverSouthEastAtEqualDistance) {
  auto map = EmptyRecords();
  TCellSlices& s = map->CellSlices[9][9];
  s.WallW = 2;  // point (21, 77): 58 away
  s.WallWAngleN = s.WallWAngleS = 10;
  s.WallE = 10;  // point (82, 77): 3 away
  s.WallEAngleN = s.WallEAngleS = 20;
  s.CornerSE = {10, 10};  // point (80, 80): 3 away
  s.CornerSEAngle = 30;
  const TProbeResult r = ProbePlace(*map, 79, 77);
  ASSERT_EQ(r.Count, 3);
  EXPECT_EQ(r.CandDist[1], 3);
  EXPECT_EQ(r.CandDist[2], 3);
  EXPECT_EQ(r.Nearest, 1);
  EXPECT_EQ(r.Angle, 20);
  EXPECT_EQ(r.FwdX, 0);
  EXPECT_EQ(r.FwdY, 1);
}

// The arrays hold only the candidates found, in the fixed order, whatever their distances.
TEST(ProbePlaceTest, CandidatesAreCompacted) {
  auto map = EmptyRecords();
  TCellSlices& s = map->CellSlices[5][5];
  s.WallN = 1;  // point (44, 13): 30 away
  s.WallNAngleW = s.WallNAngleE = 500;
  s.CornerSW = {4, 6};  // point (39, 48): 5 away
  s.CornerSWAngle = 600;
  const TProbeResult r = ProbePlace(*map, 44, 43);
  ASSERT_EQ(r.Count, 2);
  EXPECT_EQ(r.TowardX[0], 0);
  EXPECT_EQ(r.TowardY[0], -1);
  EXPECT_EQ(r.PointX[0], 44);
  EXPECT_EQ(r.PointY[0], 13);
  EXPECT_EQ(r.CandAngle[0], 500);
  EXPECT_EQ(r.TowardX[1], -1);
  EXPECT_EQ(r.TowardY[1], 1);
  EXPECT_EQ(r.PointX[1], 39);
  EXPECT_EQ(r.PointY[1], 48);
  EXPECT_EQ(r.CandAngle[1], 600);
  EXPECT_EQ(r.Nearest, 1);
  EXPECT_EQ(r.Angle, 600);
  EXPECT_EQ(r.FwdX, -1);
  EXPECT_EQ(r.FwdY, -1);
}

// The fills into a caller's record against the probe that returns a whole record: on pixels all
// over an example map and just off the grid, into records that hold garbage, each fill gives the
// same value in every field it promises (ProbeFill), and the entries from Count on are left alone.
TEST(ProbePlaceTest, FillsIntoARecordMatchTheWholeRecord) {
  constexpr int32_t kGarbage = 0x5A5A5A5A;
  for (const std::string_view kind : {"pillars", "maze", "comb"}) {
    auto map = std::make_unique<GridMap>();
    ASSERT_TRUE(maps::MakeExampleMap(kind, 1, *map));
    for (int py = -9; py < kMapPx + 9; py += 3) {
      for (int px = -9; px < kMapPx + 9; ++px) {
        const TProbeResult whole = ProbePlace(*map, px, py);
        TProbeResult step;
        TProbeResult full;
        std::memset(&step, 0x5A, sizeof step);
        std::memset(&full, 0x5A, sizeof full);
        ProbePlace<ProbeFill::Step>(*map, px, py, step);
        ProbePlace<ProbeFill::Full>(*map, px, py, full);
        SCOPED_TRACE(std::string(kind) + " at (" + std::to_string(px) + ", " + std::to_string(py) +
                     ")");
        for (const TProbeResult* r : {&step, &full}) {
          ASSERT_EQ(r->Angle, whole.Angle);
          ASSERT_EQ(r->FwdX, whole.FwdX);
          ASSERT_EQ(r->FwdY, whole.FwdY);
          ASSERT_EQ(r->BackX, whole.BackX);
          ASSERT_EQ(r->BackY, whole.BackY);
          ASSERT_EQ(r->Count, whole.Count);
          if (whole.Count > 0) {
            ASSERT_EQ(r->Nearest, whole.Nearest);
          }
          for (int i = 0; i < 8; ++i) {
            const bool found = i < whole.Count;
            ASSERT_EQ(r->PointX[i], found ? whole.PointX[i] : kGarbage);
            ASSERT_EQ(r->PointY[i], found ? whole.PointY[i] : kGarbage);
            ASSERT_EQ(r->TowardX[i], found ? whole.TowardX[i] : kGarbage);
            ASSERT_EQ(r->TowardY[i], found ? whole.TowardY[i] : kGarbage);
            ASSERT_EQ(r->CandAngle[i], found ? whole.CandAngle[i] : kGarbage);
            const bool distance = found && r == &full;
            ASSERT_EQ(r->CandDist[i], distance ? whole.CandDist[i] : kGarbage);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace contournav
