// The walkers' test of the pixels around a position, which reads four cells and a table, against
// the walk's own rule for each of the eight neighbours.
#include "nav/bug_rules.h"

#include <gtest/gtest.h>

#include <random>

#include "nav/shortest_route.h"

namespace contournav {
namespace {

using bug_rules::Pixel;

// Every pixel of maps whose cells are free or walls at random, free border cells included (so
// that neighbours off the map count), and of an all-free map: bit k is set exactly when
// StepMayEnter lets the walk into the neighbour in direction k.
TEST(BugRulesTest, EnterableAroundIsStepMayEnterForEveryNeighbour) {
  std::mt19937 rng(1912);
  for (int m = 0; m < 3; ++m) {
    GridMap map;
    // Map 0: every state, marks included; map 1: walls and free cells; map 2: all free.
    std::uniform_int_distribution<int> state(0, m == 0 ? 3 : 1);
    for (std::size_t i = 0; i < map.CellStates.Count(); ++i) {
      map.CellStates.Data()[i] = static_cast<uint8_t>(m == 2 ? int{csSpace} : state(rng));
    }
    const bug_rules::WallRing walls(map);
    int mismatches = 0;
    for (int x = 0; x < kMapPx; ++x) {
      for (int y = 0; y < kMapPx; ++y) {
        const uint8_t around = bug_rules::EnterableAround(walls, Pixel{x, y});
        for (int k = 0; k < 8; ++k) {
          const bool expected = StepMayEnter(map, x + Dir8X[k], y + Dir8Y[k]);
          if (bug_rules::Enterable(around, k) == expected) continue;
          if (++mismatches <= 5)
            ADD_FAILURE() << "map " << m << ", pixel " << x << ", " << y << ", direction " << k;
        }
      }
    }
    EXPECT_EQ(mismatches, 0) << "map " << m;
  }
}

}  // namespace
}  // namespace contournav
