// Saving and loading against the file system: symbolic links, permission bits, and every way a
// path can fail, each told as its own problem with the file left as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "map/map_file.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"

namespace contournav {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::unique_ptr<GridMap> MapWithTarget(int32_t x) {
  auto map = std::make_unique<GridMap>();
  ResetMap(*map);
  map->CellStates[5][5] = csSpace;
  map->TargetX = x;
  map->TargetY = 44;
  return map;
}

std::string ImageOf(const GridMap& map) {
  const std::vector<uint8_t> image = EncodeMapImage(map);
  return {image.begin(), image.end()};
}

mode_t ModeOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

class MapFileIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Readable and searchable by anyone, so that a test running as another user reaches its files.
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  }

  // The names in the test's folder, sorted: a failed save leaves no temporary file behind.
  std::vector<std::string> Entries() const { return testing::SortedEntries(dir_); }

  testing::ScopedTempDir temp_{"contournav-map-io"};
  const fs::path& dir_ = temp_.Path();
};

TEST_F(MapFileIoTest, SaveWritesThroughSymlinksToTheFileTheyName) {
  fs::create_directory(dir_ / "maps");
  WriteBytes(dir_ / "maps" / "real.dat", ImageOf(*MapWithTarget(1)));
  fs::create_symlink("maps/real.dat", dir_ / "link.dat");  // relative to the link's folder
  fs::create_symlink(dir_ / "link.dat", dir_ / "second.dat");
  fs::create_symlink("maps/new.dat", dir_ / "dangling.dat");

  const auto map = MapWithTarget(2);
  ASSERT_EQ(SaveMapFile(*map, dir_ / "second.dat"), SaveResult::Saved);
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.dat"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "second.dat"));
  EXPECT_EQ(ReadBytes(dir_ / "maps" / "real.dat"), EncodeMapImage(*map));

  ASSERT_EQ(SaveMapFile(*map, dir_ / "dangling.dat"), SaveResult::Saved);
  EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.dat"));
  EXPECT_EQ(ReadBytes(dir_ / "maps" / "new.dat"), EncodeMapImage(*map));
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{"dangling.dat", "link.dat", "maps", "second.dat"}));
}

TEST_F(MapFileIoTest, SaveKeepsTheFilesPermissionBits) {
  for (const mode_t mode : {0600u, 0640u, 0664u, 0604u}) {
    SCOPED_TRACE(mode);
    const fs::path file = dir_ / ("m" + std::to_string(mode) + ".dat");
    WriteBytes(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    ASSERT_EQ(SaveMapFile(*MapWithTarget(3), file), SaveResult::Saved);
    EXPECT_EQ(ModeOf(file), mode);
    EXPECT_EQ(ReadBytes(file).size(), kMapFileSize);
  }
  // A new file is made as any new file: 0666 less the umask.
  const mode_t old = ::umask(027);
  const SaveOutcome fresh = SaveMapFile(*MapWithTarget(3), dir_ / "fresh.dat");
  ::umask(old);
  ASSERT_EQ(fresh, SaveResult::Saved);
  EXPECT_EQ(ModeOf(dir_ / "fresh.dat"), 0640u);
}

struct BadPathCase {
  const char* Name;
  const char* Path;         // relative to the test's folder
  FileProblem LoadProblem;  // what a load says
  FileProblem SaveProblem;  // what a save says; the path keeps its bytes
};

// The folder holds "plain.dat" (a text file), "adir.dat/" (a folder) and "pipe.dat" (a pipe).
const BadPathCase kBadPaths[] = {
    {"Missing", "none.dat", FileProblem::Missing, FileProblem::None},
    {"MissingFolder", "nodir/x.dat", FileProblem::MissingFolder, FileProblem::MissingFolder},
    {"Folder", "adir.dat", FileProblem::IsFolder, FileProblem::IsFolder},
    {"FolderWithSlash", "adir.dat/", FileProblem::IsFolder, FileProblem::IsFolder},
    {"FileWithSlash", "plain.dat/", FileProblem::IsFolder, FileProblem::IsFolder},
    {"FileAsFolder", "plain.dat/x.dat", FileProblem::MissingFolder, FileProblem::MissingFolder},
    {"Pipe", "pipe.dat", FileProblem::NotRegular, FileProblem::NotRegular},
};

TEST_F(MapFileIoTest, EveryBadPathIsToldAndKeepsItsBytes) {
  WriteBytes(dir_ / "plain.dat", "notes\n");
  fs::create_directory(dir_ / "adir.dat");
  ASSERT_EQ(::mkfifo((dir_ / "pipe.dat").c_str(), 0644), 0);
  const std::vector<std::string> before = Entries();
  for (const BadPathCase& c : kBadPaths) {
    SCOPED_TRACE(c.Name);
    const fs::path path = dir_ / c.Path;
    auto map = MapWithTarget(4);
    const std::vector<uint8_t> image = EncodeMapImage(*map);
    EXPECT_EQ(LoadMapFile(*map, path), (LoadOutcome{LoadResult::NotOpened, c.LoadProblem}));
    EXPECT_EQ(EncodeMapImage(*map), image);
    if (c.SaveProblem == FileProblem::None) continue;
    EXPECT_EQ(SaveMapFile(*map, path), (SaveOutcome{SaveResult::NotOpened, c.SaveProblem}));
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(ReadBytes(dir_ / "plain.dat"), (std::vector<uint8_t>{'n', 'o', 't', 'e', 's', '\n'}));
    EXPECT_TRUE(fs::is_empty(dir_ / "adir.dat"));
  }
}

// Names up to the system's limit of 255 bytes save (the temporary's name is cut to fit), and the
// temporaries a killed save left behind go at the next save of that file.
TEST_F(MapFileIoTest, LongNamesSaveAndKilledSavesLeaveNothing) {
  for (const std::size_t length : {240u, 245u, 251u, 255u}) {
    SCOPED_TRACE(length);
    const std::string name = std::string(length - 4, 'm') + ".dat";
    std::ofstream(dir_ / (name + ".tmp-k1ll3d")) << "partial";
    std::ofstream(dir_ / (name.substr(0, 244) + ".tmp-k1ll3d")) << "partial";
    const auto map = MapWithTarget(9);
    ASSERT_EQ(SaveMapFile(*map, dir_ / name), SaveResult::Saved);
    EXPECT_EQ(ReadBytes(dir_ / name), EncodeMapImage(*map));
    EXPECT_EQ(Entries(), std::vector<std::string>{name});
    fs::remove(dir_ / name);
  }
}

// Saves killed at random moments by SIGKILL: after the next save only the map file is there, and
// it holds a whole map.
TEST_F(MapFileIoTest, SavesKilledAtRandomLeaveNothingAfterTheNextSave) {
  const fs::path file = dir_ / "map.dat";
  std::minstd_rand pick(7);
  for (int kill = 0; kill < 30; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const auto map = MapWithTarget(kill);
      for (;;) SaveMapFile(*map, file);
    }
    ::usleep(static_cast<useconds_t>(200 + pick() % 3000));
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  }
  const auto map = MapWithTarget(99);
  ASSERT_EQ(SaveMapFile(*map, file), SaveResult::Saved);
  EXPECT_EQ(Entries(), std::vector<std::string>{"map.dat"});
  EXPECT_EQ(ReadBytes(file), EncodeMapImage(*map));
}

