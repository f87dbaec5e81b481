/*
 * Checks the evaluator's command line from option parsing to exit status, in three layers. Plain
 * tests call ParseEvalArgs and look at the options or the error text; fixture tests save map files
 * to a temporary folder and call RunEval with string streams; the last group starts the built
 * program through a shell. The maps are small fixtures, or a valid file image with one byte
 * changed, so that a case breaks one rule. Refused input has to leave standard output empty and
 * create no picture.
 */
#include "eval/eval_cli.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "eval_fixtures.h"
#include "map/map_file.h"
#include "support/ascii_map.h"
#include "support/temp_dir.h"

namespace contournav::eval {
namespace {

namespace fs = std::filesystem;
using testing::GiveUpTriangle;
using testing::SmallRoom;

// Reads in binary, so the text comes back byte for byte. A file that cannot be opened gives an
// empty string, just as an empty file does.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Map files in a fresh folder, as the window would save them (no records computed: the evaluator
// recomputes them).
class EvalCliTest : public ::testing::Test {
 protected:
  // The map is taken by value, so setting the target leaves the caller's map as it was. A target
  // of -1, -1 stands for no target, which the NoTarget case relies on. After a failed save the
  // test is marked as failed, but the path is still returned.
  std::string Save(const char* name, GridMap map, int tx, int ty) {
    map.TargetX = tx;
    map.TargetY = ty;
    const fs::path path = dir_ / name;
    EXPECT_EQ(SaveMapFile(map, path), SaveResult::Saved);
    return path.string();
  }

  // The image of a valid room file with one byte changed.
  std::string SaveWithByte(const char* name, std::size_t offset, uint8_t value) {
    // The room and its target in cell (3, 3) are valid, 28 being 8 * 3 + 4, so the changed byte is
    // the one reason for a refusal. The offset counts from the start of the file image and must
    // lie inside it.
    GridMap map = SmallRoom();
    map.TargetX = 28;
    map.TargetY = 28;
    std::vector<uint8_t> image = EncodeMapImage(map);
    image[offset] = value;
    WriteBytes(dir_ / name, image);
    return (dir_ / name).string();
  }

