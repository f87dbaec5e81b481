// The real contournav-makemap program: exit status, streams and the written file as a shell sees
// them, for the example kinds and for imports.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "eval_fixtures.h"
#include "map/map_file.h"
#include "precalc/connectivity.h"
#include "support/temp_dir.h"

namespace contournav::eval {
namespace {

namespace fs = std::filesystem;

using testing::RunOutput;

// Reads in binary so that line ends arrive unchanged. A file that can't be opened gives an empty
// string, not an error, so callers check the exit status or the content.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A 3 x 2 room with a wall cell, as a source map.
constexpr const char* kSource = "type octile\nheight 2\nwidth 3\nmap\n..@\n...\n";

// Each test gets its own fixture object, and with it a directory that holds room.map. All runs
// within one test share that directory, so a file left by one run is seen by the next.
class MakeMapProgramTest : public ::testing::Test {
 protected:
  // The temporary stream is closed at the end of the statement, so the text is on disk before a
  // program is started.
  void SetUp() override { std::ofstream(dir_ / "room.map") << kSource; }

  // Runs the program through the shell from inside the test directory, so relative names in args,
  // and the names repeated in messages, stay short and predictable. The args go in unquoted and
  // are split at spaces by the shell, while the paths are quoted. Both output files are
  // overwritten by each call.
  RunOutput Run(const std::string& args) {
    const fs::path out = dir_ / "stdout.txt";
    const fs::path err = dir_ / "stderr.txt";
    // Bounded: a program that blocks on what it reads fails the test instead of hanging it.
    const std::string command = "cd '" + dir_.string() + "' && timeout 120 '" +
                                CONTOURNAV_MAKEMAP_BINARY + "' " + args + " >'" + out.string() +
                                "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    // An end other than a normal exit becomes -1, which no test expects. When the time limit
    // strikes, timeout itself exits with 124, which also differs from the 0, 1 and 2 that the
    // tests look for.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(out), ReadText(err)};
  }

