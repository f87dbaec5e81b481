/*
 * Checks the test that a map has one connected free area and one connected wall, where cells
 * connect only through their sides. Hand-made maps fix the result and the marks on chosen cells,
 * and random maps are compared with a separate union-find. The check floods from the first wall
 * cell and the first free cell, and the marks it leaves show what was reached. The tests therefore
 * look at the marks as well as the result, and at bit 0 of each state, which tells free from wall
 * and must survive marking.
 */
#include "precalc/connectivity.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "maps/map_kinds.h"
#include "support/ascii_map.h"

namespace contournav {
namespace {

using testing::FillCells;
using testing::MapToText;

std::unique_ptr<GridMap> Make(GridMap map) {
  return std::make_unique<GridMap>(map);
}

struct ExpectedCell {
  int X, Y;
  uint8_t State;
};

// Build is a function, so each map is made when its test runs and not while the static table is
// set up.
struct CheckCase {
  const char* Name;
  std::function<GridMap()> Build;
  Connectivity Expected;
  std::vector<ExpectedCell> Marks;  // states expected after the check
};

GridMap InteriorWithWalls(const std::vector<std::pair<int, int>>& walls) {
  GridMap map = maps::OpenRoom();
  for (const auto& [x, y] : walls) map.CellStates[x][y] = csWall;
  return map;
}

// Starts from the reset map, which has no free cell, so an empty list gives the AllWalls case.
GridMap FreeCellsOnly(const std::vector<std::pair<int, int>>& cells) {
  GridMap map;
  ResetMap(map);
  for (const auto& [x, y] : cells) map.CellStates[x][y] = csSpace;
  return map;
}

// The first cell is found with x outer and y inner: of (10, 3) and (4, 20) the second comes first,
// since 4 < 10, and only its area is marked. Wall (1, 1) touches the ring through (0, 1), while
// (2, 2) touches it only across a vertex and stays unmarked.
const CheckCase kCheckCases[] = {
    {"AllWalls", [] { return FreeCellsOnly({}); }, Connectivity::AllWalls, {}},
    {"SingleCellPasses", [] { return maps::SingleCell(40, 7); }, Connectivity::Passes, {}},
    {"OpenInteriorPasses", [] { return maps::OpenRoom(); }, Connectivity::Passes, {}},
    {"TwoAreasFirstByColumnIsFlooded",
     [] {
       return FreeCellsOnly({{10, 3}, {4, 20}});
     },
     Connectivity::NotSimplyConnected,
     {{4, 20, csSpaceMark}, {10, 3, csSpace}, {0, 0, csWallMark}}},
    {"CellsTouchingAtAVertex",
     [] {
       return FreeCellsOnly({{5, 5}, {6, 6}});
     },
     Connectivity::NotSimplyConnected,
     {{5, 5, csSpaceMark}, {6, 6, csSpace}}},
    {"WallTouchingOthersOnlyAtAVertex",
     [] {
       return InteriorWithWalls({{1, 1}, {2, 2}});
     },
     Connectivity::NotSimplyConnected,
     {{1, 1, csWallMark}, {2, 2, csWall}, {3, 3, csSpaceMark}}},
    {"WallIsland",
     [] {
       return InteriorWithWalls({{2, 2}});
     },
     Connectivity::NotSimplyConnected,
     {{2, 2, csWall}, {1, 1, csSpaceMark}}},
    {"WallBlockIsland",
     [] {
       GridMap map = maps::OpenRoom();
       FillCells(map, 30, 30, 33, 32, csWall);
       return map;
     },
     Connectivity::NotSimplyConnected,
     {{30, 30, csWall}, {33, 32, csWall}, {29, 30, csSpaceMark}, {67, 67, csWallMark}}},
    {"AttachedWallPasses",
     [] {
       return InteriorWithWalls({{1, 2}});
     },
     Connectivity::Passes,
     {}},
    // Marks left by an earlier check must not count as reached.
    {"StaleMarksAreCleared",
     [] {
       GridMap map = FreeCellsOnly({{10, 3}, {4, 20}});
       map.CellStates[10][3] = csSpaceMark;
       map.CellStates[0][0] = csWallMark;
       return map;
     },
     Connectivity::NotSimplyConnected,
     {{4, 20, csSpaceMark}, {10, 3, csSpace}, {0, 0, csWallMark}}},
};

class CheckSimplyConnectedTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckSimplyConnectedTest, ResultAndMarks) {
  const CheckCase& c = GetParam();
  auto map = Make(c.Build());
  // Cleared first, so that the expectation below proves the check itself sets it, for every result
  // including AllWalls.
  map->MarksPending = false;
  auto before = Make(*map);
  EXPECT_EQ(CheckSimplyConnected(*map), c.Expected) << MapToText(*map);
  EXPECT_TRUE(map->MarksPending);
  for (const ExpectedCell& m : c.Marks) {
    EXPECT_EQ(map->CellStates[m.X][m.Y], m.State) << "cell (" << m.X << ", " << m.Y << ")\n"
                                                  << MapToText(*map);
  }
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      const uint8_t s = map->CellStates[x][y];
      // Only bit 0 is compared, because marking changes the rest of the state.
      ASSERT_EQ(s & 1, before->CellStates[x][y] & 1) << "walls and free cells never change";
      if (c.Expected == Connectivity::Passes) {
        ASSERT_TRUE(s == csWallMark || s == csSpaceMark) << MapToText(*map);
      }
      // A map without free cells must come back with no marks at all, not even on the walls.
      if (c.Expected == Connectivity::AllWalls) {
        ASSERT_EQ(s, csWall);
      }
    }
  }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores. The prefix keeps this suite's name apart from the plain tests below.
