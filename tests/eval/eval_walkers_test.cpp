// contournav-eval --walkers: a report row per map and walker, in the table, CSV and JSON, and a
// heat map per walker.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "eval/eval_cli.h"
#include "eval/heatmap.h"
#include "eval/walker_choice.h"
#include "eval_fixtures.h"
#include "map/map_file.h"
#include "support/temp_dir.h"

namespace contournav::eval {
namespace {

namespace fs = std::filesystem;

using testing::RunOutput;

using testing::RunEvalArgs;
using testing::Split;

// Each text goes through ParseWalkers and then through the command line, and both have to agree on
// what a valid list is. An empty name is refused wherever it stands, as in "bug1," and ",bug1",
// and so is a name with a capital letter.
TEST(ParseWalkersTest, NamesInTheOrderGivenEachOnce) {
  struct Case {
    const char* Text;
    bool Ok;
    std::vector<Walker> Walkers;
  };
  const Case cases[] = {
      {"contour", true, {Walker::Contour}},
      {"bug2,contour,bug0", true, {Walker::Bug2, Walker::Contour, Walker::Bug0}},
      {"bug1", true, {Walker::Bug1}},
      {"", false, {}},
      {"bug3", false, {}},
      {"bug1,bug1", false, {}},
      {"bug1,", false, {}},
      {",bug1", false, {}},
      {"Bug1", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    // Filled before the call, so that a parser which appends is caught: "bug1" has to give Bug1
    // alone and not Contour with Bug1. After a refusal the list is not looked at.
    std::vector<Walker> walkers = {Walker::Contour};
    EXPECT_EQ(ParseWalkers(c.Text, walkers), c.Ok);
    if (c.Ok) {
      EXPECT_EQ(walkers, c.Walkers);
    }
    const ParseResult parsed = ParseEvalArgs({"--walkers", c.Text});
    EXPECT_EQ(parsed.Options.has_value(), c.Ok) << parsed.Error;
    if (!c.Ok) {
      EXPECT_NE(parsed.Error.find("--walkers needs"), std::string::npos);
    }
  }
  EXPECT_EQ(ParseEvalArgs({}).Options->Walkers, std::vector<Walker>{Walker::Contour});
}

// The plain name is kept when contour is the only walker. Two walkers, or a single other one, put
// the walker's name before the extension, or at the end when there is none, so heat becomes
// heat-bug2.
TEST(HeatmapPathForTest, WalkerNameBeforeTheExtension) {
  const std::vector<Walker> walk = {Walker::Contour};
  const std::vector<Walker> two = {Walker::Contour, Walker::Bug1};
  EXPECT_EQ(HeatmapPathFor("out/heat.png", Walker::Contour, walk), "out/heat.png");
  EXPECT_EQ(HeatmapPathFor("out/heat.png", Walker::Contour, two), "out/heat-contour.png");
  EXPECT_EQ(HeatmapPathFor("out/heat.png", Walker::Bug1, two), "out/heat-bug1.png");
  EXPECT_EQ(HeatmapPathFor("heat", Walker::Bug2, {Walker::Bug2}), "heat-bug2");
}

// The room (every walk arrives) and the triangle where one walk of ContourNav gives up.
class EvalWalkersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    room_ = Save("room.dat", testing::SmallRoom(), 28, 28);
    triangle_ = Save("triangle.dat", testing::GiveUpTriangle(), testing::kGiveUpTargetX,
                     testing::kGiveUpTargetY);
  }

  std::string Save(const char* name, GridMap map, int tx, int ty) {
    map.TargetX = tx;
    map.TargetY = ty;
    const fs::path path = temp_.Path() / name;
    EXPECT_EQ(SaveMapFile(map, path), SaveResult::Saved);
    return path.string();
  }

