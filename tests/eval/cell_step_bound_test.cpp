#include "eval/cell_step_bound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "maps/example_maps.h"
#include "nav/shortest_route.h"

namespace contournav::eval {
namespace {

// The two properties the search relies on, over every free pixel: the bound never exceeds the
// true fewest steps (the navigation's breadth-first field), and no step between free pixels
// changes it by more than 1. With the cell search stopped early (a start near the target) and run
// far (a start across the map).
TEST(CellStepBoundTest, IsALowerBoundThatNoStepChangesByMoreThanOne) {
  for (const std::string_view kind : maps::kExampleKinds) {
    auto map = std::make_unique<GridMap>();
    ASSERT_TRUE(maps::MakeExampleMap(kind, 1, *map));
    CellStepBound bound(FreeCellsOf(*map));
    const RouteStart targets[] = {{map->TargetX, map->TargetY}, {20, 30}, {500, 60}};
    for (const RouteStart target : targets) {
      if (!StepMayEnter(*map, target.X, target.Y)) continue;
      const std::vector<int32_t> field = ShortestStepsToArrival(*map, target.X, target.Y);
      for (const RouteStart start : {RouteStart{target.X + 30, target.Y}, RouteStart{530, 530}}) {
        SCOPED_TRACE(std::string(kind) + " target " + std::to_string(target.X) + "," +
                     std::to_string(target.Y) + " start " + std::to_string(start.X));
        if (!bound.Prepare(target, start)) {
          bound.Clear();
          continue;
        }
        int failures = 0;
        for (int32_t y = 0; y < kMapPx && failures < 5; ++y) {
          for (int32_t x = 0; x < kMapPx && failures < 5; ++x) {
            if (!StepMayEnter(*map, x, y)) continue;
            const int32_t b = bound.At(x, y);
            const int32_t steps = field[PixelIndex(x, y)];
            if (steps != kNoRoute && b > steps) {
              ADD_FAILURE() << "bound " << b << " over " << steps << " at " << x << "," << y;
              ++failures;
            }
            for (int k = 4; k < 8; ++k) {  // each pair of neighbours once
              const int32_t qx = x + Dir8X[k];
              const int32_t qy = y + Dir8Y[k];
              if (!StepMayEnter(*map, qx, qy) || std::abs(bound.At(qx, qy) - b) <= 1) continue;
              ADD_FAILURE() << "bound " << b << " at " << x << "," << y << " but "
                            << bound.At(qx, qy) << " at " << qx << "," << qy;
              ++failures;
            }
          }
        }
        bound.Clear();
      }
    }
  }
}

}  // namespace
}  // namespace contournav::eval
