/*
 * Saves, loads and checks a map's byte image through files in a folder of each fixture test's own.
 * The failure tests compare the returned code and then a snapshot or the old file's bytes, so a
 * refused call must also leave things as they were. EncodeMapImage supplies the expected bytes in
 * several tests, and one test ties that encoder to literal offsets. Two tests lower limits that
 * hold for the whole process and restore them before they check anything.
 */
#include "map/map_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "support/temp_dir.h"

namespace contournav {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, so it shows up as a mismatch in the caller's
// comparison.
std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A map with every byte of its image set to something recognisable.
std::unique_ptr<GridMap> SampleMap(unsigned seed) {
  auto map = std::make_unique<GridMap>();
  ResetMap(*map);
  std::mt19937 rng(seed);
  // The loops skip the outer ring and leave it as ResetMap set it, because a load answers OpenRing
  // when a ring cell is not a wall.
  for (int x = 1; x < MapSize - 1; ++x) {
    for (int y = 1; y < MapSize - 1; ++y) map->CellStates[x][y] = static_cast<uint8_t>(rng() % 2);
  }
  for (std::size_t i = 0; i < map->CellSlices.Count(); ++i) {
    {
      // 24 fields of 2 bytes make the 48 bytes of one record. The memcpy below takes its length
      // from TCellSlices, so a larger record would read past this array.
      uint16_t fields[24];
      for (uint16_t& f : fields) f = static_cast<uint16_t>(rng());
      std::memcpy(&map->CellSlices.Data()[i], fields, sizeof(TCellSlices));
    }
  }
  map->TargetX = 321;
  map->TargetY = 7;
  return map;
}

// The part of the state a load may change, plus what it must never change.
struct Snapshot {
  // Holds the target, cell states and records. The other two members are compared on their own
  // because they are not in the image: the round trip expects equal images while ContourLength
  // stays 99.
  std::vector<uint8_t> Image;
  int32_t ContourLength;
  bool MarksPending;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Snap(const GridMap& map) {
  return {EncodeMapImage(map), map.ContourLength, map.MarksPending};
}

class MapFileTest : public ::testing::Test {
 protected:
  fs::path File() const { return dir_ / kMapFileName; }

  // The names in the test's folder, sorted: a save leaves no temporary file behind.
  std::vector<std::string> Entries() const { return testing::SortedEntries(dir_); }

  testing::ScopedTempDir temp_{"contournav-map-file"};
  // Initialised from temp_, so it must stay declared after it.
  const fs::path& dir_ = temp_.Path();
};

TEST_F(MapFileTest, SavedFileHasTheExactSize) {
  auto map = std::make_unique<GridMap>();
  ResetMap(*map);
  ASSERT_EQ(SaveMapFile(*map, File()), SaveResult::Saved);
  const std::vector<uint8_t> bytes = ReadFile(File());
  ASSERT_EQ(bytes.size(), kMapFileSize);
  // No target is stored as -1 twice.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(bytes[static_cast<std::size_t>(i)], 0xFF);
  EXPECT_EQ(Entries(), std::vector<std::string>{kMapFileName});
}

TEST_F(MapFileTest, FieldsLieAtTheirOffsetsLittleEndian) {
  auto map = std::make_unique<GridMap>();
  ResetMap(*map);
  map->TargetX = 258;
  map->TargetY = 543;
  map->CellStates[3][5] = csSpace;
  map->CellSlices[2][7].WallWAngleN = 0xABCD;  // field 16
  map->CellSlices[2][7].CornerSE.Y = -2;       // field 5
  const std::vector<uint8_t> image = EncodeMapImage(*map);
  ASSERT_EQ(image.size(), kMapFileSize);
  // 258 is 0x0102 and 543 is 0x021F, so each number starts with its low byte: 02 01 and 1F 02.
  EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.begin() + 8),
            (std::vector<uint8_t>{0x02, 0x01, 0, 0, 0x1F, 0x02, 0, 0}));
  // Cell (3, 5) lies at 8 + 204 + 5 = 217, after the two 4-byte target numbers. Its neighbour at
  // 216 is still a wall, which shows that y varies fastest.
  EXPECT_EQ(image[8 + 68 * 3 + 5], csSpace);
  EXPECT_EQ(image[8 + 68 * 3 + 4], csWall);
  // The records start at 8 + 68 * 68 = 4632 and a column of them takes 68 * 48 = 3264 bytes, so
  // record [2][7] starts at 11496. Field n lies 2 * n bytes further on, and -2 is stored as FE FF.
  const std::size_t record = 4632 + 3264 * 2 + 48 * 7;
  EXPECT_EQ(image[record + 2 * 16], 0xCD);
  EXPECT_EQ(image[record + 2 * 16 + 1], 0xAB);
  EXPECT_EQ(image[record + 2 * 5], 0xFE);
  EXPECT_EQ(image[record + 2 * 5 + 1], 0xFF);
  EXPECT_EQ(image[record + 2 * 0], 0xFF);  // WallN emptied by ResetMap
}

