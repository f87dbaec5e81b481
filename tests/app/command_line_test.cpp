// contournav's command line as a shell sees it, on a machine without a display: help and version
// print and exit 0, a usage error is one line and exit 2, and no window is ever tried.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace contournav::testing {
namespace {

namespace fs = std::filesystem;

struct RunOutput {
  int Status;
  std::string Out;
  std::string Err;
};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class CommandLineTest : public ::testing::Test {
 protected:
  // Runs the program in the test's folder with no display of any kind in its environment.
  RunOutput Run(const std::string& args) {
    const fs::path out = dir_ / "stdout.txt";
    const fs::path err = dir_ / "stderr.txt";
    const std::string command =
        "cd '" + dir_.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
        CONTOURNAV_BINARY + "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(out), ReadText(err)};
  }

  ScopedTempDir temp_{"contournav-command-line"};
  const fs::path& dir_ = temp_.Path();
};

TEST_F(CommandLineTest, VersionAndHelpNeedNoDisplay) {
  const RunOutput version = Run("--version");
  EXPECT_EQ(version.Status, 0) << version.Err;
  EXPECT_EQ(version.Out, std::string("contournav ") + CONTOURNAV_VERSION + "\n");
  EXPECT_EQ(version.Err, "");

  const RunOutput help = Run("--help");
  EXPECT_EQ(help.Status, 0) << help.Err;
  EXPECT_EQ(help.Out.rfind("Usage: contournav [options] [MAP_FILE]\n", 0), 0u) << help.Out;
  for (const char* option : {"--help", "--version", "--lang", "MAP_FILE"}) {
    EXPECT_NE(help.Out.find(option), std::string::npos) << option;
  }
  // The program takes no toolkit options on its command line, so it offers no help about them.
  EXPECT_EQ(help.Out.find("--help-all"), std::string::npos) << help.Out;
  EXPECT_EQ(help.Err, "");
}

TEST_F(CommandLineTest, UsageErrorsAreOneLineAndStatusTwo) {
  fs::create_directory(dir_ / "adir.dat");
  std::ofstream(dir_ / "map.dat") << "x";
  const struct {
    const char* Args;
    const char* Line;
  } cases[] = {
      {"--bogus", "contournav: Unknown option 'bogus'."},
      {"--help-all", "contournav: Unknown option 'help-all'."},
      {"-x map.dat", "contournav: Unknown option 'x'."},
      {"a.dat b.dat", "contournav: one MAP_FILE at most, 2 given"},
      {"adir.dat", "contournav: adir.dat: a folder, not a map file"},
      {"adir.dat/", "contournav: adir.dat/: a folder, not a map file"},
      {"map.dat/", "contournav: map.dat/: a folder, not a map file"},
      {"new.dat/", "contournav: new.dat/: a folder, not a map file"},
      {"''", "contournav: MAP_FILE is empty"},
      {"--lang de map.dat", "contournav: --lang de: the languages are ru and en"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args);
    const RunOutput r = Run(c.Args);
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, std::string(c.Line) + " (try 'contournav --help')\n");
  }
}

}  // namespace
}  // namespace contournav::testing
