#include "maps/example_maps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "eval/route_eval.h"

namespace contournav::eval {
namespace {

TEST(ExampleMapsTest, EveryKindIsReadyToEvaluate) {
  for (std::string_view kind : maps::kExampleKinds) {
    SCOPED_TRACE(std::string(kind));
    auto map = std::make_unique<GridMap>();
    ASSERT_TRUE(maps::MakeExampleMap(kind, 1, *map));
    EXPECT_GT(map->ContourLength, 0);
    ASSERT_NE(map->TargetX, -1);
    EXPECT_TRUE(IsFree(*map, map->TargetX / CellPx, map->TargetY / CellPx));
    EXPECT_EQ(map->TargetX % CellPx, 4);
    // Records are computed: a free cell sees its four axis walls.
    const RouteStart s = CellCentreStarts(*map).front();
    EXPECT_NE(map->CellSlices[s.x / CellPx][s.y / CellPx].WallW, -1);
  }
}

TEST(ExampleMapsTest, OpenRoomTargetsTheMiddleCell) {
  auto map = std::make_unique<GridMap>();
  ASSERT_TRUE(maps::MakeExampleMap("open", 1, *map));
  EXPECT_EQ(map->TargetX, 8 * 33 + 4);
  EXPECT_EQ(map->TargetY, 8 * 33 + 4);
}

TEST(ExampleMapsTest, SeedChangesTheMazeAndUnknownKindsAreRefused) {
  auto a = std::make_unique<GridMap>();
  auto b = std::make_unique<GridMap>();
  ASSERT_TRUE(maps::MakeExampleMap("maze", 1, *a));
  ASSERT_TRUE(maps::MakeExampleMap("maze", 2, *b));
  EXPECT_NE(CellCentreStarts(*a), CellCentreStarts(*b));
  EXPECT_FALSE(maps::MakeExampleMap("cave", 1, *a));
}

}  // namespace
}  // namespace contournav::eval
