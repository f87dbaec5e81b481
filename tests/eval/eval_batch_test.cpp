// contournav-eval over several maps: one row per map and a summary that pools them, as a table,
// CSV and JSON.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "eval/eval_cli.h"
#include "eval/eval_report.h"
#include "eval_fixtures.h"
#include "map/map_file.h"
#include "support/temp_dir.h"

namespace contournav::eval {
namespace {

namespace fs = std::filesystem;

using testing::RunOutput;

using testing::RunEvalArgs;
using testing::Split;

// Two fixture maps saved as the window saves them: the small room (30 cells, target in cell
// (3, 3)) and the L-shaped corridor (11 cells, target at its far end).
class EvalBatchTest : public ::testing::Test {
 protected:
  // Runs before each test on a new fixture object, so every test starts from files written for it
  // alone. The targets fix the expected values below: at 8 pixels a cell, pixel 28 is in cell 3
  // (28 / 8).
  void SetUp() override {
    room_ = Save("room.dat", testing::SmallRoom(), 28, 28);
    corridor_ = Save("corridor.dat", testing::LCorridor(), 52, 52);
  }

  // Takes the map by value, so setting the target changes only this copy. The returned path serves
  // both as the command-line argument and as the map name expected in the output.
  std::string Save(const char* name, GridMap map, int tx, int ty) {
    map.TargetX = tx;
    map.TargetY = ty;
    const fs::path path = temp_.Path() / name;
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
    EXPECT_EQ(SaveMapFile(map, path), SaveResult::Saved);
    return path.string();
  }

  // What the evaluator should report for one map: its walks summarised directly.
  static Summary Expected(const GridMap& source, int tx, int ty) {
    // The target must equal the one SetUp saved for the same map, or the walks compared would not
    // be the same.
    const std::unique_ptr<GridMap> map = testing::Prepared(source, tx, ty);
    return Summarise(EvaluateRoutes(*map, CellCentreStarts(*map), 1));
  }

