#include "import/map_import.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "import/import_fixture.h"
#include "import/map_text.h"
#include "precalc/connectivity.h"
#include "support/ascii_map.h"
#include "support/temp_dir.h"

namespace contournav {
namespace {

using testing::Import;
using testing::Imported;
using testing::MapText;
using testing::RoomAndCrumbs;

// The cells x0..x0+w-1, y0..y0+h-1 of the map as rows of '.' and '#'.
std::vector<std::string> Cells(const GridMap& map, int x0, int y0, int w, int h) {
  std::vector<std::string> rows;
  for (int y = y0; y < y0 + h; ++y) {
    std::string row;
    for (int x = x0; x < x0 + w; ++x) row += IsFree(map, x, y) ? '.' : '#';
    rows.push_back(row);
  }
  return rows;
}

int FreeCells(const GridMap& map) {
  int n = 0;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) n += IsFree(map, x, y) ? 1 : 0;
  }
  return n;
}

TEST(MapImportTest, SmallMapFitsAsItIsInTheMiddle) {
  // Every passable and blocked character; 'S' and 'G' are passable, 'T', 'O', 'W' are not.
  const Imported r = Import(MapText({"..S.", "@@T.", "G.O.", "W..."}));
  ASSERT_EQ(r.Result.Error, ImportError::None);
  const ImportReport& p = r.Result.Report;
  EXPECT_EQ(p.Scale, 1);
  EXPECT_FALSE(p.Upsample);
  EXPECT_EQ(p.Left, 32);
  EXPECT_EQ(p.Top, 32);
  EXPECT_EQ(Cells(*r.Map, 31, 31, 6, 6),
            (std::vector<std::string>{"######", "#....#", "####.#", "#..#.#", "##...#", "######"}));
  EXPECT_EQ(p.SampledFree, 11);
  EXPECT_EQ(p.Kept, 11);
  EXPECT_EQ(p.Repair.CutOff + p.Repair.Filled + p.Repair.CrosswiseToFree, 0);
  EXPECT_EQ(p.Repair.CrosswiseToWall, 0);
  // Cells (33, 33), (34, 33) and (34, 34) are walls: the free pixel nearest the middle lies in
  // cell (33, 34).
  EXPECT_EQ(r.Map->TargetX, 271);
  EXPECT_EQ(r.Map->TargetY, 272);
}

TEST(MapImportTest, LargeMapIsDownSampledToFit) {
  // 200 x 10 cells: the smallest factor that fits 66 cells is 4 (50 x 3 cells). Columns 0..99 are
  // open, columns 100..199 passable only in row 0 and 1 of 10, so blocks 25..49 hold 8 of 16
  // passable cells (rows 0..3), 0 of 16 (rows 4..7) and 0 of 8 (rows 8, 9).
  std::vector<std::string> rows(10, std::string(100, '.') + std::string(100, '@'));
  rows[0] = rows[1] = std::string(200, '.');
  const Imported half = Import(MapText(rows));
  ASSERT_EQ(half.Result.Error, ImportError::None);
  EXPECT_EQ(half.Result.Report.Scale, 4);
  EXPECT_EQ(half.Result.Report.Width, 50);
  EXPECT_EQ(half.Result.Report.Height, 3);
  EXPECT_EQ(half.Result.Report.Kept, 25 * 3 + 25);

  ImportOptions strict;
  strict.FreeFraction = 0.75;
  const Imported strictR = Import(MapText(rows), strict);
  ASSERT_EQ(strictR.Result.Error, ImportError::None);
  EXPECT_EQ(strictR.Result.Report.Kept, 25 * 3);

  ImportOptions scaled;
  scaled.Scale = 10;
  scaled.Window = SourceWindow{90, 0, 20, 10};
  scaled.AllowSmall = true;  // a one-cell map, asked for
  const Imported window = Import(MapText(rows), scaled);
  ASSERT_EQ(window.Result.Error, ImportError::None);
  EXPECT_EQ(window.Result.Report.Width, 2);
  EXPECT_EQ(window.Result.Report.Height, 1);
  EXPECT_EQ(window.Result.Report.Kept, 1);  // 20 of 100 passable in the right block
}