TEST_F(MapFileTest, RoundTripRestoresMapRecordsAndTarget) {
  auto saved = SampleMap(1);
  ASSERT_EQ(SaveMapFile(*saved, File()), SaveResult::Saved);
  // Another seed gives this map other cells and records, so equality afterwards has to come from
  // the file.
  auto loaded = SampleMap(2);
  loaded->ContourLength = 99;
  loaded->MarksPending = true;
  ASSERT_EQ(LoadMapFile(*loaded, File()), LoadResult::Loaded);
  EXPECT_EQ(EncodeMapImage(*loaded), EncodeMapImage(*saved));
  EXPECT_EQ(loaded->CellSlices, saved->CellSlices);
  EXPECT_EQ(loaded->ContourLength, 99);
  EXPECT_TRUE(loaded->MarksPending);
}

TEST_F(MapFileTest, SavingAgainReplacesTheFile) {
  ASSERT_EQ(SaveMapFile(*SampleMap(1), File()), SaveResult::Saved);
  auto second = SampleMap(2);
  ASSERT_EQ(SaveMapFile(*second, File()), SaveResult::Saved);
  EXPECT_EQ(ReadFile(File()), EncodeMapImage(*second));
}

TEST_F(MapFileTest, EveryTruncatedPrefixIsRefused) {
  const std::vector<uint8_t> image = EncodeMapImage(*SampleMap(3));
  auto map = SampleMap(4);
  const Snapshot before = Snap(*map);
  // Starts with the empty span and stops one byte short of the full image. One snapshot check
  // after the loop is enough, since a change made by any prefix would still be there.
  for (std::size_t n = 0; n < image.size(); ++n) {
    ASSERT_EQ(DecodeMapImage(std::span(image.data(), n), *map), LoadResult::WrongSize) << n;
  }
  EXPECT_EQ(Snap(*map), before);
}

struct BadImageCase {
  const char* Name;
  std::size_t Offset;  // byte to change, or SIZE_MAX to append one byte
  uint8_t Value;
  LoadResult Expected;
};

class BadImageTest : public MapFileTest, public ::testing::WithParamInterface<BadImageCase> {};

TEST_P(BadImageTest, IsRefusedAndLeavesTheStateAlone) {
  const BadImageCase& c = GetParam();
  std::vector<uint8_t> image = EncodeMapImage(*SampleMap(5));
  if (c.Offset == SIZE_MAX) {
    image.push_back(c.Value);
  } else {
    image[c.Offset] = c.Value;
  }
  WriteFile(File(), image);
  // Built from another seed than the image, so even a partly applied load would show in the
  // snapshot.
  auto map = SampleMap(6);
  const Snapshot before = Snap(*map);
  EXPECT_EQ(LoadMapFile(*map, File()), c.Expected);
  EXPECT_EQ(Snap(*map), before);
}

constexpr std::size_t Cell(std::size_t x, std::size_t y) {
  return 8 + 68 * x + y;
}

// The target cases each change one byte of SampleMap's target and so depend on its values. X = 321
// is 0x0141: byte 1 set to 0x02 gives 577, and byte 3 set to 0x7F gives a huge positive number.
// Byte 7 is the high byte of Y, so 0x80 makes Y negative while X is still set. The names become
// test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadImageTest,
    ::testing::Values(
        BadImageCase{"OneExtraByte", SIZE_MAX, 0, LoadResult::WrongSize},
        BadImageCase{"MapByte4", Cell(10, 10), 4, LoadResult::BadCellState},
        BadImageCase{"MapByte255", Cell(66, 66), 255, LoadResult::BadCellState},
        BadImageCase{"FreeCellOnTopRing", Cell(10, 0), csSpace, LoadResult::OpenRing},
        BadImageCase{"FreeCellOnEastRing", Cell(67, 30), csSpace, LoadResult::OpenRing},
        BadImageCase{"SpaceMarkOnCorner", Cell(0, 67), csSpaceMark, LoadResult::OpenRing},
        BadImageCase{"WallMarkOnRing", Cell(0, 5), csWallMark, LoadResult::OpenRing},
        BadImageCase{"TargetXPastTheMap", 1, 0x02, LoadResult::BadTarget},  // 0x0241 = 577
        BadImageCase{"TargetXHuge", 3, 0x7F, LoadResult::BadTarget},
        BadImageCase{"TargetYNegative", 7, 0x80, LoadResult::BadTarget}),
    [](const ::testing::TestParamInfo<BadImageCase>& p) { return p.param.Name; });

// With TargetX at -1 a load does not check TargetY, and it keeps the value as stored instead of
// resetting it.
TEST_F(MapFileTest, NoTargetAcceptsAnyTargetY) {
  auto saved = SampleMap(7);
  saved->TargetX = -1;
  saved->TargetY = INT_MIN;
  WriteFile(File(), EncodeMapImage(*saved));
  auto map = SampleMap(8);
  ASSERT_EQ(LoadMapFile(*map, File()), LoadResult::Loaded);
  EXPECT_EQ(map->TargetX, -1);
  EXPECT_EQ(map->TargetY, INT_MIN);
}

