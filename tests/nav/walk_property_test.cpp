#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "maps/random_maps.h"
#include "nav/route.h"
#include "nav/route_recorder.h"
#include "precalc/precalc.h"
#include "support/ascii_map.h"

namespace contournav {
namespace {

// A pixel in a random free cell, or anywhere on the map when `anywhere`.
std::pair<int, int> RandomPixel(std::mt19937& rng, const GridMap& map,
                                const std::vector<std::pair<int, int>>& free, bool anywhere) {
  std::uniform_int_distribution<int> offset(0, 7);
  if (anywhere) {
    std::uniform_int_distribution<int> pixelX(0, map.PixelWidth() - 1);
    std::uniform_int_distribution<int> pixelY(0, map.PixelHeight() - 1);
    const int x = pixelX(rng);
    return {x, pixelY(rng)};
  }
  std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
  const auto [x, y] = free[pick(rng)];
  return {8 * x + offset(rng), 8 * y + offset(rng)};
}

// On random simply connected maps (the last ones on grids of other sizes), between random start
// and target pixels: the walk moves by unit steps, decides every non-zero step in a free cell,
// and, walking every step of a loop, returns 0..its limit (65535 on 68 x 68) steps with one
// decision per position held, each step leading to the next.
TEST(WalkPropertyTest, UnitStepsDecidedInFreeCells) {
  std::mt19937 rng(20261215);
  auto map = std::make_unique<GridMap>();
  constexpr std::array<int, 2> kOtherSizes[] = {{7, 30}, {120, 45}, {45, 120}, {160, 160}};
  for (int m = 0; m < 104; ++m) {
    if (m < 100) {
      *map = maps::RandomSimplyConnectedMap(rng, 60 + 20 * (m % 8), 6 + m % 6);
    } else {
      const auto [w, h] = kOtherSizes[m - 100];
      *map = maps::RandomSimplyConnectedMap(rng, w * h / 20, 5, w, h);
    }
    ASSERT_EQ(Precalculate(*map), Connectivity::Passes) << testing::MapToText(*map);
    std::vector<std::pair<int, int>> free;
    for (int x = 0; x < map->Width(); ++x) {
      for (int y = 0; y < map->Height(); ++y) {
        if (map->CellStates[x][y] != csWall) free.emplace_back(x, y);
      }
    }
    for (int w = 0; w < 4; ++w) {
      const auto [tx, ty] = RandomPixel(rng, *map, free, w == 0);
      const auto [sx, sy] = RandomPixel(rng, *map, free, w == 1);
      map->TargetX = tx;
      map->TargetY = ty;
      testing::RouteRecorder walk;
      const int steps = WalkRoute(*map, sx, sy, walk, /*skipLaps=*/false).Steps;
      SCOPED_TRACE(::testing::Message() << "map " << m << ", target " << tx << ", " << ty
                                        << ", start " << sx << ", " << sy << "\n"
                                        << testing::MapToText(*map));
      ASSERT_GE(steps, 0);
      const int limit = RouteStepLimit(*map);
      ASSERT_LE(steps, limit);
      const auto& decisions = walk.Decisions;
      const bool cut = steps == limit;
      ASSERT_EQ(decisions.size(), static_cast<std::size_t>(cut ? steps : steps + 1));
      ASSERT_EQ(decisions.front().X, sx);
      ASSERT_EQ(decisions.front().Y, sy);
      for (std::size_t i = 0; i < decisions.size(); ++i) {
        const RouteDecision& d = decisions[i];
        if (i + 1 < decisions.size()) {
          ASSERT_EQ(decisions[i + 1].X, d.X + d.Step.StepX) << "step " << i;
          ASSERT_EQ(decisions[i + 1].Y, d.Y + d.Step.StepY) << "step " << i;
        }
        const bool zeroStep = i + 1 == decisions.size() && !cut;
        ASSERT_EQ(d.Step.Stops(), zeroStep) << "step " << i;
        if (!zeroStep) {
          ASSERT_EQ(std::max(std::abs(d.Step.StepX), std::abs(d.Step.StepY)), 1) << "step " << i;
          ASSERT_TRUE(IsFree(*map, d.X / 8, d.Y / 8)) << "step " << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace contournav