TEST(MapImportTest, UpSamplingRepeatsEveryCell) {
  ImportOptions up;
  up.Scale = 3;
  up.Upsample = true;
  const Imported r = Import(MapText({"..", ".@"}), up);
  ASSERT_EQ(r.Result.Error, ImportError::None);
  const ImportReport& p = r.Result.Report;
  ASSERT_EQ(p.Width, 6);
  EXPECT_EQ(Cells(*r.Map, p.Left, p.Top, 6, 6),
            (std::vector<std::string>{"......", "......", "......", "...###", "...###", "...###"}));
  EXPECT_EQ(p.Kept, 27);
}

TEST(MapImportTest, IslandsAreFilledAndSmallerPiecesCutOff) {
  const Imported r = Import(MapText({
      "......@..",
      ".@@...@..",
      ".@@...@@@",
      "......@..",
  }));
  ASSERT_EQ(r.Result.Error, ImportError::None);
  const RepairCounts& c = r.Result.Report.Repair;
  EXPECT_EQ(c.Filled, 4);  // the 2 x 2 island
  EXPECT_EQ(c.CutOff, 6);  // the pieces of 4 and 2 cells east of the wall
  EXPECT_EQ(r.Result.Report.Kept, 24);
  const ImportReport& p = r.Result.Report;
  EXPECT_EQ(Cells(*r.Map, p.Left, p.Top, 9, 4),
            (std::vector<std::string>{"......###", "......###", "......###", "......###"}));
}

