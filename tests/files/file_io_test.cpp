// The one writer and the one reader of files against every kind of thing a name can stand for:
// device nodes, a pipe, a socket, a folder, a symbolic link, and files over the reader's cap.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/file_reader.h"
#include "files/file_writer.h"
#include "support/temp_dir.h"

namespace contournav {
namespace {

namespace fs = std::filesystem;

const std::vector<uint8_t> kBytes = {'n', 'e', 'w', '\n'};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

mode_t TypeOf(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// A listening Unix socket bound to `path`; -1 when the system does not allow one here.
int BindSocket(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.native().size() >= sizeof address.sun_path) return -1;
  std::strcpy(address.sun_path, path.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

class FileIoTest : public ::testing::Test {
 protected:
  testing::ScopedTempDir temp_{"contournav-files"};
  const fs::path& dir_ = temp_.Path();
};

struct KindCase {
  const char* Name;
  const char* Path;  // relative to the test's folder, or absolute
  mode_t Type;       // what stays there
  FileProblem Problem;
};

// The folder holds copies of the null and full devices (where the test may make device nodes), a
// pipe, a socket and a folder. The system's own /dev/null and /dev/full are only read.
const KindCase kKinds[] = {
    {"NullDevice", "null", S_IFCHR, FileProblem::NotRegular},
    {"FullDevice", "full", S_IFCHR, FileProblem::NotRegular},
    {"Pipe", "pipe", S_IFIFO, FileProblem::NotRegular},
    {"Socket", "socket", S_IFSOCK, FileProblem::NotRegular},
    {"Folder", "folder", S_IFDIR, FileProblem::IsFolder},
};

TEST_F(FileIoTest, WhatIsNoOrdinaryFileIsRefusedAndStaysAsItWas) {
  const bool devices = ::mknod((dir_ / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                       ::mknod((dir_ / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0666), 0);
  const int socket = BindSocket(dir_ / "socket");
  fs::create_directory(dir_ / "folder");
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.Name);
    const fs::path path = dir_ / c.Path;
    if (TypeOf(path) == 0) continue;  // no device nodes or sockets may be made here
    EXPECT_EQ(WriteFileReplacing(path, kBytes), (SaveOutcome{SaveResult::NotOpened, c.Problem}));
    EXPECT_EQ(CheckWritable(path), (SaveOutcome{SaveResult::NotOpened, c.Problem}));
    EXPECT_EQ(TypeOf(path), c.Type);
    std::vector<uint8_t> bytes = {1};
    EXPECT_EQ(ReadRegularFile(path, 1000, bytes), c.Problem);  // the pipe does not block it
    EXPECT_TRUE(bytes.empty());
  }
  if (socket >= 0) ::close(socket);
  const std::size_t made = (devices ? 4u : 2u) + (socket >= 0 ? 1u : 0u);
  EXPECT_EQ(testing::SortedEntries(dir_).size(), made);  // no temporary left beside them
  for (const char* system : {"/dev/null", "/dev/full", "/dev/zero"}) {
    SCOPED_TRACE(system);
    std::string text;
    EXPECT_EQ(ReadRegularFile(system, 1000, text), FileProblem::NotRegular);
  }
}

TEST_F(FileIoTest, WritesThroughSymbolicLinksKeepingThePermissionBits) {
  fs::create_directory(dir_ / "real");
  std::ofstream(dir_ / "real" / "a.txt") << "old";
  ASSERT_EQ(::chmod((dir_ / "real" / "a.txt").c_str(), 0640), 0);
  fs::create_symlink("real/a.txt", dir_ / "link.txt");
  ASSERT_EQ(WriteFileReplacing(dir_ / "link.txt", kBytes), SaveResult::Saved);
  EXPECT_EQ(TypeOf(dir_ / "link.txt"), static_cast<mode_t>(S_IFLNK));
  EXPECT_EQ(ReadText(dir_ / "real" / "a.txt"), "new\n");
  struct stat st {};
  ASSERT_EQ(::stat((dir_ / "real" / "a.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(testing::SortedEntries(dir_ / "real"), std::vector<std::string>{"a.txt"});
}

TEST_F(FileIoTest, ReadsUpToTheCapAndRefusesMore) {
  const struct {
    const char* Name;
    std::size_t Size;  // [Units: bytes] of the file
    std::size_t Cap;
    FileProblem Problem;
  } cases[] = {
      {"Empty", 0, 10, FileProblem::None},
      {"Below", 9, 10, FileProblem::None},
      {"AtTheCap", 10, 10, FileProblem::None},
      {"OneOver", 11, 10, FileProblem::TooLarge},
      {"LargerThanABlock", 200000, 200000, FileProblem::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const fs::path path = dir_ / c.Name;
    std::ofstream(path, std::ios::binary) << std::string(c.Size, 'x');
    std::string text = "stale";
    EXPECT_EQ(ReadRegularFile(path, c.Cap, text), c.Problem);
    EXPECT_EQ(text, c.Problem == FileProblem::None ? std::string(c.Size, 'x') : std::string());
  }
}

// A file of a terabyte (sparse: it takes no disk) is refused from its size, before a byte is read:
// reading it would take the memory it names.
TEST_F(FileIoTest, AHugeFileIsRefusedWithoutBeingRead) {
  const fs::path path = dir_ / "huge";
  std::ofstream(path).close();
  std::error_code ec;
  fs::resize_file(path, std::uintmax_t{1} << 40, ec);
  if (ec) GTEST_SKIP() << "this file system holds no sparse file of a terabyte: " << ec.message();
  std::vector<uint8_t> bytes;
  EXPECT_EQ(ReadRegularFile(path, 64u << 20, bytes), FileProblem::TooLarge);
  EXPECT_EQ(bytes.capacity(), 0u);
}

TEST_F(FileIoTest, MissingNamesAreToldApart) {
  std::ofstream(dir_ / "plain") << "x";
  const struct {
    const char* Name;
    const char* Path;
    FileProblem Read;
    SaveOutcome Write;
  } cases[] = {
      {"NewFile", "new", FileProblem::Missing, {}},
      {"MissingFolder",
       "no/new",
       FileProblem::MissingFolder,
       {SaveResult::NotOpened, FileProblem::MissingFolder}},
      {"FileAsFolder",
       "plain/new",
       FileProblem::MissingFolder,
       {SaveResult::NotOpened, FileProblem::MissingFolder}},
      {"TrailingSlash",
       "plain/",
       FileProblem::IsFolder,
       {SaveResult::NotOpened, FileProblem::IsFolder}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string text;
    EXPECT_EQ(ReadRegularFile(dir_ / c.Path, 100, text), c.Read);
    EXPECT_EQ(CheckWritable(dir_ / c.Path), c.Write);
  }
  EXPECT_EQ(testing::SortedEntries(dir_), std::vector<std::string>{"plain"});
}

}  // namespace
}  // namespace contournav
