// The writer's temporary files: names within the system's limit, nothing left behind by a save
// that was killed, nothing removed that a running save still writes, and a full disk.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/file_writer.h"
#include "files/temporary_file.h"
#include "support/temp_dir.h"

namespace contournav {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

class FileTemporariesTest : public ::testing::Test {
 protected:
  std::vector<std::string> Entries() const { return testing::SortedEntries(dir_); }

  testing::ScopedTempDir temp_{"contournav-temporaries"};
  const fs::path& dir_ = temp_.Path();
};

TEST_F(FileTemporariesTest, NamesUpToTheLimitSave) {
  for (const std::size_t length : {1u, 200u, 244u, 245u, 250u, 255u}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'n');
    const std::string tag = "abc123";
    EXPECT_LE(TemporaryName(dir_ / name, tag).filename().native().size(), kMaxNameBytes);
    EXPECT_TRUE(IsTemporaryName(dir_ / name, TemporaryName(dir_ / name, tag).filename()));
    ASSERT_EQ(WriteFileReplacing(dir_ / name, Bytes("one")), SaveResult::Saved);
    ASSERT_EQ(WriteFileReplacing(dir_ / name, Bytes("two")), SaveResult::Saved);
    EXPECT_EQ(ReadText(dir_ / name), "two");
    EXPECT_EQ(Entries(), std::vector<std::string>{name});
    fs::remove(dir_ / name);
  }
}

TEST_F(FileTemporariesTest, OnlyTheFilesOwnTemporariesAreTakenForThem) {
  const fs::path target = dir_ / "map.dat";
  const struct {
    const char* Name;
    bool Temporary;
  } cases[] = {{"map.dat.tmp-a1b2c3", true},    {"map.dat.tmp-a1b2c", false},
               {"map.dat.tmp-a1b2c34", false},  {"map.dat.tmp-A1B2C3", false},
               {"other.dat.tmp-a1b2c3", false}, {"map.dat", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(IsTemporaryName(target, c.Name), c.Temporary);
  }
}

// A temporary that no save holds (a killed save's) goes at the next save of its file; one that a
// running save holds locked stays, and so do the temporaries of other files.
TEST_F(FileTemporariesTest, TheNextSaveRemovesWhatKilledSavesLeft) {
  const fs::path target = dir_ / "map.dat";
  for (const char* name : {"map.dat.tmp-stale1", "map.dat.tmp-held00", "other.dat.tmp-stale1"}) {
    std::ofstream(dir_ / name) << "partial";
  }
  const int held = ::open((dir_ / "map.dat.tmp-held00").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  ASSERT_EQ(WriteFileReplacing(target, Bytes("map")), SaveResult::Saved);
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{"map.dat", "map.dat.tmp-held00", "other.dat.tmp-stale1"}));
  ::close(held);
  ASSERT_EQ(WriteFileReplacing(target, Bytes("map")), SaveResult::Saved);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"map.dat", "other.dat.tmp-stale1"}));
}

// A save killed while it writes: a child process makes the temporary, writes part of the file and
// dies without a word. An unnamed temporary leaves nothing; a named one goes at the next save.
TEST_F(FileTemporariesTest, ASaveKilledMidwayLeavesNothingAfterTheNextSave) {
  const fs::path target = dir_ / "map.dat";
  std::ofstream(target) << "old";
  for (const bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed" : "named");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      TemporaryFile temp(target);
      const int created = temp.Create(unnamed);
      if (created == 0) (void)!::write(temp.Descriptor(), "par", 3);
      ::_exit(created == 0 ? 0 : created == TemporaryFile::kUnnamedUnavailable ? 2 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) continue;  // this file system has no unnamed files
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Entries().size(), unnamed ? 1u : 2u);
    EXPECT_EQ(ReadText(target), "old");
    ASSERT_EQ(WriteFileReplacing(target, Bytes("new")), SaveResult::Saved);
    EXPECT_EQ(Entries(), std::vector<std::string>{"map.dat"});
    EXPECT_EQ(ReadText(target), "new");
    std::ofstream(target) << "old";
  }
}

// A disk that fills up during the write: a small tmpfs where the test may mount one.
TEST_F(FileTemporariesTest, AFullDiskLeavesTheOldFile) {
  const fs::path disk = dir_ / "disk";
  fs::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "no tmpfs may be mounted here (needs root's rights)";
  }
  const fs::path file = disk / "map.dat";
  std::ofstream(file) << "old";
  const std::string large(256 * 1024, 'x');
  const SaveOutcome saved = WriteFileReplacing(file, Bytes(large));
  const std::string kept = ReadText(file);
  const std::vector<std::string> entries = testing::SortedEntries(disk);
  ::umount(disk.c_str());
  EXPECT_EQ(saved, (SaveOutcome{SaveResult::Failed, FileProblem::NoSpace}));
  EXPECT_EQ(kept, "old");
  EXPECT_EQ(entries, std::vector<std::string>{"map.dat"});
}

}  // namespace
}  // namespace contournav