  // The reference figures come from the evaluator itself, called without the command line, so the
  // CSV test checks how the report is put together and not how well a walker does. The source must
  // pass the pre-calculation, as the prepared map is dereferenced at once, and the target must be
  // the one SetUp saved.
  static Summary Expected(const GridMap& source, int tx, int ty, Walker walker) {
    const std::unique_ptr<GridMap> map = testing::Prepared(source, tx, ty);
    return Summarise(EvaluateRoutes(*map, CellCentreStarts(*map), 1, {}, walker));
  }

  contournav::testing::ScopedTempDir temp_{"contournav-eval-walkers"};
  std::string room_;
  std::string triangle_;
};

TEST_F(EvalWalkersTest, CsvHasARowPerMapAndWalker) {
  const RunOutput r = RunEvalArgs({room_, triangle_, "--csv", "--walkers", "contour,bug1"});
  ASSERT_EQ(r.Status, kExitOk) << r.Err;
  const std::vector<std::string> lines = Split(r.Out, '\n');
  ASSERT_EQ(lines.size(), 8u) << r.Out;  // header, 2 maps x 2 walkers, 2 summaries, line end
  EXPECT_EQ(lines[0],
            "map,walker,target_x,target_y,walks,arrived,gave_up,stopped,arrived_pct,routes,"
            "median,mean,p95,max,over_bound");
  const Summary roomWalk = Expected(testing::SmallRoom(), 28, 28, Walker::Contour);
  const Summary triWalk = Expected(testing::GiveUpTriangle(), testing::kGiveUpTargetX,
                                   testing::kGiveUpTargetY, Walker::Contour);
  const Summary triBug1 = Expected(testing::GiveUpTriangle(), testing::kGiveUpTargetX,
                                   testing::kGiveUpTargetY, Walker::Bug1);
  // Without a walk that gives up, the contour rows would hold only arrivals and zeros, and the
  // gave_up column would prove little.
  ASSERT_GT(triWalk.GaveUp, 0u);
  EXPECT_EQ(triBug1.Arrived, triBug1.Starts);
  struct Row {
    std::string Map, Walker;
    std::size_t Walks, Arrived, GaveUp;
    std::string OverBound;
  };
  // In print order: the walkers of the first map, those of the second, then a sum over both maps
  // for each walker. No walk in the room gives up, so the contour sum takes its gave_up from the
  // triangle alone. The last column is empty for contour and a count for bug1.
  const Row rows[] = {
      {room_, "contour", roomWalk.Starts, roomWalk.Arrived, 0, ""},
      {room_, "bug1", roomWalk.Starts, roomWalk.Starts, 0, "0"},
      {triangle_, "contour", triWalk.Starts, triWalk.Arrived, triWalk.GaveUp, ""},
      {triangle_, "bug1", triBug1.Starts, triBug1.Arrived, 0, "0"},
      {"all maps", "contour", roomWalk.Starts + triWalk.Starts, roomWalk.Arrived + triWalk.Arrived,
       triWalk.GaveUp, ""},
      {"all maps", "bug1", roomWalk.Starts + triBug1.Starts, roomWalk.Starts + triBug1.Arrived, 0,
       "0"},
  };
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(lines[i + 1]);
    const std::vector<std::string> cells = Split(lines[i + 1], ',');
    // The header has 15 columns. A contour row ends in a comma because its over_bound is empty,
    // and Split adds that empty last part; without it there would be 14.
    ASSERT_EQ(cells.size(), 15u);
    EXPECT_EQ(cells[0], rows[i].Map);
    EXPECT_EQ(cells[1], rows[i].Walker);
    EXPECT_EQ(cells[4], std::to_string(rows[i].Walks));
    EXPECT_EQ(cells[5], std::to_string(rows[i].Arrived));
    EXPECT_EQ(cells[6], std::to_string(rows[i].GaveUp));
    EXPECT_EQ(cells[14], rows[i].OverBound);
  }
  EXPECT_NEAR(std::stod(Split(lines[3], ',')[11]), triWalk.Mean, 1e-4);
}