INSTANTIATE_TEST_SUITE_P(Cases, CheckSimplyConnectedTest, ::testing::ValuesIn(kCheckCases),
                         [](const auto& param) { return std::string(param.param.Name); });

// Reference for the check: union-find over 4-neighbours. A map passes when it has exactly one
// free component and at most one wall component.
class Components {
 public:
  // Each cell starts as its own root. Looking only right and down is enough, since every pair of
  // neighbours is then met once, from the cell with the smaller coordinate.
  explicit Components(const GridMap& map) : parent_(MapSize * MapSize) {
    std::iota(parent_.begin(), parent_.end(), 0);
    for (int x = 0; x < MapSize; ++x) {
      for (int y = 0; y < MapSize; ++y) {
        const bool free = map.CellStates[x][y] & 1;
        if (x + 1 < MapSize && bool(map.CellStates[x + 1][y] & 1) == free)
          Join(Id(x, y), Id(x + 1, y));
        if (y + 1 < MapSize && bool(map.CellStates[x][y + 1] & 1) == free)
          Join(Id(x, y), Id(x, y + 1));
      }
    }
  }
  // Ids grow in the scan order, x outer and y inner.
  static int Id(int x, int y) { return x * MapSize + y; }
  // Halves the path while climbing: each visited cell is hung on its grandparent. This changes the
  // parents but never the component, and keeps later lookups short.
  int Root(int i) {
    while (Parent(i) != i) i = Parent(i) = Parent(Parent(i));
    return i;
  }

 private:
  int& Parent(int i) { return parent_[static_cast<std::size_t>(i)]; }
  // Hangs one root below the other. When both are already the same root, it is assigned to itself
  // and nothing changes.
  void Join(int a, int b) { Parent(Root(a)) = Root(b); }
  std::vector<int> parent_;
};

