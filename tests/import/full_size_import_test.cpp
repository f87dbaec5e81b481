#include "import/full_size_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/import_fixture.h"
#include "nav/route.h"
#include "precalc/connectivity.h"
#include "support/ascii_map.h"

namespace contournav {
namespace {

using testing::MapText;

// The grid's cells as rows of '.' and '#'.
std::vector<std::string> Rows(const GridMap& map) {
  std::vector<std::string> rows;
  for (int y = 0; y < map.Height(); ++y) {
    std::string row;
    for (int x = 0; x < map.Width(); ++x) row += IsFree(map, x, y) ? '.' : '#';
    rows.push_back(row);
  }
  return rows;
}

// A source wider than the window's interior keeps its size: a ring round it, each source cell
// one cell, the repair's three stages each changing what they change on the small import.
TEST(FullSizeImportTest, KeepsTheSourceSizeInsideARingAndRepairsIt) {
  std::vector<std::string> source(5, std::string(80, '.'));
  source[1][3] = '@';   // a wall island: filled
  source[3][70] = 'T';  // crosswise with the next one across one piece: a cell walled
  source[4][71] = 'T';  //   ... against the ring
  for (std::string& row : source) row[76] = row[78] = '@';  // two pieces cut off, 5 cells each
  const FullSizeImport r = ImportMovingAiFullSize(MapText(source));
  ASSERT_EQ(r.Result.Error, ImportError::None);
  ASSERT_TRUE(r.Map);
  const GridMap& map = *r.Map;
  EXPECT_EQ(map.Width(), 82);
  EXPECT_EQ(map.Height(), 7);
  const ImportReport& p = r.Result.Report;
  EXPECT_EQ(p.Left, 1);
  EXPECT_EQ(p.Top, 1);
  EXPECT_EQ(p.Width, 80);
  EXPECT_EQ(p.Height, 5);
  EXPECT_EQ(p.Scale, 1);
  EXPECT_EQ(p.SampledFree, 80 * 5 - 1 - 2 - 10);
  EXPECT_EQ(p.Repair.Filled, 1);
  EXPECT_EQ(p.Repair.CutOff, 10);
  EXPECT_EQ(p.Repair.CrosswiseToWall + p.Repair.CrosswiseToFree, 1);
  EXPECT_EQ(p.Kept, p.SampledFree + p.Repair.Filled - p.Repair.CutOff - p.Repair.CrosswiseToWall +
                        p.Repair.CrosswiseToFree);
  // Source cell (x, y) is grid cell (x + 1, y + 1); the ring is wall.
  EXPECT_TRUE(IsFree(map, 1, 1));
  EXPECT_TRUE(IsFree(map, 4, 2));  // the island's cell, filled
  EXPECT_FALSE(IsFree(map, 77, 3));
  EXPECT_FALSE(IsFree(map, 78, 3));  // cut off
  EXPECT_TRUE(IsFree(map, 76, 3));
  const std::vector<std::string> rows = Rows(map);
  EXPECT_EQ(rows.front(), std::string(82, '#'));
  EXPECT_EQ(rows.back(), std::string(82, '#'));
  // Pre-calculated and without a target.
  EXPECT_GT(map.ContourLength, 2 * 75);
  EXPECT_EQ(map.TargetX, -1);
  GridMap copy = map;
  EXPECT_EQ(CheckSimplyConnected(copy), Connectivity::Passes);
  EXPECT_EQ(map.CellSlices[1][1].WallN, 0);
  EXPECT_EQ(map.CellSlices[1][1].WallW, 0);
}

TEST(FullSizeImportTest, RefusesWhatItCannotImport) {
  struct Case {
    const char* Name;
    std::string Text;
    ImportError Error;
  };
  const Case cases[] = {
      {"not a map", "type octile\nheight 2\n", ImportError::BadText},
      {"nothing passable", MapText({"@@@", "@T@"}), ImportError::NothingPassable},
      {"wider than the largest grid", MapText({std::string(kMaxFullSizeSide + 1, '.')}),
       ImportError::DoesNotFit},
      {"taller than the largest grid", MapText(std::vector<std::string>(kMaxFullSizeSide + 1, ".")),
       ImportError::DoesNotFit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const FullSizeImport r = ImportMovingAiFullSize(c.Text);
    EXPECT_EQ(r.Result.Error, c.Error);
    EXPECT_FALSE(r.Map);
  }
  // The largest side still fits.
  const FullSizeImport widest =
      ImportMovingAiFullSize(MapText({std::string(kMaxFullSizeSide, '.')}));
  ASSERT_EQ(widest.Result.Error, ImportError::None);
  EXPECT_EQ(widest.Map->Width(), kMaxGridSide);
  EXPECT_EQ(RouteStepLimit(*widest.Map), kRouteStepLimit * 1);
}

}  // namespace
}  // namespace contournav