TEST_F(EvalWalkersTest, TableAndJsonByWalker) {
  const RunOutput table = RunEvalArgs({room_, "--walkers", "bug0,bug2"});
  ASSERT_EQ(table.Status, kExitOk) << table.Err;
  const std::vector<std::string> lines = Split(table.Out, '\n');
  ASSERT_GE(lines.size(), 6u) << table.Out;
  EXPECT_NE(lines[0].find("walker"), std::string::npos);
  EXPECT_NE(lines[0].find("over bound"), std::string::npos);
  EXPECT_EQ(lines[1].rfind(room_ + "  bug0 ", 0), 0u) << table.Out;
  EXPECT_EQ(lines[2].rfind(room_ + "  bug2 ", 0), 0u) << table.Out;
  // The sums are printed even when there is only one map to add up.
  EXPECT_EQ(lines[3].rfind("all maps", 0), 0u) << table.Out;

  const RunOutput json = RunEvalArgs({room_, triangle_, "--json", "--walkers", "contour,bug2"});
  ASSERT_EQ(json.Status, kExitOk) << json.Err;
  const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(json.Out)).object();
  EXPECT_EQ(doc["walkers"].toArray(), (QJsonArray{"contour", "bug2"}));
  const QJsonArray maps = doc["maps"].toArray();
  ASSERT_EQ(maps.size(), 2);
  // In JSON the walkers are nested in their map, in the order of the option, where the CSV has a
  // flat row for each pair. maps[1] is the triangle, the second path given.
  const QJsonArray tri = maps[1].toObject()["walkers"].toArray();
  ASSERT_EQ(tri.size(), 2);
  EXPECT_EQ(tri[0].toObject()["walker"].toString(), "contour");
  EXPECT_GT(tri[0].toObject()["gave_up"].toInteger(), 0);
  EXPECT_TRUE(tri[0].toObject()["over_bound"].isNull());
  EXPECT_EQ(tri[1].toObject()["over_bound"].toInteger(), 0);
  EXPECT_TRUE(tri[1].toObject()["ratio"].toObject()["mean"].isDouble());
  EXPECT_EQ(doc["summary"]["walkers"].toArray().size(), 2);
  EXPECT_EQ(doc["summary"]["maps"].toInteger(), 2);
}

// Each walker gets its own picture: where ContourNav's walk gives up, Bug1 arrives.
TEST_F(EvalWalkersTest, HeatmapPerWalker) {
  const fs::path heat = temp_.Path() / "heat.png";
  const RunOutput r =
      RunEvalArgs({triangle_, "--walkers", "contour,bug1", "--heatmap", heat.string()});
  ASSERT_EQ(r.Status, kExitOk) << r.Err;
  // With two walkers the given name is only the base for the two file names, so nothing is written
  // under it.
  EXPECT_FALSE(fs::exists(heat));
  const QImage walk((temp_.Path() / "heat-contour.png").string().c_str());
  const QImage bug1((temp_.Path() / "heat-bug1.png").string().c_str());
  ASSERT_FALSE(walk.isNull());
  ASSERT_FALSE(bug1.isNull());
  // A corner of the start's cell, clear of the target's cross.
  const int x = kHeatMargin + testing::kGiveUpStartX - 3;
  // The map pixel is (33, 25). The start itself, (36, 28), would not do: it lies 8 right of and 8
  // above the target (28, 36), on an arm of the diagonal cross. The lines x = 32 and y = 24 belong
  // to the grid, so this is the first pixel inside them.
  const int y = kHeatMargin + testing::kGiveUpStartY - 3;
  EXPECT_EQ(walk.pixel(x, y) | 0xff000000u, kGaveUpColor);
  EXPECT_NE(bug1.pixel(x, y) | 0xff000000u, kGaveUpColor);
}

}  // namespace
}  // namespace contournav::eval