TEST_F(MapFileIoTest, SymlinkLoopIsRefused) {
  fs::create_symlink("b.dat", dir_ / "a.dat");
  fs::create_symlink("a.dat", dir_ / "b.dat");
  EXPECT_EQ(SaveMapFile(*MapWithTarget(5), dir_ / "a.dat"),
            (SaveOutcome{SaveResult::NotOpened, FileProblem::Other}));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.dat", "b.dat"}));
}

TEST_F(MapFileIoTest, FilesTheUserMayNotTouchAreNotAllowed) {
  const auto old = MapWithTarget(6);
  WriteBytes(dir_ / "secret.dat", ImageOf(*old));
  WriteBytes(dir_ / "readonly.dat", ImageOf(*old));
  ASSERT_EQ(::chmod((dir_ / "secret.dat").c_str(), 0200), 0);
  ASSERT_EQ(::chmod((dir_ / "readonly.dat").c_str(), 0444), 0);
  // Files of another owner when the test drops root's rights.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown((dir_ / "secret.dat").c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod((dir_ / "secret.dat").c_str(), 0600), 0);
  }
  const testing::ScopedOrdinaryUser user;
  if (!user.Active()) GTEST_SKIP() << "cannot drop root's rights here";
  auto map = MapWithTarget(7);
  const LoadOutcome notAllowed{LoadResult::NotOpened, FileProblem::NotAllowed};
  EXPECT_EQ(LoadMapFile(*map, dir_ / "secret.dat"), notAllowed);
  EXPECT_EQ(InspectMapFile(dir_ / "secret.dat"), notAllowed);
  EXPECT_TRUE(IsForeignFile(notAllowed));
  EXPECT_EQ(map->TargetX, 7);
  EXPECT_EQ(SaveMapFile(*map, dir_ / "readonly.dat"),
            (SaveOutcome{SaveResult::NotOpened, FileProblem::NotAllowed}));
  EXPECT_EQ(ReadBytes(dir_ / "readonly.dat"), EncodeMapImage(*old));
}

TEST_F(MapFileIoTest, ForeignFilesAreThoseThatExistButAreNoMap) {
  WriteBytes(dir_ / "map.dat", ImageOf(*MapWithTarget(8)));
  WriteBytes(dir_ / "notes.txt", "a shopping list\n");
  std::string badRing = ImageOf(*MapWithTarget(8));
  badRing[kMapImageOffset + 30] = static_cast<char>(csSpace);  // cell (0, 30)
  WriteBytes(dir_ / "ring.dat", badRing);
  fs::create_directory(dir_ / "adir");
  const struct {
    const char* Name;
    bool Foreign;
  } cases[] = {{"map.dat", false},
               {"none.dat", false},
               {"adir", false},
               {"notes.txt", true},
               {"ring.dat", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(IsForeignFile(InspectMapFile(dir_ / c.Name)), c.Foreign);
  }
}

}  // namespace
}  // namespace contournav