  contournav::testing::ScopedTempDir temp_{"contournav-makemap"};
  // Refers to the path inside temp_, so temp_ has to stay declared before it: members are
  // initialised in order of declaration.
  const fs::path& dir_ = temp_.Path();
};

TEST_F(MakeMapProgramTest, ImportWritesAMapThatPassesTheCheck) {
  // Scale 1/4 turns each source cell into 4 x 4 map cells: 3 x 2 becomes 12 x 8, and the 5
  // passable cells become 5 x 16 = 80 free ones.
  const RunOutput r = Run("--from room.map out.dat --scale 1/4 --target 272,272");
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_NE(r.Out.find("up-sampled by 4 into 12 x 8 cells"), std::string::npos) << r.Out;
  EXPECT_NE(r.Out.find("kept 80 free cells"), std::string::npos) << r.Out;
  auto map = std::make_unique<GridMap>();
  // The file is read back with the library's own loader, so the test covers the written format as
  // well as the program's messages.
  ASSERT_EQ(LoadMapFile(*map, dir_ / "out.dat"), LoadResult::Loaded);
  EXPECT_EQ(map->TargetX, 272);
  EXPECT_EQ(CheckSimplyConnected(*map), Connectivity::Passes);
}

TEST_F(MakeMapProgramTest, ExampleKindsStillWork) {
  const RunOutput r = Run("maze out.dat --seed 3 --target 100,100");
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out.rfind("out.dat: maze, target 100,100", 0), 0u) << r.Out;
  EXPECT_TRUE(fs::exists(dir_ / "out.dat"));
}

TEST_F(MakeMapProgramTest, HelpListsTheImportOptions) {
  // Help that was asked for is a success: it goes to standard output with status 0, whereas the
  // refusals below use standard error.
  const RunOutput r = Run("--help");
  EXPECT_EQ(r.Status, 0);
  for (const char* option : {"--from", "--window", "--scale", "--free-fraction", "--target",
                             "--scenarios", "--per-bucket", "--max-buckets"}) {
    EXPECT_NE(r.Out.find(option), std::string::npos) << option;
  }
}

// Status 2 means the command line itself was refused, status 1 that the files or their contents
// were. In both cases standard output stays empty and out.dat must not appear.
TEST_F(MakeMapProgramTest, RefusesBadUsageAndBadInputWritingNothing) {
  std::ofstream(dir_ / "text.map") << "hello\n";
  // Two passable cells that touch only at a corner: no move joins them.
  std::ofstream(dir_ / "apart.map") << "type octile\nheight 2\nwidth 2\nmap\n.@\n@.\n";
  struct Case {
    const char* Args;
    int Status;
    const char* Message;
  };
  // The two statuses meet in --window: a width of 0 is wrong for any map and gives 2, while
  // 1,0,3,2 is well formed and gives 1 only because it needs columns 1 to 3 of a map with columns
  // 0 to 2. For no/out.dat the directory is absent, so the failure comes at writing.
  const Case cases[] = {
      {"--from room.map", 2, "--from needs exactly one FILE"},
      {"open --from room.map out.dat", 2, "--from needs exactly one FILE"},
      {"--from room.map out.dat --seed 2", 2, "--seed applies to the example kinds only"},
      {"open out.dat --window 0,0,2,2", 2, "--window needs --from"},
      {"--from room.map out.dat --window 0,0,2", 2, "--window needs X,Y,W,H"},
      {"--from room.map out.dat --window 0,0,0,2", 2, "--window needs X,Y,W,H"},
      {"--from room.map out.dat --scale 0", 2, "--scale needs K or 1/K"},
      {"--from room.map out.dat --scale 1/0", 2, "--scale needs K or 1/K"},
      {"--from room.map out.dat --scale 2x", 2, "--scale needs K or 1/K"},
      {"--from room.map out.dat --free-fraction 0", 2, "--free-fraction needs"},
      {"--from room.map out.dat --free-fraction 1.5", 2, "--free-fraction needs"},
      {"--from room.map out.dat --target 600,1", 2, "--target needs X,Y"},
      {"--from room.map out.dat --bogus", 2, "Unknown option 'bogus'."},
      {"cave out.dat", 2, "unknown kind 'cave'"},
      {"--from none.map out.dat", 1, "none.map: cannot be read"},
      {"--from text.map out.dat", 1, "text.map: line 1: not a map in the Moving AI format"},
      {"--from room.map out.dat --window 1,0,3,2", 1, "does not lie inside the map of 3 x 2"},
      {"--from room.map out.dat --target 8,8", 1, "lies in a wall cell"},
      {"--from room.map no/out.dat", 1, "cannot write 'no/out.dat'"},
      {"--scenarios room.map", 2, "--scenarios needs exactly one FILE to write"},
      {"--scenarios room.map a out.dat", 2, "--scenarios needs exactly one FILE to write"},
      {"--scenarios room.map out.dat --from room.map", 2, "--from does not go with --scenarios"},
      {"--scenarios room.map out.dat --target 1,1", 2, "--target does not go with --scenarios"},
      {"--scenarios room.map out.dat --per-bucket 0", 2, "--per-bucket needs a whole number"},
      {"--scenarios room.map out.dat --max-buckets x", 2, "--max-buckets needs a whole number"},
      {"--scenarios room.map out.dat --seed -1", 2, "--seed needs a whole number"},
      {"open out.dat --per-bucket 3", 2, "--per-bucket needs --scenarios"},
      {"--from room.map out.dat --max-buckets 3", 2, "--max-buckets needs --scenarios"},
      {"--scenarios none.map out.dat", 1, "none.map: cannot be read"},
      {"--scenarios text.map out.dat", 1, "text.map: line 1: not a map in the Moving AI format"},
      {"--scenarios apart.map out.dat", 1, "apart.map: no bucket can be filled"},
      {"--scenarios room.map no/out.dat", 1, "cannot write 'no/out.dat'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Args);
    const RunOutput r = Run(c.Args);
    EXPECT_EQ(r.Status, c.Status);
    EXPECT_EQ(r.Err.rfind("contournav-makemap: ", 0), 0u) << r.Err;
    EXPECT_NE(r.Err.find(c.Message), std::string::npos) << r.Err;
    EXPECT_EQ(r.Out, "");
    // The directory is not emptied between rows, so an out.dat written by one row makes the later
    // rows fail too; the first failing trace is the one to look at.
    EXPECT_FALSE(fs::exists(dir_ / "out.dat"));
  }
}

// A source or an output that is no ordinary file is refused before anything blocks on it, and
// stays what it was: a pipe, the zero device, a copy of the full device (where the test may make
// device nodes).
TEST_F(MakeMapProgramTest, SourcesAndOutputsThatAreNoOrdinaryFilesAreRefused) {
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0644), 0);
  // On Linux, character device 1,7 is /dev/full, where every write fails for lack of space. Making
  // a node needs privileges, so the result is kept and decides whether the rows that use it can
  // run.
  const bool device = ::mknod((dir_ / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
  const struct {
    const char* Args;
    const char* Message;
  } cases[] = {
      {"--from pipe out.dat", "pipe: cannot be read: not an ordinary file"},
      {"--from /dev/zero out.dat", "/dev/zero: cannot be read: not an ordinary file"},
      {"--from room.map pipe", "cannot write 'pipe': not an ordinary file"},
      {"--from room.map full", "cannot write 'full': not an ordinary file"},
      {"open full", "cannot write 'full': not an ordinary file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args);
    // Without the node, "full" would be just an unused file name that the program may create, and
    // the row would test nothing of the kind.
    if (!device && std::string(c.Args).ends_with("full")) continue;
    const RunOutput r = Run(c.Args);
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find(c.Message), std::string::npos) << r.Err;
    EXPECT_FALSE(fs::exists(dir_ / "out.dat"));
  }
  // The type is checked again after all the runs, because an output step that replaced the name
  // with a new file would leave an ordinary file here.
  EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));
  if (device) {
    EXPECT_TRUE(fs::is_character_file(dir_ / "full"));
  }
}

