/*
 * Checks the drawing of scenario problems from a map: the octile distances they rest on, the
 * choice of cells and buckets, and the text written out. Small maps drawn as rows of characters
 * are turned into a SourceGrid by the map parser itself. DrawScenario picks problems from such a
 * grid and ScenarioFileText formats them. The drawn lengths are checked against a separate
 * OctileDistances search or, on the small ring, against lengths counted by hand.
 */
#include "eval/scenario_maker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace contournav::eval {
namespace {

// A source grid from rows of '.' (passable) and '@' (blocked).
SourceGrid Grid(const std::vector<std::string_view>& rows) {
  // The width comes from the first row, so there must be at least one row and all rows must be
  // equally long.
  std::string text = "type octile\nheight " + std::to_string(rows.size()) + "\nwidth " +
                     std::to_string(rows[0].size()) + "\nmap\n";
  for (const std::string_view row : rows) text += std::string(row) + "\n";
  SourceGrid grid;
  // EXPECT rather than ASSERT, because ASSERT returns without a value and so does not compile in a
  // function that returns one.
  EXPECT_EQ(ParseMovingAiMap(text, grid).Error, MapTextError::None);
  return grid;
}

double At(const std::vector<double>& d, const SourceGrid& g, int32_t x, int32_t y) {
  // Distances are stored row by row: on a grid 5 wide, cell (3, 1) is entry 1 * 5 + 3 = 8.
  return d[static_cast<std::size_t>(y * g.Width + x)];
}

TEST(ScenarioMakerTest, OctileDistancesWithoutCornerCutting) {
  const double r2 = std::sqrt(2.0);
  struct Case {
    const char* Name;
    std::vector<std::string_view> Rows;
    int32_t Sx, Sy, Gx, Gy;
    double Expected;  // OctileDistances::kUnreachable when no route
  };
  // A diagonal step costs sqrt(2) and needs both cells beside it free. From (0, 0) to (4, 2) that
  // makes 2 diagonal and 2 straight steps; through the gap it is 3 right, 2 down and 3 left, 8 in
  // all.
  const Case cases[] = {
      {"open room, diagonal", {".....", ".....", ".....", ".....", "....."}, 0, 0, 4, 4, 4 * r2},
      {"open room, mixed", {".....", ".....", "....."}, 0, 0, 4, 2, 2 + 2 * r2},
      {"open room, itself", {"...", "..."}, 1, 1, 1, 1, 0},
      // Through the gap at (3, 1): no diagonal into or out of it past the wall's ends.
      {"wall with a gap", {".....", "@@@.@", "....."}, 0, 0, 0, 2, 8},
      // Corner cutting past the pillar would take 1 + sqrt(2) and sqrt(2).
      {"around a pillar", {"...", ".@.", "..."}, 0, 0, 2, 2, 4},
      {"past a pillar's corner", {"...", ".@.", "..."}, 0, 1, 1, 2, 2},
      {"cells touching at a corner only", {".@", "@."}, 0, 0, 1, 1, OctileDistances::kUnreachable},
      {"behind a wall", {".@.", ".@.", ".@."}, 0, 0, 2, 2, OctileDistances::kUnreachable},
      {"to a blocked cell", {"..@"}, 0, 0, 2, 0, OctileDistances::kUnreachable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const SourceGrid grid = Grid(c.Rows);
    OctileDistances distances(grid);
    EXPECT_NEAR(At(distances.From(c.Sx, c.Sy), grid, c.Gx, c.Gy), c.Expected, 1e-9);
  }
}

// A ring round a block: every length on it checked by hand.
TEST(ScenarioMakerTest, WritesTheStandardFormat) {
  const SourceGrid ring = Grid({"......", ".@@@@.", "......"});
  ScenarioDrawOptions options;
  options.Seed = 7;
  options.PerBucket = 2;
  // The ring has 14 cells and no diagonal shortcuts, so no length exceeds 7 and only buckets 0
  // (below 4) and 1 (4 to below 8) can be filled. The exact text depends on the seed, so any
  // change in how random numbers are drawn changes it.
  EXPECT_EQ(ScenarioFileText(DrawScenario(ring, options), "ring.map", 6, 3),
            "version 1\n"
            "0\tring.map\t6\t3\t1\t0\t0\t0\t1.00000000\n"
            "0\tring.map\t6\t3\t2\t0\t1\t0\t1.00000000\n"
            "1\tring.map\t6\t3\t1\t0\t5\t1\t5.00000000\n"
            "1\tring.map\t6\t3\t2\t0\t0\t2\t4.00000000\n");
  // The length is rounded to eight decimals, and a space in the map name is kept because tabs
  // separate the fields.
  EXPECT_EQ(ScenarioFileText({{12, 3, 4, 5, 6, 12.485281374238571}}, "a b.map", 9, 8),
            "version 1\n12\ta b.map\t9\t8\t3\t4\t5\t6\t12.48528137\n");
}

// Rooms joined by doors, and a larger piece of its own that no door reaches.
SourceGrid Rooms() {
  std::vector<std::string> rows(40, std::string(50, '.'));
  for (int y = 0; y < 40; ++y) {
    // Column 20 has no door, which splits the grid in two for good. Column 10 opens at y = 5, 18
    // and 31, and row 20 opens at x = 4.
    rows[static_cast<std::size_t>(y)][20] = '@';
    rows[static_cast<std::size_t>(y)][10] = y % 13 == 5 ? '.' : '@';
  }
  for (int x = 0; x < 10; ++x) rows[20][static_cast<std::size_t>(x)] = x == 4 ? '.' : '@';
  std::vector<std::string_view> views(rows.begin(), rows.end());
  return Grid(views);
}

TEST(ScenarioMakerTest, FillsBucketsInOrderWithTheirOptimalLengths) {
  const SourceGrid grid = Rooms();
  const std::vector<uint32_t> piece = LargestPiece(grid);
  ASSERT_EQ(piece.size(), 29u * 40u);  // x 21..49: the piece the doors do not reach
  const std::set<uint32_t> inPiece(piece.begin(), piece.end());
  // INT32_MAX leaves the number of buckets to the map; 3 cuts it short.
  for (const int32_t maxBuckets : {INT32_MAX, 3}) {
    SCOPED_TRACE(maxBuckets);
    ScenarioDrawOptions options;
    options.PerBucket = 4;
    options.MaxBuckets = maxBuckets;
    const std::vector<DrawnProblem> problems = DrawScenario(grid, options);
    // The piece is 29 x 40 cells: its longest lengths lie in bucket 12 (28 sqrt(2) + 11 = 50.6),
    // which only starts near its corners reach.
    const std::size_t buckets = maxBuckets == 3 ? 3 : 13;
    // With 3 buckets both bounds give exactly 12 problems. Without the cap, the first 10 buckets
    // must be full and the sparse far ones may fall short, so 40 to 52 are allowed.
    ASSERT_GE(problems.size(), 4 * std::min<std::size_t>(buckets, 10));
    ASSERT_LE(problems.size(), 4 * buckets);
    OctileDistances distances(grid);
    for (std::size_t i = 0; i < problems.size(); ++i) {
      const DrawnProblem& p = problems[i];
      SCOPED_TRACE(i);
      // Dividing the index by 4 gives the bucket only while every bucket before the last one holds
      // its full four problems.
      EXPECT_EQ(p.Bucket, static_cast<int32_t>(i / 4));
      // Each bucket spans 4 units of length: 50.6 / 4 = 12.65 falls into bucket 12.
      EXPECT_EQ(p.Bucket, static_cast<int32_t>(std::floor(p.Optimal / 4)));
      EXPECT_TRUE(inPiece.count(static_cast<uint32_t>(p.StartY * grid.Width + p.StartX)));
      EXPECT_GT(p.Optimal, 0);
      EXPECT_DOUBLE_EQ(At(distances.From(p.StartX, p.StartY), grid, p.GoalX, p.GoalY), p.Optimal);
    }
  }
}

TEST(ScenarioMakerTest, OneSeedOneFile) {
  const SourceGrid grid = Rooms();
  ScenarioDrawOptions options;
  options.PerBucket = 3;
  const std::string first = ScenarioFileText(DrawScenario(grid, options), "rooms.map", 50, 40);
  // Drawing again with unchanged options must repeat the text byte for byte.
  EXPECT_EQ(ScenarioFileText(DrawScenario(grid, options), "rooms.map", 50, 40), first);
  options.Seed = 2;
  EXPECT_NE(ScenarioFileText(DrawScenario(grid, options), "rooms.map", 50, 40), first);
}

TEST(ScenarioMakerTest, NoProblemsWithoutTwoConnectedCells) {
  // No cell is free, two free cells touch only at a corner, or there is a single free cell, whose
  // only route has length 0.
  for (const std::vector<std::string_view>& rows :
       {std::vector<std::string_view>{"@@", "@@"}, {".@", "@."}, {"."}}) {
    EXPECT_TRUE(DrawScenario(Grid(rows), ScenarioDrawOptions{}).empty());
  }
}

}  // namespace
}  // namespace contournav::eval
