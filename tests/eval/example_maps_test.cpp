/*
 * Checks that the maps made by MakeExampleMap can be walked as they come, with a target and
 * computed records, and that menu examples show the outcomes expected of them. Each test makes its
 * maps from a kind and a seed. One of them also walks from each start that CellCentreStarts gives
 * and counts how the walks end.
 */
#include "maps/example_maps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "eval/route_eval.h"
#include "nav/route.h"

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
    // Cells are 8 pixels wide, so a remainder of 4 is the middle of a cell, as in 268 = 8 * 33 +
    // 4.
    EXPECT_EQ(map->TargetX % CellPx, 4);
    // Records are computed: a free cell sees its four axis walls.
    const RouteStart s = CellCentreStarts(*map).front();
    EXPECT_NE(map->CellSlices[s.X / CellPx][s.Y / CellPx].WallW, -1);
  }
}

// The menus promise a first minute with a walk that arrives and one that loops and gives up.
TEST(ExampleMapsTest, MenuExamplesShowArrivalsAndGivingUp) {
  struct Case {
    std::string_view Kind;
    bool EveryWalkArrives;
    bool SomeWalkGivesUp;
  };
  const Case cases[] = {{"open", true, false}, {"pillars", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Kind));
    const maps::MenuExample* example = nullptr;
    // The loop keeps the last match, which is the only one as long as
    // EveryMenuExampleIsMadeOfItsOwnKind passes.
    for (const maps::MenuExample& e : maps::kMenuExamples)
      example = e.Kind == c.Kind ? &e : example;
    ASSERT_NE(example, nullptr);
    auto map = std::make_unique<GridMap>();
    ASSERT_TRUE(maps::MakeExampleMap(example->Kind, example->Seed, *map));
    int arrived = 0;
    int gaveUp = 0;
    const std::vector<RouteStart> starts = CellCentreStarts(*map);
    for (const RouteStart& s : starts) {
      NoRouteVisitor visitor;
      const RouteOutcome outcome = WalkRoute(*map, s.X, s.Y, visitor).Outcome;
      // The two outcomes are counted apart because a walk can also end as Stopped, so one that did
      // not arrive has not necessarily given up.
      arrived += outcome == RouteOutcome::Arrived ? 1 : 0;
      gaveUp += outcome == RouteOutcome::GaveUp ? 1 : 0;
    }
    if (c.EveryWalkArrives) {
      EXPECT_EQ(arrived, static_cast<int>(starts.size()));
    }
    if (c.SomeWalkGivesUp) {
      EXPECT_GT(gaveUp, 0);
    }
  }
}

TEST(ExampleMapsTest, EveryMenuExampleIsMadeOfItsOwnKind) {
  for (std::size_t i = 0; i < std::size(maps::kMenuExamples); ++i) {
    const maps::MenuExample& e = maps::kMenuExamples[i];
    SCOPED_TRACE(std::string(e.Kind));
    auto map = std::make_unique<GridMap>();
    EXPECT_TRUE(maps::MakeExampleMap(e.Kind, e.Seed, *map));
    // Looking back at the earlier entries compares each pair of kinds once.
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(maps::kMenuExamples[j].Kind, e.Kind);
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
  // Starts lie in free cells, so two different lists mean that the seeds gave different free
  // space.
  EXPECT_NE(CellCentreStarts(*a), CellCentreStarts(*b));
  EXPECT_FALSE(maps::MakeExampleMap("cave", 1, *a));
}

}  // namespace
}  // namespace contournav::eval