// Random maps that are not repaired: space and wall brushes at random, so that both outcomes
// occur. The marks left behind must be exactly the components of the first wall and first free
// cell (x outer, y inner).
TEST(CheckSimplyConnectedTest, AgreesWithAReferenceOnRandomMaps) {
  std::mt19937 rng(20261215);
  std::uniform_int_distribution<int> coord(0, MapSize - 1);
  std::uniform_int_distribution<int> count(0, 4);
  std::uniform_int_distribution<int> size(1, 9);
  int outcomes[3] = {0, 0, 0};
  auto map = std::make_unique<GridMap>();
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    ResetMap(*map);
    const int spaces = count(rng);
    // Spaces are stamped before walls, so a wall brush can cut an area in two or leave an island
    // inside it. With no space brush the map stays all wall.
    for (int i = 0; i < spaces; ++i) StampBrush(*map, coord(rng), coord(rng), size(rng), true);
    const int walls = count(rng);
    for (int i = 0; i < walls; ++i) StampBrush(*map, coord(rng), coord(rng), size(rng), false);
    Components ref(*map);
    int firstWall = -1;
    int firstFree = -1;
    for (int x = 0; x < MapSize; ++x) {
      for (int y = 0; y < MapSize; ++y) {
        // The reference picks the variable for this kind of cell, and only the first cell of each
        // kind is stored.
        int& first = (map->CellStates[x][y] & 1) ? firstFree : firstWall;
        if (first < 0) first = Components::Id(x, y);
      }
    }
    // A component that is neither the first wall's nor the first free cell's is one the floods
    // cannot reach.
    bool allReached = true;
    for (int i = 0; i < MapSize * MapSize; ++i) {
      const int root = ref.Root(i);
      if (root != ref.Root(firstWall) && (firstFree < 0 || root != ref.Root(firstFree))) {
        allReached = false;
      }
    }
    // The missing free cell must be tested first: on an all-wall map the single wall component
    // makes allReached true as well.
    const Connectivity expected = firstFree < 0 ? Connectivity::AllWalls
                                  : allReached  ? Connectivity::Passes
                                                : Connectivity::NotSimplyConnected;
    const Connectivity got = CheckSimplyConnected(*map);
    ASSERT_EQ(got, expected) << MapToText(*map);
    ++outcomes[static_cast<int>(got)];
    // No marks are left in this case, although every cell belongs to the first wall's component,
    // so the comparison below would fail.
    if (got == Connectivity::AllWalls) continue;
    for (int x = 0; x < MapSize; ++x) {
      for (int y = 0; y < MapSize; ++y) {
        const uint8_t s = map->CellStates[x][y];
        const int first = (s & 1) ? firstFree : firstWall;
        const bool reached = ref.Root(Components::Id(x, y)) == ref.Root(first);
        // States from csWallMark upwards are the marked ones. Each cell is compared with the first
        // cell of its own kind.
        ASSERT_EQ(s >= csWallMark, reached) << "cell (" << x << ", " << y << ")\n"
                                            << MapToText(*map);
      }
    }
  }
  // These lower limits guard the test itself: if the brushes stopped producing one of the
  // outcomes, the rounds would still agree but prove little.
  EXPECT_GT(outcomes[static_cast<int>(Connectivity::Passes)], 40);
  EXPECT_GT(outcomes[static_cast<int>(Connectivity::NotSimplyConnected)], 40);
  EXPECT_GT(outcomes[static_cast<int>(Connectivity::AllWalls)], 0);
}

// The largest and deepest floods: every wall cell but one, and free areas that form one long path.
TEST(CheckSimplyConnectedTest, LargestFloodsMarkEveryCell) {
  // With a single free cell in a 68 by 68 grid, the wall flood has 4623 cells to mark.
  const std::pair<const char*, GridMap (*)()> kMaps[] = {
      {"SingleCell", [] { return maps::SingleCell(66, 66); }},
      {"Serpentine", [] { return maps::Serpentine(); }},
      {"Spiral", [] { return maps::Spiral(); }},
  };
  for (const auto& [name, build] : kMaps) {
    SCOPED_TRACE(name);
    auto map = Make(build());
    ASSERT_EQ(CheckSimplyConnected(*map), Connectivity::Passes) << MapToText(*map);
    for (int x = 0; x < MapSize; ++x) {
      for (int y = 0; y < MapSize; ++y)
        ASSERT_GE(map->CellStates[x][y], csWallMark) << MapToText(*map);
    }
  }
}

}  // namespace
}  // namespace contournav