  contournav::testing::ScopedTempDir temp_{"contournav-eval-batch"};
  std::string room_;
  std::string corridor_;
};

TEST_F(EvalBatchTest, CsvHasARowPerMapAndAPooledSummary) {
  const RunOutput r = RunEvalArgs({room_, corridor_, "--csv", "--threads", "2"});
  ASSERT_EQ(r.Status, kExitOk) << r.Err;
  const std::vector<std::string> lines = Split(r.Out, '\n');
  // Four line ends split into five pieces, the last one empty. ASSERT stops here because the lines
  // are indexed below.
  ASSERT_EQ(lines.size(), 5u) << r.Out;  // header, two maps, summary, and the final line end
  EXPECT_EQ(lines[0],
            "map,target_x,target_y,starts,arrived,gave_up,stopped,arrived_pct,gave_up_pct,"
            "stopped_pct,routes,median,p95,max");
  const Summary room = Expected(testing::SmallRoom(), 28, 28);
  const Summary corridor = Expected(testing::LCorridor(), 52, 52);
  struct Row {
    std::string Map, Tx, Ty;
    std::size_t Starts, Arrived;
  };
  // Rows are expected in argument order. The pooled row has no single target, so its target
  // columns stay empty; its starts are 30 + 11 = 41.
  const Row rows[] = {
      {room_, "28", "28", room.Starts, room.Arrived},
      {corridor_, "52", "52", corridor.Starts, corridor.Arrived},
      {"all maps", "", "", room.Starts + corridor.Starts, room.Arrived + corridor.Arrived}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(lines[i + 1]);
    const std::vector<std::string> cells = Split(lines[i + 1], ',');
    // One cell per header column. The plain split on commas holds only while the paths contain
    // none, since CsvField would quote such a name and the split would still cut it.
    ASSERT_EQ(cells.size(), 14u);
    EXPECT_EQ(cells[0], rows[i].Map);
    EXPECT_EQ(cells[1], rows[i].Tx);
    EXPECT_EQ(cells[2], rows[i].Ty);
    EXPECT_EQ(cells[3], std::to_string(rows[i].Starts));
    EXPECT_EQ(cells[4], std::to_string(rows[i].Arrived));
  }
  // Literal counts, one start per free cell (6 x 5 for the room), pin the fixtures: the expected
  // rows come from the evaluator itself and would follow any change in it.
  EXPECT_EQ(room.Starts, 30u);
  EXPECT_EQ(corridor.Starts, 11u);
  // The summary's ratios come from the routes of both maps together.
  const double pooledMax = std::max(room.Max, corridor.Max);
  // Column 13 is max, the one pooled ratio that follows from the two summaries alone; a pooled
  // median or p95 would need the single routes. The tolerance allows for rounding in the printed
  // text.
  EXPECT_NEAR(std::stod(Split(lines[3], ',')[13]), pooledMax, 1e-4);
}

TEST_F(EvalBatchTest, TableAndJsonListEveryMap) {
  const RunOutput table = RunEvalArgs({room_, corridor_});
  ASSERT_EQ(table.Status, kExitOk) << table.Err;
  const std::vector<std::string> lines = Split(table.Out, '\n');
  ASSERT_GE(lines.size(), 5u) << table.Out;
  // rfind with position 0 can match only at the start of the line, so a result of 0 means the line
  // begins with that text.
  EXPECT_EQ(lines[0].rfind("map", 0), 0u);
  EXPECT_EQ(lines[1].rfind(room_, 0), 0u) << table.Out;
  EXPECT_NE(lines[1].find("28,28"), std::string::npos) << table.Out;
  EXPECT_EQ(lines[2].rfind(corridor_, 0), 0u) << table.Out;
  EXPECT_EQ(lines[3].rfind("all maps", 0), 0u) << table.Out;
  // The spaces keep 41 from matching inside a longer number.
  EXPECT_NE(lines[3].find(" 41 "), std::string::npos) << table.Out;

  const RunOutput json = RunEvalArgs({room_, corridor_, "--json"});
  ASSERT_EQ(json.Status, kExitOk) << json.Err;
  const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(json.Out)).object();
  const QJsonArray maps = doc["maps"].toArray();
  // Output that fails to parse gives an empty document and so an empty array, which stops the test
  // here.
  ASSERT_EQ(maps.size(), 2);
  EXPECT_EQ(maps[0].toObject()["map"].toString().toStdString(), room_);
  EXPECT_EQ(maps[1].toObject()["starts"].toInteger(), 11);
  EXPECT_EQ(doc["summary"]["maps"].toInteger(), 2);
  EXPECT_EQ(doc["summary"]["starts"].toInteger(), 41);
  // No --starts option was passed, so this checks the default mode, the one Expected relies on
  // with its cell centre starts.
  EXPECT_EQ(doc["start_mode"].toString(), "cells");
}

TEST_F(EvalBatchTest, CentreTargetIsTheFreePixelNearestTheMiddle) {
  // The room covers cells 1..6 x 1..5; its pixel nearest (271.5, 271.5) is the last of cell (6, 5).
  const RunOutput r = RunEvalArgs({room_, corridor_, "--target", "centre", "--json"});
  // The option has to win over the targets saved in the files, (28, 28) and (52, 52).
  ASSERT_EQ(r.Status, kExitOk) << r.Err;
  const QJsonArray maps =
      QJsonDocument::fromJson(QByteArray::fromStdString(r.Out)).object()["maps"].toArray();
  ASSERT_EQ(maps.size(), 2);
  // Cell (6, 5) spans x 48..55 and y 40..47, and the middle lies beyond both upper ends.
  EXPECT_EQ(maps[0].toObject()["target"].toArray(), (QJsonArray{55, 47}));
  // The corridor's cell nearest the middle is its corner cell (6, 6).
  EXPECT_EQ(maps[1].toObject()["target"].toArray(), (QJsonArray{55, 55}));
}

TEST_F(EvalBatchTest, HelpAndVersionComeFromTheParser) {
  const RunOutput help = RunEvalArgs({"--help"});
  EXPECT_EQ(help.Status, kExitOk);
  EXPECT_EQ(help.Out.rfind("Usage: contournav-eval [options] [MAP...]", 0), 0u) << help.Out;
  for (const char* option : {"--target", "--starts", "--sample", "--seed", "--json", "--csv",
                             "--heatmap", "--threads", "--version"}) {
    EXPECT_NE(help.Out.find(option), std::string::npos) << option;
  }
  const RunOutput version = RunEvalArgs({"--version"});
  EXPECT_EQ(version.Status, kExitOk);
  EXPECT_EQ(version.Out, std::string("contournav-eval ") + CONTOURNAV_VERSION + "\n");
}

// A comma, a quote or a line break puts the field in quotes, and quotes inside it are doubled; a
// slash, a dot or an empty field changes nothing.
TEST(CsvFieldTest, QuotesOnlyWhatNeedsIt) {
  struct Case {
    const char* In;
    const char* Out;
  };
  const Case cases[] = {
      {"maps/den.dat", "maps/den.dat"},
      {"a,b.dat", "\"a,b.dat\""},
      {"say \"x\".dat", "\"say \"\"x\"\".dat\""},
      {"two\nlines", "\"two\nlines\""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.In);
    EXPECT_EQ(CsvField(c.In), c.Out);
  }
}

}  // namespace
}  // namespace contournav::eval
