#include "nav/analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "nav/fixtures/trail_loop_map.h"
#include "support/ascii_map.h"

namespace contournav {
namespace {

TEST(AnalysePlaceTest, WallCellSeesNothing) {
  auto map = testing::PrecalculatedOpenInterior();
  const PlaceAnalysis a = AnalysePlace(*map, 4, 300);
  EXPECT_EQ(a.Place, (MapPoint{4, 300}));
  EXPECT_EQ(a.SliceCount, 0);
  EXPECT_EQ(a.Angle, std::nullopt);
  EXPECT_TRUE(a.Trail.empty());
}

// In the open interior the place (100, 200) sees the four walls of the ring, the west one nearest;
// its trail goes round the room in unit steps and ends before coming back to its start angle.
TEST(AnalysePlaceTest, OpenInteriorSlicesNearestPointAndTrail) {
  auto map = testing::PrecalculatedOpenInterior();
  const PlaceAnalysis a = AnalysePlace(*map, 100, 200);
  ASSERT_EQ(a.SliceCount, 4);
  const MapPoint ends[] = {{100, 0}, {100, 536}, {4, 200}, {540, 200}};  // N, S, W, E
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a.SliceEnds[i], ends[i]) << i;
  EXPECT_EQ(a.Angle, 59701);
  EXPECT_EQ(a.Nearest, (MapPoint{5, 200}));
  ASSERT_GT(a.Trail.size(), 1000u);
  EXPECT_EQ(a.Trail.front(), (MapPoint{100, 200}));
  EXPECT_EQ(a.Trail[1], (MapPoint{100, 199}));
  EXPECT_EQ(a.Trail.back(), (MapPoint{97, 208}));
  for (std::size_t i = 1; i < a.Trail.size(); ++i) {
    const int32_t dx = std::abs(a.Trail[i].X - a.Trail[i - 1].X);
    const int32_t dy = std::abs(a.Trail[i].Y - a.Trail[i - 1].Y);
    ASSERT_EQ(std::max(dx, dy), 1) << i;
  }
}

// Records whose angles never come back to the start send the trail round three cells: it keeps
// the loop's positions once, not the 65537 positions of the trail cut at its limit.
TEST(AnalysePlaceTest, TrailRoundALoopKeepsTheLoopOnce) {
  auto map = testing::TrailLoopMap();
  const PlaceAnalysis a = AnalysePlace(*map, testing::kTrailLoopPlaceX, testing::kTrailLoopPlaceY);
  ASSERT_TRUE(a.Angle.has_value());
  EXPECT_GT(a.Trail.size(), 10u);
  EXPECT_LT(a.Trail.size(), 100u);
}

}  // namespace
}  // namespace contournav