  contournav::testing::ScopedTempDir temp_{"contournav-eval-cli"};
  // Set from temp_, which has to stay declared above it, because members are initialised in the
  // order of their declaration.
  const fs::path& dir_ = temp_.Path();
};

using testing::RunOutput;

// The document of a --json report; fails the test when it is not one JSON object.
QJsonObject ParseJson(const std::string& text) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
  // These checks do not end the caller. On bad text the function still returns an empty object,
  // and later lookups read defaults such as 0.
  EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
  EXPECT_TRUE(doc.isObject()) << text;
  return doc.object();
}

RunOutput RunInProcess(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunEval(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(ParseEvalArgsTest, AcceptsEveryOption) {
  const ParseResult none = ParseEvalArgs({});
  ASSERT_TRUE(none.Options);
  EXPECT_EQ(none.Options->MapPaths, std::vector<std::string>{"wendmap.dat"});
  EXPECT_EQ(none.Options->Format, OutputFormat::Table);
  EXPECT_EQ(none.Options->StartMode, StartMode::CellCentres);
  EXPECT_FALSE(none.Options->Target);

  // 543 is the highest coordinate taken, as a map is 68 cells of 8 pixels, 0 to 543.
  // RefusesBadUsage tries 544, the first one past the edge.
  const ParseResult all = ParseEvalArgs({"m.dat", "--target", "0,543", "--json", "--starts", "all",
                                         "--heatmap", "h.png", "--threads", "3"});
  ASSERT_TRUE(all.Options) << all.Error;
  EXPECT_EQ(all.Options->MapPaths, std::vector<std::string>{"m.dat"});
  EXPECT_EQ(all.Options->Target, (RouteStart{0, 543}));
  EXPECT_EQ(all.Options->Format, OutputFormat::Json);
  EXPECT_EQ(all.Options->StartMode, StartMode::AllPixels);
  EXPECT_EQ(all.Options->HeatmapPath, "h.png");
  EXPECT_EQ(all.Options->Threads, 3u);

  const ParseResult sample = ParseEvalArgs({"--sample", "50", "--seed", "9"});
  ASSERT_TRUE(sample.Options) << sample.Error;
  EXPECT_EQ(sample.Options->StartMode, StartMode::Sample);
  EXPECT_EQ(sample.Options->SampleCount, 50u);
  EXPECT_EQ(sample.Options->Seed, 9u);

  const ParseResult batch = ParseEvalArgs({"a.dat", "--csv", "b.dat", "--target", "centre"});
  ASSERT_TRUE(batch.Options) << batch.Error;
  EXPECT_EQ(batch.Options->MapPaths, (std::vector<std::string>{"a.dat", "b.dat"}));
  EXPECT_EQ(batch.Options->Format, OutputFormat::Csv);
  EXPECT_TRUE(batch.Options->CentreTarget);
  EXPECT_FALSE(batch.Options->Target);

  EXPECT_TRUE(ParseEvalArgs({"--help"}).Options->Help);
  EXPECT_TRUE(ParseEvalArgs({"--version"}).Options->Version);
}

TEST(ParseEvalArgsTest, RefusesBadUsage) {
  struct Case {
    std::vector<std::string> Args;
    const char* Message;
  };
  // Message is a part of the error, not the whole of it. The target cases try a word, one past the
  // last pixel, a negative number, a missing Y and a stray letter after the number. The -1,10 case
  // also shows that a value starting with a dash is read as the value of --target and not as
  // another option.
  const Case cases[] = {
      {{"--frobnicate"}, "Unknown option 'frobnicate'."},
      {{"a.dat", "b.dat", "--heatmap", "h.png"}, "--heatmap draws one map"},
      {{"--target"}, "Missing value after '--target'."},
      {{"--target", "middle"}, "--target needs X,Y"},
      {{"--target", "544,10"}, "--target needs X,Y"},
      {{"--target", "-1,10"}, "--target needs X,Y"},
      {{"--target", "10"}, "--target needs X,Y"},
      {{"--target", "10,20x"}, "--target needs X,Y"},
      {{"--starts", "some"}, "--starts needs"},
      {{"--sample", "0"}, "--sample needs"},
      {{"--sample", "many"}, "--sample needs"},
      {{"--seed", "4"}, "--seed needs --sample"},
      {{"--starts", "all", "--sample", "4"}, "exclude each other"},
      {{"--threads", "0"}, "--threads needs"},
      {{"--heatmap"}, "Missing value after '--heatmap'."},
      {{"--heatmap", ""}, "--heatmap needs a file name"},
      {{"--json", "--csv"}, "--json and --csv exclude each other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Args[0]);
    const ParseResult r = ParseEvalArgs(c.Args);
    EXPECT_FALSE(r.Options);
    EXPECT_NE(r.Error.find(c.Message), std::string::npos) << r.Error;
  }
}

TEST_F(EvalCliTest, RefusesBadInputAndWritesNothing) {
  const std::string room = Save("room.dat", SmallRoom(), 28, 28);
  const std::string heat = (dir_ / "heat.png").string();
  fs::create_directories(dir_ / "folder.dat");
  WriteBytes(dir_ / "short.dat", std::vector<uint8_t>(kMapFileSize - 1, 0));
  struct Case {
    std::string Name;
    std::vector<std::string> Args;
    int Status;
    std::string Message;
  };
  // The initialiser calls Save and SaveWithByte, so these files are on disk before the first run.
  // BadMapByte sets cell byte 68 * 3 + 3 = 207, away from the ring, to 4, one above the highest
  // state. OpenRing sets byte 5, which lies in the first line of 68 and so on the ring.
  // SampleTooLarge asks for one more than the room's 6 * 5 * 64 = 1920 free pixels.
  const std::vector<Case> cases = {
      {"Missing", {(dir_ / "none.dat").string()}, kExitBadInput, "none.dat: no such file"},
      {"Folder", {(dir_ / "folder.dat").string()}, kExitBadInput, "a folder, not a map file"},
      {"WrongSize",
       {(dir_ / "short.dat").string()},
       kExitBadInput,
       "226583 bytes, a map file has exactly 226584"},
      {"BadMapByte",
       {SaveWithByte("byte.dat", kMapImageOffset + 68 * 3 + 3, 4)},
       kExitBadInput,
       "a cell state outside 0..3"},
      {"OpenRing",
       {SaveWithByte("ring.dat", kMapImageOffset + 5, csSpace)},
       kExitBadInput,
       "the outer ring of cells is not all wall"},
      {"BadTargetInFile",
       {SaveWithByte("target.dat", 1, 0x7f)},
       kExitBadInput,
       "the stored target is neither -1"},
      {"NoTarget",
       {Save("notarget.dat", SmallRoom(), -1, -1)},
       kExitBadInput,
       "no target set; give one with --target X,Y"},
      {"TargetOutsideMap", {room, "--target", "12,544"}, kExitUsage, "--target needs X,Y"},
      {"AllWalls",
       {Save("walls.dat", contournav::testing::MapFromRows({}), 28, 28)},
       kExitBadInput,
       "walls only, no free space to walk in"},
      {"NotSimplyConnected",
       {Save("two.dat", contournav::testing::MapFromRows({"#...#", "#####", "#...#"}, 0, 1), 28,
             28)},
       kExitBadInput,
       "the free space is not simply connected (one piece without wall islands)"},
      {"UnknownOption", {room, "--fast"}, kExitUsage, "Unknown option 'fast'."},
      {"SecondMapMissing",
       {room, (dir_ / "none.dat").string(), "--json"},
       kExitBadInput,
       "none.dat: no such file"},
      {"SampleTooLarge",
       {room, "--sample", "1921"},
       kExitBadInput,
       "--sample 1921: the map has only 1920 free pixels"},
      {"HeatmapFolderMissing",
       {room, "--heatmap", (dir_ / "no" / "h.png").string()},
       kExitBadInput,
       "cannot write"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> args = c.Args;
    // These two cases cannot take the extra option. HeatmapFolderMissing brings its own --heatmap,
    // and SecondMapMissing names two maps, which together with --heatmap would be refused as bad
    // usage before the missing file matters.
    if (c.Name != "HeatmapFolderMissing" && c.Name != "SecondMapMissing") {
      args.insert(args.end(), {"--heatmap", heat});
    }
    const RunOutput r = RunInProcess(args);
    EXPECT_EQ(r.Status, c.Status);
    EXPECT_NE(r.Err.find(c.Message), std::string::npos) << r.Err;
    // With position 0, rfind can match only at the very start, so a result of 0 means that the
    // text begins with this prefix.
    EXPECT_EQ(r.Err.rfind("contournav-eval: ", 0), 0u) << r.Err;
    EXPECT_EQ(r.Out, "");
    EXPECT_FALSE(fs::exists(heat));
    EXPECT_FALSE(fs::exists(dir_ / "no"));
  }
}

TEST_F(EvalCliTest, ReportsTableJsonAndHeatmap) {
  const std::string room = Save("room.dat", SmallRoom(), 28, 28);
  const RunOutput table = RunInProcess({room});
  ASSERT_EQ(table.Status, kExitOk) << table.Err;
  EXPECT_NE(table.Out.find("starts       30 (cell centres)"), std::string::npos) << table.Out;
  EXPECT_NE(table.Out.find("arrived      100.00 %  (30)"), std::string::npos) << table.Out;
  EXPECT_NE(table.Out.find("gave up      0.00 %  (0)"), std::string::npos) << table.Out;
  EXPECT_NE(table.Out.find("  median     "), std::string::npos) << table.Out;

  const std::string heat = (dir_ / "heat.png").string();
  const RunOutput json =
      RunInProcess({room, "--json", "--sample", "64", "--seed", "3", "--heatmap", heat});
  ASSERT_EQ(json.Status, kExitOk) << json.Err;
  const QJsonObject doc = ParseJson(json.Out);
  EXPECT_EQ(doc["start_mode"].toString(), "sample");
  EXPECT_EQ(doc["seed"].toInteger(), 3);
  ASSERT_EQ(doc["maps"].toArray().size(), 1);
  const QJsonObject m = doc["maps"].toArray()[0].toObject();
  EXPECT_EQ(m["map"].toString().toStdString(), room);
  EXPECT_EQ(m["starts"].toInteger(), 64);
  EXPECT_EQ(m["arrived"].toInteger(), 64);
  EXPECT_EQ(m["gave_up"].toInteger(), 0);
  EXPECT_EQ(m["stopped"].toInteger(), 0);
  EXPECT_EQ(m["arrived_pct"].toDouble(), 100.0);
  EXPECT_EQ(m["ratio"]["routes"].toInteger(), 64);
  EXPECT_GE(m["ratio"]["median"].toDouble(), 1.0);
  EXPECT_EQ(doc["summary"]["starts"].toInteger(), 64);
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(heat), "PNG"));
  // Margin, map, margin and legend make 751 pixels. The map part is 545 wide, one more than its 68
  // * 8 = 544 pixels.
  EXPECT_EQ(image.width(), 8 + 545 + 8 + 190);
}

// Every heat map path that cannot be written is refused before the walks, with nothing printed and
// nothing changed there.
TEST_F(EvalCliTest, UnwritableHeatmapIsRefusedBeforeTheWalks) {
  const std::string room = Save("room.dat", SmallRoom(), 28, 28);
  fs::create_directories(dir_ / "pictures");
  std::ofstream(dir_ / "notes.txt") << "notes\n";
  const struct {
    const char* Name;
    std::string Path;
    const char* Message;
  } cases[] = {
      {"MissingFolder", (dir_ / "no" / "h.png").string(), "cannot write"},
      {"Folder", (dir_ / "pictures").string(), "a folder, not a picture file"},
      {"TrailingSlash", (dir_ / "h.png").string() + "/", "a folder, not a picture file"},
      {"FileAsFolder", (dir_ / "notes.txt" / "h.png").string(), "cannot write"},
      {"Pipe", (dir_ / "pipe.png").string(), "not an ordinary file"},
      {"FullDevice", (dir_ / "full.png").string(), "not an ordinary file"},
  };
  // A pipe, and a copy of the full device where the test may make device nodes: both stay.
  ASSERT_EQ(::mkfifo((dir_ / "pipe.png").c_str(), 0644), 0);
  // Making a device node needs a privilege that a normal user lacks, so a failure here does not
  // fail the test; the FullDevice case is left out instead.
  const bool device = ::mknod((dir_ / "full.png").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    if (!device && std::string(c.Name) == "FullDevice") continue;
    // An ordinary open of a pipe for writing waits until a reader opens it, and this test has
    // none. The refusal has to come from the kind of file, or the Pipe case would hang here.
    const RunOutput r = RunInProcess({room, "--heatmap", c.Path});
    EXPECT_EQ(r.Status, kExitBadInput);
    EXPECT_EQ(r.Err.rfind("contournav-eval: cannot write '" + c.Path + "'", 0), 0u) << r.Err;
    EXPECT_NE(r.Err.find(c.Message), std::string::npos) << r.Err;
    EXPECT_EQ(r.Out, "");
  }
  EXPECT_EQ(ReadText(dir_ / "notes.txt"), "notes\n");
  EXPECT_TRUE(fs::is_empty(dir_ / "pictures"));
  EXPECT_TRUE(fs::is_fifo(dir_ / "pipe.png"));
  if (device) {
    EXPECT_TRUE(fs::is_character_file(dir_ / "full.png"));
  }
  // The TrailingSlash case must not end up writing the name without its slash.
  EXPECT_FALSE(fs::exists(dir_ / "h.png"));
}

// A picture that fails after the walks (here: a file size limit far below a PNG's size) keeps the
// report: it is printed, and the status says the picture is missing.
TEST_F(EvalCliTest, ReportIsPrintedWhenThePictureFailsAfterTheWalks) {
  // A map file is 226584 bytes, so it has to be saved before the limit of 512 bytes is set.
  const std::string room = Save("room.dat", SmallRoom(), 28, 28);
  const std::string heat = (dir_ / "heat.png").string();
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the limit raises SIGXFSZ, which ends the process by default. While it is ignored,
  // the write fails with an error that the program can report.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
  // without privileges.
  small.rlim_cur = 512;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const RunOutput r = RunInProcess({room, "--heatmap", heat});
  // The limit and the handler belong to the whole process, so they are put back before the checks
  // and the tests that follow.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(r.Status, kExitBadInput);
  EXPECT_NE(r.Out.find("arrived      100.00 %  (30)"), std::string::npos) << r.Out;
  EXPECT_EQ(r.Err.rfind("contournav-eval: cannot write '" + heat + "'", 0), 0u) << r.Err;
  EXPECT_FALSE(fs::exists(heat));
}

TEST_F(EvalCliTest, GiveUpMapReportsGaveUpRoutes) {
  // The file stores pixel (0, 0), which lies in a wall cell of the ring, so the target 28, 36 in
  // the report can only come from --target.
  const std::string path = Save("triangle.dat", GiveUpTriangle(), 0, 0);
  const std::string target =
      std::to_string(testing::kGiveUpTargetX) + "," + std::to_string(testing::kGiveUpTargetY);
  const RunOutput r = RunInProcess({path, "--target", target, "--json"});
  // Giving up is an outcome of a walk and not an error of the run, so the status is still kExitOk.
  ASSERT_EQ(r.Status, kExitOk) << r.Err;
  const QJsonObject m = ParseJson(r.Out)["maps"].toArray()[0].toObject();
  EXPECT_GT(m["gave_up"].toInteger(), 0) << r.Out;
  EXPECT_EQ(m["target"].toArray(), (QJsonArray{28, 36})) << r.Out;
}

// The real program: exit status, streams and files as a shell sees them. It runs in the test's
// folder.
class EvalProgramTest : public EvalCliTest {
 protected:
  // The shell changes to the test's folder first, so relative names in args resolve there. The
  // fixed paths are put in single quotes, while args goes in as it is, so callers quote their own
  // paths. std::system waits for the end of the command, and only then are the two output files
  // read. A shell that does not exit normally gives status -1.
  RunOutput RunBinary(const std::string& args) {
    const fs::path out = dir_ / "stdout.txt";
    const fs::path err = dir_ / "stderr.txt";
    const std::string command = "cd '" + dir_.string() + "' && '" + CONTOURNAV_EVAL_BINARY + "' " +
                                args + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(out), ReadText(err)};
  }
};

TEST_F(EvalProgramTest, RefusesAMapThatFailsTheCheck) {
  const std::string path =
      Save("two.dat", contournav::testing::MapFromRows({"#...#", "#####", "#...#"}, 0, 1), 28, 28);
  const std::string heat = (dir_ / "heat.png").string();
  const RunOutput r = RunBinary("'" + path + "' --heatmap '" + heat + "'");
  EXPECT_EQ(r.Status, kExitBadInput);
  EXPECT_EQ(r.Err,
            "contournav-eval: " + path +
                ": the free space is not simply connected (one piece without wall islands)\n");
  EXPECT_EQ(r.Out, "");
  EXPECT_FALSE(fs::exists(heat));
}

TEST_F(EvalProgramTest, ReadsWendmapDatFromTheWorkingFolder) {
  Save("wendmap.dat", SmallRoom(), 28, 28);
  // No map is named, so the default wendmap.dat is looked up in the working folder. The report
  // then shows that name as it is, not a full path.
  const RunOutput r = RunBinary("--json --threads 2 --heatmap heat.png");
  EXPECT_EQ(r.Status, kExitOk) << r.Err;
  const QJsonObject m = ParseJson(r.Out)["maps"].toArray()[0].toObject();
  EXPECT_EQ(m["map"].toString(), "wendmap.dat") << r.Out;
  EXPECT_EQ(m["target"].toArray(), (QJsonArray{28, 28})) << r.Out;
  EXPECT_EQ(r.Err, "");
  EXPECT_TRUE(fs::exists(dir_ / "heat.png"));
}

TEST_F(EvalProgramTest, UnknownOptionIsAUsageError) {
  const RunOutput r = RunBinary("--verbose");
  EXPECT_EQ(r.Status, kExitUsage);
  // Compared in full, because a usage error adds a second line with the hint to --help, which a
  // refused map does not get.
  EXPECT_EQ(r.Err, "contournav-eval: Unknown option 'verbose'.\nTry 'contournav-eval --help'.\n");
  EXPECT_EQ(r.Out, "");
}

}  // namespace
}  // namespace contournav::eval