// Sources as editors and downloads leave them: the program writes the map or says plainly why not,
// and never sends raw bytes of the source to the terminal.
TEST_F(MakeMapProgramTest, ImportInputs) {
  // The three bytes of the UTF-8 mark stand in front of an otherwise normal source. They must be
  // skipped, or the first line would not read 'type octile'.
  std::ofstream(dir_ / "bom.map", std::ios::binary) << "\xEF\xBB\xBF" << kSource;
  std::ofstream(dir_ / "crlf.map", std::ios::binary)
      << "type octile\r\nheight 2\r\nwidth 3\r\nmap\r\n..@\r\n...\r\n";
  // The explicit length keeps the bytes after the first NUL in the file. The expected message
  // quotes only what stands before the first line end, with the non-ASCII byte escaped.
  std::ofstream(dir_ / "garbage.map", std::ios::binary)
      << std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF\xFE\x1B]0;title\a", 27);
  std::string isolated = "type octile\nheight 9\nwidth 9\nmap\n";
  // Even rows hold 5 free cells and odd rows are solid: 5 rows of 5 make 25 cells, none touching
  // another, so the largest piece is 1 cell and 24 are cut off.
  for (int y = 0; y < 9; ++y) isolated += y % 2 == 0 ? ".@.@.@.@.\n" : "@@@@@@@@@\n";
  std::ofstream(dir_ / "isolated.map") << isolated;
  struct Case {
    const char* Args;
    int Status;
    const char* Message;  // in stdout when written, else in stderr
  };
  const Case cases[] = {
      {"--from bom.map out.dat --scale 1/4", 0, "kept 80 free cells"},
      {"--from crlf.map out.dat --scale 1/4", 0, "kept 80 free cells"},
      {"--from garbage.map out.dat", 1,
       "garbage.map: line 1: not a map in the Moving AI format: the first line is not 'type "
       "octile' (found '\\x89PNG')"},
      {"--from isolated.map out.dat", 1,
       "isolated.map: only 1 of 25 free cells kept (24 cut off outside the largest piece)"},
      {"--from isolated.map out.dat --allow-small", 0, "kept 1 free cells"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Args);
    // Rows that succeed leave an out.dat behind. Without removing it, the existence check after a
    // refused row would see the file of an earlier one.
    fs::remove(dir_ / "out.dat");
    const RunOutput r = Run(c.Args);
    EXPECT_EQ(r.Status, c.Status) << r.Err;
    EXPECT_NE((c.Status == 0 ? r.Out : r.Err).find(c.Message), std::string::npos) << r.Out << r.Err;
    EXPECT_EQ(fs::exists(dir_ / "out.dat"), c.Status == 0);
    for (const char ch : r.Err) {
      // Line feeds are allowed because they end the messages; any other byte outside printable
      // ASCII would be source data passed on raw.
      EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7f)) << static_cast<int>(ch);
    }
  }
}

TEST_F(MakeMapProgramTest, ScenariosOfASourceMapAtItsOwnSize) {
  const RunOutput r = Run("--scenarios room.map room.map.scen --seed 3 --per-bucket 2");
  ASSERT_EQ(r.Status, 0) << r.Err;
  // The whole output is compared. In this format a bucket spans four units of route length, and
  // the longest route here, one straight and one diagonal move, is about 2.41, so bucket 0 is the
  // only one.
  EXPECT_EQ(r.Out, "room.map.scen: buckets 0 to 0, 2 problems each, on room.map (3 x 2 cells)\n");
  const std::string text = ReadText(dir_ / "room.map.scen");
  // This has to stop the test on failure: the version line is 10 characters long, and the
  // substr(10) that follows throws on a shorter text.
  ASSERT_EQ(text.rfind("version 1\n", 0), 0u) << text;
  // Every line after the first: nine fields, the map's name and size, a length with 8 decimals.
  std::istringstream lines(text.substr(10));
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    SCOPED_TRACE(line);
    ++count;
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string f; std::getline(split, f, '\t');) fields.push_back(f);
    // Checked with ASSERT because the lines below index up to fields[8].
    ASSERT_EQ(fields.size(), 9u);
    EXPECT_EQ(fields[0], "0");
    EXPECT_EQ(fields[1], "room.map");
    EXPECT_EQ(fields[2] + "x" + fields[3], "3x2");
    // The point and 8 decimals are 9 characters from the point on: in "2.41421356" the point is at
    // 1 and the size is 10.
    EXPECT_EQ(fields[8].size(), fields[8].find('.') + 9);
  }
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Run("--scenarios room.map again.scen --seed 3 --per-bucket 2").Status, 0);
  // The same seed must give the same bytes under another output name, so the file can't depend on
  // the time or on the name it is written to.
  EXPECT_EQ(ReadText(dir_ / "again.scen"), text);
}

}  // namespace
}  // namespace contournav::eval
