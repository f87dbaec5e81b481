// The command-line tools' words for the importer's refusals, on the inputs that give each one.
#include "eval/import_words.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "import/import_fixture.h"
#include "import/map_import.h"
#include "import/map_text.h"
#include "support/ascii_map.h"
#include "support/temp_dir.h"

namespace contournav::eval {
namespace {

using testing::Import;
using testing::Imported;
using testing::MapText;
using testing::RoomAndCrumbs;

// Each row pairs one input with the error code it must give and a fragment of the message. The
// import runs on a map that already holds a small room, and afterwards the cells, slices, target
// and contour length are compared with a copy taken before the call. An import that wrote into the
// caller's map before its last check would fail here, even with the right error.
TEST(MapImportTest, BadInputIsRefusedAndTheMapKept) {
  struct Case {
    const char* Name;
    std::string Text;
    ImportOptions Options;
    ImportError Error;
    // Only a part of ImportFailureText is matched, so wording around the fragment can change
    // freely, while line numbers and sizes inside it are pinned.
    const char* Message;
  };
  ImportOptions window;
  // The window starts at column 2 and is 3 wide, so it would need columns 2 to 4, while the source
  // has only columns 0 to 2.
  window.Window = SourceWindow{2, 0, 3, 2};
  ImportOptions onWall;
  onWall.Target = RouteStart{8, 8};
  ImportOptions tooLarge;
  // At scale 1 a source cell becomes one map cell, so the row of 67 characters needs 67 x 1 cells,
  // which is more than the map takes.
  tooLarge.Scale = 1;
  ImportOptions upTooLarge;
  // Up-sampling multiplies both sides: 3 x 34 = 102 and 2 x 34 = 68, the size the message must
  // name.
  upTooLarge.Scale = 34;
  upTooLarge.Upsample = true;
  // This source is valid by itself, so the rows that use it are refused because of their options
  // alone.
  const std::string ok = MapText({"...", "..."});
  const Case cases[] = {
      {"Empty", "", {}, ImportError::BadText, "line 1: not a map in the Moving AI format"},
      {"OtherType",
       "type tile\nheight 1\nwidth 1\nmap\n.\n",
       {},
       ImportError::BadText,
       "first line is not 'type octile'"},
      {"MapFile", std::string("\0\0\0\0", 4), {}, ImportError::BadText, "not a map"},
      {"NoHeight",
       "type octile\nwidth 1\nmap\n.\n",
       {},
       ImportError::BadText,
       "line 2: the header"},
      {"ZeroWidth",
       "type octile\nheight 1\nwidth 0\nmap\n",
       {},
       ImportError::BadText,
       "line 3: the header"},
      {"HugeHeight",
       "type octile\nheight 99999\nwidth 1\nmap\n.\n",
       {},
       ImportError::BadText,
       "line 2: the header"},
      {"WidthNotANumber",
       "type octile\nheight 1\nwidth 1x\nmap\n.\n",
       {},
       ImportError::BadText,
       "line 3: the header"},
      {"NoMapLine",
       "type octile\nheight 1\nwidth 1\n.\n",
       {},
       ImportError::BadText,
       "line 4: the header"},
      {"Truncated",
       MapText({"...", "..."}, 3, 3),
       {},
       ImportError::BadText,
       "line 7: the grid ends early"},
      {"Ragged",
       MapText({"...", "....", "..."}),
       {},
       ImportError::BadText,
       "line 6: a row of 4 characters, the header's width is 3"},
      {"RowsTooShortForWidth",
       MapText({"...", "..."}, 4),
       {},
       ImportError::BadText,
       "line 5: a row of 3 characters"},
      {"ExtraRows",
       MapText({"...", "...", "..."}, 3, 2),
       {},
       ImportError::BadText,
       "line 7: more rows than the header's height"},
      {"UnknownCell",
       MapText({"...", ".x."}),
       {},
       ImportError::BadText,
       "line 6: 'x' is not a map cell"},
      {"NothingPassable",
       MapText({"@@", "TW"}),
       {},
       ImportError::NothingPassable,
       "no passable cell"},
      {"WindowOutside", ok, window, ImportError::WindowOutside,
       "the window 2,0,3,2 does not lie inside the map of 3 x 2 cells"},
      {"DoesNotFit", MapText({std::string(67, '.')}), tooLarge, ImportError::DoesNotFit,
       "needs 67 x 1 cells"},
      {"UpSampledDoesNotFit", ok, upTooLarge, ImportError::DoesNotFit, "needs 102 x 68 cells"},
      {"NothingFreeAfterSampling", MapText({".@@@", "@@@@", "@@@@", "@@@@"}),
       ImportOptions{std::nullopt, 4, false, 0.5, std::nullopt}, ImportError::NothingFree,
       "no cell is free"},
      {"TargetOnAWall", ok, onWall, ImportError::BadTarget, "the target 8,8 lies in a wall cell"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto map = std::make_unique<GridMap>(testing::MapFromRows({"##", "#."}));
    // A marker value, so that a refused import which resets or replaces the target is noticed.
    map->TargetX = 12;
    const auto before = std::make_unique<GridMap>(*map);
    const ImportResult r = ImportMovingAiMap(c.Text, c.Options, *map);
    EXPECT_EQ(r.Error, c.Error);
    EXPECT_NE(ImportFailureText(r).find(c.Message), std::string::npos) << ImportFailureText(r);
    EXPECT_EQ(map->CellStates, before->CellStates);
    EXPECT_EQ(map->CellSlices, before->CellSlices);
    EXPECT_EQ(map->TargetX, before->TargetX);
    EXPECT_EQ(map->ContourLength, before->ContourLength);
  }
}

// A refused row is imported a second time with AllowSmall set. That must succeed and keep the same
// number of cells, which shows that the option lifts only the refusal and does not change which
// piece is kept.
TEST(MapImportTest, ImportThatKeepsAlmostNothingIsRefusedUnlessAllowed) {
  const struct {
    const char* Name;
    std::string Text;
    ImportError Error;
    const char* Message;
  } cases[] = {
      // 33 x 33 free cells, each alone: one of them is kept.
      {"AllIsolated", RoomAndCrumbs(0, 65, 65), ImportError::KeptTooLittle,
       "only 1 of 1089 free cells kept (1088 cut off"},
      // 3 free cells: less than a 2 x 2 room, though the whole source.
      {"ThreeCells", MapText({"...", "@@@"}), ImportError::KeptTooLittle, "only 3 of 3"},
      // A 2 x 2 room and 900 crumbs: 4 cells kept, less than a tenth.
      {"SmallRoomAmongCrumbs", RoomAndCrumbs(2, 60, 60), ImportError::KeptTooLittle,
       "only 4 of 904"},
      // A 10 x 10 room and 75 crumbs: 100 of 175 is enough.
      {"RoomAmongCrumbs", RoomAndCrumbs(10, 30, 10), ImportError::None, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // One free cell at (5, 5) marks the old map; it is looked up again after a refusal.
    auto map = std::make_unique<GridMap>(testing::MapFromRows({"."}, 5, 5));
    const ImportResult r = ImportMovingAiMap(c.Text, {}, *map);
    EXPECT_EQ(r.Error, c.Error);
    EXPECT_NE(ImportFailureText(r).find(c.Message), std::string::npos) << ImportFailureText(r);
    // An accepted import has replaced the map, so the checks for an untouched one apply to refused
    // rows only.
    if (c.Error == ImportError::None) continue;
    EXPECT_EQ(map->CellStates[5][5], csSpace);  // refused: the map is as it was
    ImportOptions allow;
    allow.AllowSmall = true;
    const Imported allowed = Import(c.Text, allow);
    EXPECT_EQ(allowed.Result.Error, ImportError::None);
    // The report is filled in on refusal too, since the message quotes its counts.
    EXPECT_EQ(allowed.Result.Report.Kept, r.Report.Kept);
  }
}

// Sources that are no ordinary file are refused before anything blocks on them or reads them
// without end, and a file over the cap is refused without being read; the map stays as it was.
TEST(MapImportTest, SourcesThatAreNoOrdinaryMapTextAreRefused) {
  const testing::ScopedTempDir temp("contournav-import");
  const std::filesystem::path& dir = temp.Path();
  // Opening a pipe for reading normally waits for a writer, and this one has none, so an importer
  // that opened it without checking the file type first could hang the test.
  ASSERT_EQ(::mkfifo((dir / "pipe.map").c_str(), 0644), 0);
  std::filesystem::create_directory(dir / "folder.map");
  std::ofstream(dir / "huge.map").close();
  // One byte over the cap is the smallest size that must be refused.
  std::filesystem::resize_file(dir / "huge.map", kMaxMapTextBytes + 1);  // sparse
  const struct {
    const char* Name;
    std::filesystem::path Path;
    // The error code is NotOpened in all rows; only this field and the message tell the causes
    // apart.
    FileProblem Problem;
    const char* Message;
  } cases[] = {
      {"Pipe", dir / "pipe.map", FileProblem::NotRegular, "cannot be read: not an ordinary file"},
      {"Zero", "/dev/zero", FileProblem::NotRegular, "cannot be read: not an ordinary file"},
      {"Folder", dir / "folder.map", FileProblem::IsFolder, "cannot be read: a folder"},
      {"OverTheCap", dir / "huge.map", FileProblem::TooLarge,
       "cannot be read: larger than 67190784 bytes"},
      {"Missing", dir / "none.map", FileProblem::Missing, "cannot be read: no such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto map = std::make_unique<GridMap>();
    map->TargetX = 7;
    const ImportResult r = ImportMovingAiFile(c.Path, {}, *map);
    EXPECT_EQ(r.Error, ImportError::NotOpened);
    EXPECT_EQ(r.Problem, c.Problem);
    // With a start position of 0, rfind can match only at index 0, so this asks whether the text
    // begins with the message. The same idiom is used in the tests below.
    EXPECT_EQ(ImportFailureText(r).rfind(c.Message, 0), 0u) << ImportFailureText(r);
    EXPECT_EQ(map->TargetX, 7);
  }
}

// The explicit length of 6 covers the two mark bytes and two characters of two bytes each,
// including the NULs. The doubled backslashes in the expected text stand for the printed escape,
// not for the raw byte.
TEST(MapTextTest, Utf16ByteOrderMarksAreNamed) {
  const struct {
    std::string Text;
    const char* Message;
  } cases[] = {
      {std::string("\xFF\xFEt\0y\0", 6), "line 1: the text is UTF-16 (byte-order mark \\xFF\\xFE)"},
      {std::string("\xFE\xFF\0t\0y", 6), "line 1: the text is UTF-16 (byte-order mark \\xFE\\xFF)"},
  };
  for (const auto& c : cases) {
    SourceGrid grid;
    const MapTextResult r = ParseMovingAiMap(c.Text, grid);
    EXPECT_EQ(r.Error, MapTextError::Utf16Text);
    EXPECT_EQ(MapTextErrorText(r).rfind(c.Message, 0), 0u) << MapTextErrorText(r);
    // The refusal comes before any header is taken over, so the grid keeps its initial width.
    EXPECT_EQ(grid.Width, 0);
  }
}

// The first literal is split after \x7F because E is a hex digit and would be read as part of the
// escape. A backslash in the source is itself shown as \x5C, so it can't be mistaken for the start
// of an escape. Row length is counted in bytes and checked before the cells: a dot, three bytes
// and a dot give 5 characters against a width of 3.
TEST(MapTextTest, BytesThatAreNotPrintableAreShownEscaped) {
  const struct {
    const char* Name;
    std::string Text;
    const char* Shown;
  } cases[] = {
      {"ControlCodesAndBrokenUtf8",
       std::string("\x7F"
                   "ELF\x02\x01\0\xC3(\x1B[2J\\\n",
                   15),
       "(found '\\x7FELF\\x02\\x01\\x00\\xC3(\\x1B[2J\\x5C')"},
      {"UnknownCellByte", "type octile\nheight 1\nwidth 3\nmap\n.\xE2\x80\x8B.\n",
       "line 5: a row of 5 characters"},
      {"UnknownCellControl", "type octile\nheight 1\nwidth 3\nmap\n.\t.\n",
       "line 5: '\\x09' is not a map cell"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    SourceGrid grid;
    const std::string message = MapTextErrorText(ParseMovingAiMap(c.Text, grid));
    EXPECT_NE(message.find(c.Shown), std::string::npos) << message;
    for (const char ch : message) {
      // Where char is signed, bytes from 0x80 up are negative and fail the lower bound. The cast
      // through unsigned char prints them as 128 to 255.
      EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << static_cast<int>(static_cast<unsigned char>(ch));
    }
  }
}

}  // namespace
}  // namespace contournav::eval
