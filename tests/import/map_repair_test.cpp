#include "import/map_repair.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <string>

#include "import/piece_tracker.h"
#include "import/repair_reference.h"
#include "precalc/connectivity.h"
#include "support/ascii_map.h"

namespace contournav {
namespace {

// A grid of random cells: each interior cell free with `percent` per cent, plus diagonal wall
// and corridor strokes, whose staircases of crosswise blocks the repair has to join.
GridMap Noise(std::mt19937& rng, int width, int height, int percent) {
  GridMap map(width, height);
  ResetMap(map);
  for (int x = 1; x + 1 < width; ++x) {
    for (int y = 1; y + 1 < height; ++y) {
      if (static_cast<int>(rng() % 100) < percent) map.CellStates[x][y] = csSpace;
    }
  }
  for (int s = 0; s < (width + height) / 4; ++s) {
    int x = 1 + static_cast<int>(rng() % static_cast<unsigned>(width - 2));
    int y = 1 + static_cast<int>(rng() % static_cast<unsigned>(height - 2));
    const int dx = rng() % 2 == 0 ? 1 : -1;
    const uint8_t state = rng() % 2 == 0 ? csWall : csSpace;
    for (int n = 0; n < 12 && x > 0 && y > 0 && x + 1 < width && y + 1 < height; ++n) {
      map.CellStates[x][y] = state;
      x += dx;
      ++y;
    }
  }
  return map;
}

// The repair follows its pieces from change to change; a plain reference labels the whole grid
// after every change. Both must change the same cells and count the same, at every size.
TEST(MapRepairTest, SameCellsAndCountsAsRelabellingAfterEveryChange) {
  struct Size {
    int Width, Height;
  };
  constexpr Size kSizes[] = {{6, 6}, {68, 68}, {100, 41}, {41, 100}, {90, 90}};
  std::mt19937 rng(2026);
  int crosswise = 0;
  for (const Size& s : kSizes) {
    for (const int percent : {35, 50, 60, 75, 90}) {
      SCOPED_TRACE(::testing::Message()
                   << s.Width << " x " << s.Height << ", " << percent << " % free");
      const GridMap source = Noise(rng, s.Width, s.Height, percent);
      auto fast = std::make_unique<GridMap>(source);
      auto reference = std::make_unique<GridMap>(source);
      const RepairCounts c = MakeSimplyConnected(*fast);
      EXPECT_EQ(c, testing::ReferenceMakeSimplyConnected(*reference));
      EXPECT_TRUE(fast->CellStates == reference->CellStates) << testing::MapToText(source);
      EXPECT_EQ(CheckSimplyConnected(*fast), Connectivity::Passes);
      crosswise += c.CrosswiseToFree + c.CrosswiseToWall;
    }
  }
  EXPECT_GT(crosswise, 200);  // the cases reach the tracked path often
}

// Around a cell, the neighbours of one kind are joined through the 8 cells about it, or not:
// the local test that spares the repair a labelling.
TEST(MapRepairTest, NeighboursJoinedAroundACell) {
  struct Case {
    const char* Name;
    std::array<const char*, 3> Rows;  // the 3 x 3 cells about (2, 2) of a 5 x 5 grid
    bool FreeJoined;
    bool WallsJoined;
  };
  const Case cases[] = {
      {"free on three sides, corners free", {"...", "...", "..."}, true, true},
      {"free north and west through the corner", {"..#", "..#", "###"}, true, true},
      {"free north and west, corner wall", {"#.#", "..#", "###"}, false, true},
      {"free north and south", {"#.#", "#.#", "#.#"}, false, false},
      {"one free side", {"###", "#.#", "###"}, true, true},
      {"free all round but a corner", {"#..", "...", "..."}, true, true},
      {"walls north and east through the corner", {".##", "..#", "..."}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    GridMap map(5, 5);
    ResetMap(map);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        if (c.Rows[static_cast<std::size_t>(y)][x] == '.') map.CellStates[x + 1][y + 1] = csSpace;
      }
    }
    EXPECT_EQ(NeighboursJoinedAround(map, true, 2, 2), c.FreeJoined);
    EXPECT_EQ(NeighboursJoinedAround(map, false, 2, 2), c.WallsJoined);
  }
}

}  // namespace
}  // namespace contournav