TEST_F(MapFileTest, MissingOrUnreadableFileIsNotOpened) {
  auto map = SampleMap(9);
  const Snapshot before = Snap(*map);
  // Both failures here answer NotOpened, so only the FileProblem in the full outcome tells them
  // apart.
  EXPECT_EQ(LoadMapFile(*map, File()), (LoadOutcome{LoadResult::NotOpened, FileProblem::Missing}));
  fs::create_directory(File());
  EXPECT_EQ(LoadMapFile(*map, File()), (LoadOutcome{LoadResult::NotOpened, FileProblem::IsFolder}));
  EXPECT_EQ(Snap(*map), before);
}

TEST_F(MapFileTest, SaveThatCannotReplaceTheFileFails) {
  fs::create_directory(File());
  fs::create_directory(File() / "keep");  // a non-empty directory cannot be replaced by a file
  EXPECT_EQ(SaveMapFile(*SampleMap(10), File()),
            (SaveOutcome{SaveResult::NotOpened, FileProblem::IsFolder}));
  EXPECT_TRUE(fs::is_directory(File() / "keep"));
  EXPECT_EQ(Entries(), std::vector<std::string>{kMapFileName});
}

// No descriptor left to open: creating the temporary file fails, as it would in a full folder.
TEST_F(MapFileTest, SaveThatCannotCreateItsTemporaryFileLeavesTheOldFile) {
  const std::vector<uint8_t> old = EncodeMapImage(*SampleMap(11));
  WriteFile(File(), old);
  const auto map = SampleMap(12);
  // dup returns the lowest free descriptor number, and closing it frees that number again.
  // RLIMIT_NOFILE is one above the highest number allowed, so with 0 to 2 in use this yields 3,
  // and a limit of 3 makes the next open fail. Nothing may open or close a descriptor between here
  // and the save.
  const int lowestFree = ::dup(0);
  ASSERT_GE(lowestFree, 0);
  ::close(lowestFree);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  // Only the soft limit changes. Keeping the hard limit lets an unprivileged process raise the
  // soft one again.
  rlimit none = saved;
  none.rlim_cur = static_cast<rlim_t>(lowestFree);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
  const SaveOutcome result = SaveMapFile(*map, File());
  // Must come before the checks, because ReadFile and Entries need descriptors themselves.
  setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(result, (SaveOutcome{SaveResult::NotOpened, FileProblem::Other}));
  EXPECT_EQ(ReadFile(File()), old);
  EXPECT_EQ(Entries(), std::vector<std::string>{kMapFileName});
}

// A file size limit below the image size makes the write itself fail, as a full disk would.
TEST_F(MapFileTest, SaveThatCannotWriteEveryByteLeavesTheOldFile) {
  const std::vector<uint8_t> old = EncodeMapImage(*SampleMap(13));
  WriteFile(File(), old);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past the limit raises SIGXFSZ, which ends the process by default. Once it is ignored,
  // the write returns an error instead, so this has to precede setrlimit.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 100000;
  const auto map = SampleMap(14);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const SaveOutcome result = SaveMapFile(*map, File());
  // The limit goes back before the handler, so the default action is never in force while the
  // limit is low.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(result, (SaveOutcome{SaveResult::Failed, FileProblem::NoSpace}));
  EXPECT_EQ(ReadFile(File()), old);
  EXPECT_EQ(Entries(), std::vector<std::string>{kMapFileName});
}

// A map made in memory is checked as its file image would be.
TEST(MapStateCheckTest, AnswersAsTheFileImageWould) {
  struct Case {
    const char* Name;
    std::function<void(GridMap&)> Change;
    LoadResult Expected;
  };
  const Case cases[] = {
      {"Valid", [](GridMap& m) { m.CellStates[5][5] = csSpace; }, LoadResult::Loaded},
      {"Marks", [](GridMap& m) { m.CellStates[5][5] = csSpaceMark; }, LoadResult::Loaded},
      {"TargetOnTheLastPixel",
       [](GridMap& m) {
         // kMapPx - 1 is the highest coordinate accepted; TargetOffTheMap below uses kMapPx, the
         // first one refused.
         m.TargetX = kMapPx - 1;
         m.TargetY = kMapPx - 1;
       },
       LoadResult::Loaded},
      {"UnknownState", [](GridMap& m) { m.CellStates[5][5] = 4; }, LoadResult::BadCellState},
      {"OpenRing", [](GridMap& m) { m.CellStates[0][30] = csSpace; }, LoadResult::OpenRing},
      {"TargetOffTheMap",
       [](GridMap& m) {
         m.TargetX = 3;
         m.TargetY = kMapPx;
       },
       LoadResult::BadTarget},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto map = std::make_unique<GridMap>();
    ResetMap(*map);
    c.Change(*map);
    EXPECT_EQ(CheckMapState(*map), c.Expected);
    // The same expected answer is asked of both paths, so a rule changed in only one of them fails
    // here.
    auto decoded = std::make_unique<GridMap>();
    EXPECT_EQ(DecodeMapImage(EncodeMapImage(*map), *decoded), c.Expected);
  }
}

}  // namespace
}  // namespace contournav
