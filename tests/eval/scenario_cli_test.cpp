/*
 * Drives the evaluator through its command-line arguments and checks the exit status, the standard
 * output and the error text of scenario runs. The fixture writes a room map and its scenario into
 * a temporary folder before each test, and tests add further files there when they need them.
 * RunEvalArgs takes the arguments and hands back the status and both texts, which are then
 * searched for fixed fragments or parsed as JSON. The counts expected here follow from the five
 * problems in kRoomScenario.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <string>
#include <vector>

#include "eval/eval_cli.h"
#include "eval_fixtures.h"
#include "scenario_fixtures.h"
#include "support/temp_dir.h"

namespace contournav::eval {
namespace {

namespace fs = std::filesystem;
using testing::kRoomScenario;
using testing::RoomMapText;
using testing::RunEvalArgs;
using testing::RunOutput;
using testing::WriteText;

// The room's map and scenario in a fresh folder, the scenario named after the map.
class ScenarioCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteText(dir_ / "room.map", RoomMapText());
    WriteText(dir_ / "room.map.scen", kRoomScenario);
  }
  std::string In(const char* name) const { return (dir_ / name).string(); }

  contournav::testing::ScopedTempDir temp_{"contournav-scenario-cli"};
  // A reference into temp_, so temp_ must stay declared before it: members are initialised in the
  // order of declaration.
  const fs::path& dir_ = temp_.Path();
};

TEST_F(ScenarioCliTest, RunsTheScenarioOnTheMapBesideIt) {
  const RunOutput r = RunEvalArgs({"--scen", In("room.map.scen"), "--threads", "2"});
  ASSERT_EQ(r.Status, kExitOk) << r.Err;
  // Two of the five problems drop out: one starts at x = 25 on a map 20 cells wide, the other on
  // the wall cell (10, 3).
  EXPECT_NE(r.Out.find("problems  5, 3 applicable"), std::string::npos) << r.Out;
  EXPECT_NE(r.Out.find("1 island wall cells filled"), std::string::npos) << r.Out;
  EXPECT_NE(r.Out.find("+ 1,1"), std::string::npos) << r.Out;  // where the map lies on the grid
  // The 20 x 12 map gains one cell on each side: 20 + 2 = 22 and 12 + 2 = 14.
  EXPECT_NE(r.Out.find("grid      22 x 14 cells, contour "), std::string::npos) << r.Out;
  EXPECT_NE(r.Out.find(" edges, 0 points sharing an angle"), std::string::npos) << r.Out;
  EXPECT_NE(r.Out.find("\nall     contour  5"), std::string::npos) << r.Out;
}

TEST_F(ScenarioCliTest, FindsTheMapByTheNameInTheProblemsOrByMap) {
  // No map is called after this scenario file, so the run succeeds only by way of the name inside
  // the problems.
  WriteText(dir_ / "other.scen", kRoomScenario);  // its problems name room.map
  fs::create_directory(dir_ / "maps");
  WriteText(dir_ / "maps" / "elsewhere.map", RoomMapText());
  struct Case {
    std::vector<std::string> Args;
    std::string Map;  // the map the report names
  };
  const Case cases[] = {
      {{"--scen", In("other.scen")}, In("room.map")},
      {{"--scen", In("other.scen"), "--map", In("maps/elsewhere.map")}, In("maps/elsewhere.map")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Map);
    std::vector<std::string> args = c.Args;
    // With bug1 as the sole walker, the first entry of all_buckets is Bug1's, whose three arrivals
    // are checked below.
    args.insert(args.end(), {"--json", "--walkers", "bug1", "--threads", "1"});
    const RunOutput r = RunEvalArgs(args);
    ASSERT_EQ(r.Status, kExitOk) << r.Err;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.Out)).object();
    EXPECT_EQ(o["map"].toString().toStdString(), c.Map);
    EXPECT_EQ(o["all_buckets"].toArray()[0].toObject()["arrived"].toInt(), 3);
  }
}

TEST_F(ScenarioCliTest, LeavesTheShortestRouteOutWhenAsked) {
  const RunOutput r = RunEvalArgs({"--scen", In("room.map.scen"), "--json", "--no-shortest"});
  ASSERT_EQ(r.Status, kExitOk) << r.Err;
  const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.Out)).object();
  // The default of true makes a missing key fail the check, as toBool would otherwise give false
  // for it.
  EXPECT_FALSE(o["shortest_compared"].toBool(true));
  const QJsonObject contour = o["all_buckets"].toArray()[0].toObject();
  // A missing key reads as undefined, not null, so the key must be present and hold null.
  EXPECT_TRUE(contour["stretch_shortest"].isNull());
  EXPECT_FALSE(contour["stretch_optimal"].isNull());
}

TEST_F(ScenarioCliTest, PrintsCsvAndMarkdown) {
  const RunOutput csv = RunEvalArgs({"--scen", In("room.map.scen"), "--csv"});
  ASSERT_EQ(csv.Status, kExitOk) << csv.Err;
  // rfind with position 0 can match only at the start of the text, which makes it a prefix test.
  EXPECT_EQ(csv.Out.rfind("problem,bucket,walker,applicable,arrived,steps,optimal,", 0), 0u);
  EXPECT_NE(csv.Out.find("\n3,1,contour,1,"), std::string::npos) << csv.Out;
  const RunOutput md =
      RunEvalArgs({"--scen", In("room.map.scen"), "--markdown", "--walkers", "contour,bug2"});
  ASSERT_EQ(md.Status, kExitOk) << md.Err;
  const std::vector<std::string> lines = testing::Split(md.Out, '\n');
  ASSERT_EQ(lines.size(), 5u) << md.Out;  // header, rule, two walkers, the final newline
  // ContourNav's arrival count is left open here, while the row for Bug2 fixes it at 3.
  EXPECT_EQ(lines[2].rfind("| ContourNav | 5 | 3 |", 0), 0u) << md.Out;
  EXPECT_EQ(lines[3].rfind("| Bug2 | 5 | 3 | 3 |", 0), 0u) << md.Out;
}

TEST_F(ScenarioCliTest, RefusesBadFilesAndBadUsageWithTheReason) {
  WriteText(dir_ / "bad.map.scen", "version 1\n0 room.map 20 12 1 1 5 1 4\n0 room.map 20 12 1\n");
  WriteText(dir_ / "lost.scen", "version 1\n0 nowhere.map 20 12 1 1 5 1 4\n");
  WriteText(dir_ / "v2.scen", "version 2\n");
  struct Case {
    std::vector<std::string> Args;
    int Status;
    std::string Message;
  };
  // Files that are absent or malformed give kExitBadInput, and options that do not fit together
  // give kExitUsage. The message is matched as a fragment, so the wording around it may change.
  const Case cases[] = {
      {{"--scen", In("missing.scen")}, kExitBadInput, In("missing.scen") + ": no such file"},
      {{"--scen", In("bad.map.scen")}, kExitBadInput, In("bad.map.scen") + ": line 3: "},
      {{"--scen", In("v2.scen")}, kExitBadInput, In("v2.scen") + ": line 1: "},
      {{"--scen", In("lost.scen")}, kExitBadInput, In("nowhere.map")},
      {{"--scen", In("room.map.scen"), "--map", In("none.map")}, kExitBadInput, In("none.map")},
      {{"--map", In("room.map")}, kExitUsage, "--map needs --scen"},
      {{"--no-shortest"}, kExitUsage, "--no-shortest needs --scen"},
      {{"--markdown", In("room.map")}, kExitUsage, "--markdown needs --scen"},
      {{"--scen", In("room.map.scen"), In("room.map")}, kExitUsage, "--scen takes no MAP"},
      {{"--scen", In("room.map.scen"), "--heatmap", In("h.png")}, kExitUsage, "--heatmap"},
      {{"--scen", In("room.map.scen"), "--csv", "--markdown"}, kExitUsage, "exclude each other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Message);
    const RunOutput r = RunEvalArgs(c.Args);
    EXPECT_EQ(r.Status, c.Status) << r.Err;
    EXPECT_NE(r.Err.find(c.Message), std::string::npos) << r.Err;
    // A refused run must leave standard output empty, so that nothing reading a report from it
    // gets half of one.
    EXPECT_EQ(r.Out, "");
  }
}

}  // namespace
}  // namespace contournav::eval