TEST(MapImportTest, CrosswiseContactsAreRepaired) {
  struct Case {
    const char* Name;
    std::vector<std::string> Rows;
    int ToFree;
    int ToWall;
    int Kept;
  };
  const Case cases[] = {
      // Two rooms that touch only corner to corner: a wall cell opens a door between them.
      {"DiagonalDoor", {"..@@", "..@@", "@@..", "@@.."}, 1, 0, 9},
      // A wall touching the outer walls only at a corner: a free cell joins it to them.
      {"WallOnTheCorner", {"@...", ".@..", "....", "...."}, 0, 1, 13},
      // A diagonal wall line from the corner: joined step by step into a staircase.
      {"DiagonalWallLine", {"@....", ".@...", "..@..", ".....", "....."}, 0, 2, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const Imported r = Import(MapText(c.Rows));
    ASSERT_EQ(r.Result.Error, ImportError::None);
    const RepairCounts& n = r.Result.Report.Repair;
    EXPECT_EQ(n.CrosswiseToFree, c.ToFree);
    EXPECT_EQ(n.CrosswiseToWall, c.ToWall);
    EXPECT_EQ(n.Filled, 0);
    EXPECT_EQ(r.Result.Report.Kept, c.Kept);
  }
}

// Every pattern of 3 x 3 cells with a free cell, in the middle of the grid and in its corner where
// it meets the ring, is repaired into cells that pass the check, and the counts add up.
TEST(MapRepairTest, EveryTinyPatternPassesTheCheckAfterRepair) {
  for (int bits = 1; bits < 512; ++bits) {
    std::vector<std::string_view> rows;
    std::string text(9, '#');
    for (std::size_t i = 0; i < 9; ++i) {
      if (bits >> i & 1) text[i] = '.';
    }
    for (std::size_t row = 0; row < 3; ++row)
      rows.push_back(std::string_view(text).substr(3 * row, 3));
    SCOPED_TRACE(text);
    for (const int corner : {1, 32}) {
      auto map = std::make_unique<GridMap>(contournav::testing::MapFromRows(rows, corner, corner));
      const int before = FreeCells(*map);
      const RepairCounts c = MakeSimplyConnected(*map);
      const int after = FreeCells(*map);
      EXPECT_EQ(after, before + c.CrosswiseToFree - c.CrosswiseToWall - c.CutOff + c.Filled);
      EXPECT_GT(after, 0);
      EXPECT_EQ(CheckSimplyConnected(*map), Connectivity::Passes)
          << contournav::testing::MapToText(*map);
    }
  }
}

TEST(MapImportTest, RandomMapsImportIntoCheckedMaps) {
  std::mt19937 rng(7);
  for (int i = 0; i < 12; ++i) {
    const int w = 20 + static_cast<int>(rng() % 100);
    const int h = 20 + static_cast<int>(rng() % 100);
    const auto blocked = 10 + rng() % 40;  // percent
    std::vector<std::string> rows(static_cast<std::size_t>(h),
                                  std::string(static_cast<std::size_t>(w), '.'));
    for (std::string& row : rows) {
      for (char& c : row) c = rng() % 100 < blocked ? '@' : '.';
    }
    SCOPED_TRACE("map " + std::to_string(i));
    const Imported r = Import(MapText(rows));
    ASSERT_EQ(r.Result.Error, ImportError::None);
    EXPECT_EQ(FreeCells(*r.Map), r.Result.Report.Kept);
  }
}

TEST(MapImportTest, AcceptsWindowsLineEndsAndTrailingBlankLines) {
  const Imported r = Import("type octile\r\nheight 2\r\nwidth 3\r\nmap\r\n..@\r\n...\r\n\r\n");
  ASSERT_EQ(r.Result.Error, ImportError::None);
  EXPECT_EQ(r.Result.Report.Kept, 5);
}

// A refusal carries the numbers that a face needs to say why, and no text.
TEST(MapImportTest, RefusalsReportTheirNumbers) {
  ImportOptions window;
  window.Window = SourceWindow{2, 0, 3, 2};
  ImportOptions tooLarge;
  tooLarge.Scale = 1;
  ImportOptions onWall;
  onWall.Target = RouteStart{8, 8};
  const std::string ok = MapText({"...", "..."});
  struct Case {
    const char* Name;
    std::string Text;
    ImportOptions Options;
    ImportError Error;
    ImportFault Fault;
  };
  ImportFault outside;
  outside.SourceWidth = 3;
  outside.SourceHeight = 2;
  ImportFault needs;
  needs.NeededWidth = 67;
  needs.NeededHeight = 1;
  ImportFault target;
  target.Target = RouteStart{8, 8};
  ImportFault ragged;
  ragged.Text = {MapTextError::WrongRowLength, 6, "", 4, 3};
  const Case cases[] = {
      {"WindowOutside", ok, window, ImportError::WindowOutside, outside},
      {"DoesNotFit", MapText({std::string(67, '.')}), tooLarge, ImportError::DoesNotFit, needs},
      {"TargetOnAWall", ok, onWall, ImportError::BadTarget, target},
      {"Ragged", MapText({"...", "....", "..."}), {}, ImportError::BadText, ragged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto map = std::make_unique<GridMap>();
    const ImportResult r = ImportMovingAiMap(c.Text, c.Options, *map);
    EXPECT_EQ(r.Error, c.Error);
    EXPECT_EQ(r.Fault, c.Fault);
  }
  auto map = std::make_unique<GridMap>();
  const ImportResult r = ImportMovingAiMap(RoomAndCrumbs(0, 65, 65), {}, *map);
  EXPECT_EQ(r.Error, ImportError::KeptTooLittle);
  EXPECT_EQ(r.Report.Kept, 1);
  EXPECT_EQ(r.Report.SampledFree, 1089);
  EXPECT_EQ(r.Report.Repair.CutOff, 1088);
}

TEST(MapImportTest, MissingFileIsRefused) {
  auto map = std::make_unique<GridMap>();
  const ImportResult r = ImportMovingAiFile("/nonexistent/folder/x.map", {}, *map);
  EXPECT_EQ(r.Error, ImportError::NotOpened);
}

// The largest grid the reader accepts fits under the cap with "\r\n" line ends and a header.
TEST(MapImportTest, TheCapHoldsTheLargestGrid) {
  const std::size_t rows = std::size_t{kMaxSourceSide} * (kMaxSourceSide + 2);
  EXPECT_GE(kMaxMapTextBytes,
            rows + std::string("type octile\r\nheight 8192\r\nwidth 8192\r\nmap\r\n").size());
}

TEST(CentreTargetTest, NearestFreePixelToTheMiddle) {
  EXPECT_EQ(CentreTarget(contournav::testing::OpenInterior()), (RouteStart{271, 271}));
  // Only cell (40, 2) free: its pixel nearest the middle is its south-west corner pixel.
  EXPECT_EQ(CentreTarget(contournav::testing::MapFromRows({"."}, 40, 2)), (RouteStart{320, 23}));
  EXPECT_EQ(CentreTarget(contournav::testing::MapFromRows({})), (RouteStart{-1, -1}));
}

}  // namespace
}  // namespace contournav
