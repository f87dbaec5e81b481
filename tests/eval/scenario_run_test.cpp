/*
 * Loads a map file onto the walking grid, runs scenario problems on it with four walkers, and
 * checks the results and the reports made from them. The fixture loads the room and parses its
 * scenario before each test. Run passes the problems to RunScenario, and Report adds the summary
 * rows, from which the CSV, JSON and Markdown texts are written. Map cells and grid cells differ
 * by the offset found at loading, so both the grid checks and the runs need it.
 */
#include "eval/scenario_run.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "eval/scenario_file.h"
#include "eval/scenario_map.h"
#include "eval/scenario_report.h"
#include "eval/scenario_shortest.h"
#include "eval_fixtures.h"
#include "scenario_fixtures.h"
#include "support/temp_dir.h"

namespace contournav::eval {
namespace {

namespace fs = std::filesystem;
using testing::kRoomScenario;
using testing::RoomMapText;
using testing::WriteText;

// The order matters: walkers are looked up by position in the rows and texts below, with
// ContourNav at 0, Bug0 at 1, Bug1 at 2 and Bug2 at 3.
const std::vector<Walker> kAllWalkers = {Walker::Contour, Walker::Bug0, Walker::Bug1, Walker::Bug2};

// The room imported from a file and its scenario walked with every walker.
class ScenarioRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteText(dir_ / "room.map", RoomMapText());
    std::string error;
    map_ = LoadScenarioMap((dir_ / "room.map").string(), error);
    // A fatal failure in SetUp keeps the test body from running, so the tests may dereference map_
    // without asking again.
    ASSERT_TRUE(map_) << error;
    read_ = ParseScenario(kRoomScenario);
    ASSERT_EQ(read_.ErrorLine, 0) << read_.Error;
  }

  // The problems are passed as a view, so the caller's vector must outlive the call.
  std::vector<ProblemResult> Run(unsigned threads, std::span<const ScenarioProblem> problems) {
    ScenarioRunInput in;
    in.Map = map_->Map.get();
    in.OffsetX = map_->OffsetX;
    in.OffsetY = map_->OffsetY;
    in.Problems = problems;
    in.Walkers = kAllWalkers;
    in.Threads = threads;
    in.Shortest = PixelShortest(*map_->Map);
    return RunScenario(in);
  }

  ScenarioReport Report() {
    ScenarioReport r;
    // Bare file names instead of the temporary paths, so that the report texts can be compared
    // with fixed strings.
    r.ScenarioPath = "room.map.scen";
    r.MapPath = "room.map";
    r.OffsetX = map_->OffsetX;
    r.OffsetY = map_->OffsetY;
    r.Repair = map_->Import.Repair;
    // Goes with Run, which always supplies a search for the shortest route.
    r.Compared = true;
    r.Walkers = kAllWalkers;
    r.Problems = read_.Problems;
    r.Results = Run(2, read_.Problems);
    // Comes last, since the summary is made from the walkers, problems and results set above.
    SummariseScenario(r);
    return r;
  }

  contournav::testing::ScopedTempDir temp_{"contournav-scenario"};
  // Refers to the path held by temp_, which therefore has to be declared first.
  const fs::path& dir_ = temp_.Path();
  std::optional<ScenarioMap> map_;
  ScenarioRead read_;
};

TEST_F(ScenarioRunTest, PutsTheMapCellsOnTheGridCellsTheOffsetNames) {
  // At its own size inside a ring of walls: 22 x 14 cells, the map's cells from (1, 1) on.
  EXPECT_EQ(map_->OffsetX, 1);
  EXPECT_EQ(map_->OffsetY, 1);
  const GridMap& g = *map_->Map;
  EXPECT_EQ(g.Width(), 22);
  EXPECT_EQ(g.Height(), 14);
  // Takes map coordinates and adds the offset; CellStates is indexed by column first, then row.
  // Map cell (20, 0) becomes grid cell (21, 1), which is in the right-hand wall of the ring.
  auto state = [&](int x, int y) { return g.CellStates[x + map_->OffsetX][y + map_->OffsetY]; };
  EXPECT_EQ(state(10, 0), csWall);
  EXPECT_EQ(state(10, 7), csWall);
  EXPECT_NE(state(10, 8), csWall);
  EXPECT_NE(state(9, 3), csWall);
  EXPECT_NE(state(0, 0), csWall);
  EXPECT_NE(state(19, 11), csWall);
  EXPECT_EQ(state(20, 0), csWall);   // right of the map
  EXPECT_EQ(state(0, 12), csWall);   // below it
  EXPECT_NE(state(16, 10), csWall);  // the island, filled
  // Only the lone wall cell at (16, 10) was changed, and no free cell was closed off.
  EXPECT_EQ(map_->Import.Repair.Filled, 1);
  EXPECT_EQ(map_->Import.Repair.CutOff, 0);
}

TEST_F(ScenarioRunTest, RefusesAMapLargerThanTheGridWithItsSize) {
  std::string text = "type octile\nheight 3\nwidth 1025\nmap\n";
  for (int y = 0; y < 3; ++y) text += std::string(1025, '.') + "\n";
  WriteText(dir_ / "wide.map", text);
  std::string error;
  EXPECT_FALSE(LoadScenarioMap((dir_ / "wide.map").string(), error));
  // The message has to give the size that was refused, not just say that the map is too large.
  EXPECT_NE(error.find("1025 x 3 cells"), std::string::npos) << error;
  EXPECT_FALSE(LoadScenarioMap((dir_ / "none.map").string(), error));
  EXPECT_NE(error.find("none.map"), std::string::npos) << error;
}

TEST_F(ScenarioRunTest, WalksOnlyProblemsWhoseCellsAreFreeOnTheRepairedGrid) {
  // A 6 x 4 map whose free cell (5, 0) is cut off from the rest by walls; its problems claim a
  // map of 200 x 200 cells, so cells far off the grid still lie inside the scenario's map.
  WriteText(dir_ / "pocket.map",
            "type octile\nheight 4\nwidth 6\nmap\n....@.\n....@@\n......\n"
            "......\n");
  std::string error;
  const std::optional<ScenarioMap> pocket = LoadScenarioMap((dir_ / "pocket.map").string(), error);
  ASSERT_TRUE(pocket) << error;
  // Cell (5, 0) has walls to its left, below it and diagonally between, so the repair takes it out
  // of the free cells.
  EXPECT_EQ(pocket->Import.Repair.CutOff, 1);
  struct Case {
    const char* Name;
    int32_t MapSide, StartX, StartY, GoalX, GoalY;
    bool Applicable;
  };
  // Cells such as (150, 2) lie inside the claimed 200 x 200 map but beyond the grid, so the size
  // of the grid has to be checked before a cell is looked up. The last case repeats the free pair
  // of the first, but x = 5 lies outside a claimed width of 4.
  const Case cases[] = {
      {"both free", 200, 0, 0, 5, 3, true},
      {"start on a wall", 200, 4, 0, 0, 0, false},
      {"goal cut off by the repair", 200, 0, 0, 5, 0, false},
      {"start off the grid", 200, 150, 2, 0, 0, false},
      {"goal off the grid", 200, 0, 0, 1, 199, false},
      {"goal off the scenario's map", 4, 0, 0, 5, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ScenarioProblem p;
    p.MapWidth = p.MapHeight = c.MapSide;
    p.StartX = c.StartX;
    p.StartY = c.StartY;
    p.GoalX = c.GoalX;
    p.GoalY = c.GoalY;
    EXPECT_EQ(ProblemApplicable(*pocket->Map, pocket->OffsetX, pocket->OffsetY, p), c.Applicable);
  }
}

TEST_F(ScenarioRunTest, CountsAndMeasuresEachBucketPerWalker) {
  const ScenarioReport r = Report();
  ASSERT_EQ(r.Rows.size(), 4u * 4u);  // buckets 0, 1, 2 and all, four walkers each
  struct Expected {
    std::size_t Row;
    bool All;
    int32_t Bucket;
    std::size_t Problems, Applicable;
  };
  // Row is the first of four walker rows for a bucket, so buckets 0, 1 and 2 start at 0, 4 and 8,
  // and the row over all buckets at 12. Its counts are the sums: 2 + 1 + 2 = 5 problems and 2 + 1
  // + 0 = 3 applicable.
  for (const Expected& e : {Expected{0, false, 0, 2, 2}, Expected{4, false, 1, 1, 1},
                            Expected{8, false, 2, 2, 0}, Expected{12, true, 0, 5, 3}}) {
    for (std::size_t w = 0; w < 4; ++w) {
      SCOPED_TRACE(std::to_string(e.Row) + " walker " + std::to_string(w));
      const BucketRow& row = r.Rows[e.Row + w];
      EXPECT_EQ(row.AllBuckets, e.All);
      // The bucket number is not checked on the rows that cover all buckets.
      if (!e.All) {
        EXPECT_EQ(row.Bucket, e.Bucket);
      }
      EXPECT_EQ(row.Who, kAllWalkers[w]);
      EXPECT_EQ(row.Problems, e.Problems);
      EXPECT_EQ(row.Applicable, e.Applicable);
    }
  }
  // Bucket 0: 32 px straight east, where the Bug walkers end 7 px short of the goal's centre
  // after 25 steps, stretch 25 / 32 and as short as the shortest route, beside start = goal with
  // stretch 1.
  for (std::size_t w = 0; w < 4; ++w) {
    SCOPED_TRACE(w);
    const BucketRow& row = r.Rows[w];
    EXPECT_EQ(row.Arrived, 2u);
    EXPECT_EQ(row.Optimal.Routes, 2u);
    EXPECT_EQ(row.Shortest.Routes, 2u);
    // With the two stretches 0.78125 and 1, P95 is the larger one and the median checked below the
    // smaller one, not their midpoint. The mean is 0.890625.
    EXPECT_DOUBLE_EQ(row.Optimal.P95, 1.0);
    if (w == 0) {
      EXPECT_GE(row.Optimal.Median, 25.0 / 32.0);  // ContourNav's walk: not shorter
    } else {
      EXPECT_DOUBLE_EQ(row.Optimal.Median, 25.0 / 32.0);
      EXPECT_DOUBLE_EQ(row.Optimal.Mean, (25.0 / 32.0 + 1.0) / 2.0);
      EXPECT_DOUBLE_EQ(row.Shortest.Median, 1.0);
    }
    EXPECT_GT(row.MeanTimeNs, 0.0);
    EXPECT_EQ(r.Rows[8 + w].Arrived, 0u);  // nothing walked in bucket 2
    // With no walks to average, the mean time is a plain 0.
    EXPECT_EQ(r.Rows[8 + w].MeanTimeNs, 0.0);
  }
  // Bug1 and Bug2 always arrive on such a map, round the wall too.
  EXPECT_EQ(r.Rows[12 + 2].Arrived, 3u);
  EXPECT_EQ(r.Rows[12 + 3].Arrived, 3u);
  // Bug1's row for bucket 1, the problem round the wall: a walk cannot be shorter than the
  // shortest route.
  EXPECT_GE(r.Rows[4 + 2].Shortest.Median, 1.0);
}

TEST_F(ScenarioRunTest, GivesTheSameResultsOnAnyNumberOfThreads) {
  // Every free cell of the room to a few goals: enough problems for the threads to share.
  std::vector<ScenarioProblem> problems;
  for (int32_t x = 0; x < 20; ++x) {
    for (int32_t y = 0; y < 12; ++y) {
      ScenarioProblem p;
      p.Number = static_cast<int32_t>(problems.size()) + 1;
      p.MapWidth = 20;
      p.MapHeight = 12;
      p.StartX = x;
      p.StartY = y;
      // Goals follow from the start by a fixed rule, so both runs get the same 240 problems. Start
      // (3, 5), for example, has the goal (26 % 20, 28 % 12) = (6, 4).
      p.GoalX = (x * 7 + y) % 20;
      p.GoalY = (y * 5 + x) % 12;
      problems.push_back(p);
    }
  }
  const std::vector<ProblemResult> one = Run(1, problems);
  const std::vector<ProblemResult> three = Run(3, problems);
  // The sizes must match before the loop, which indexes both results by problem.
  ASSERT_EQ(one.size(), problems.size());
  ASSERT_EQ(three.size(), problems.size());
  std::size_t walked = 0;
  for (std::size_t i = 0; i < problems.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(one[i].Applicable, three[i].Applicable);
    ASSERT_EQ(one[i].Walks.size(), three[i].Walks.size());
    walked += one[i].Walks.size();
    for (std::size_t w = 0; w < one[i].Walks.size(); ++w) {
      EXPECT_EQ(one[i].Walks[w].Outcome, three[i].Walks[w].Outcome);
      EXPECT_EQ(one[i].Walks[w].Steps, three[i].Walks[w].Steps);
      // Lengths are compared without tolerance, so the number of threads must not affect even the
      // last bit. Walking times are not compared, as they vary from run to run.
      EXPECT_EQ(one[i].Walks[w].LengthPx, three[i].Walks[w].LengthPx);
      EXPECT_EQ(one[i].Walks[w].Shortest, three[i].Walks[w].Shortest);
    }
  }
  // Guards against a comparison of empty results: more than 200 of the 240 problems must have been
  // walked by all four walkers.
  EXPECT_GT(walked, 4u * 200u);  // all but the problems on the wall's cells
}

TEST_F(ScenarioRunTest, WritesARowPerProblemAndWalkerThenPerBucketInCsv) {
  const std::vector<std::string> lines = testing::Split(ScenarioCsvText(Report()), '\n');
  ASSERT_GE(lines.size(), 1u + 5u * 4u + 4u * 4u);
  EXPECT_EQ(lines[0].rfind("problem,bucket,walker,applicable,arrived,steps,optimal,", 0), 0u)
      << lines[0];
  for (const std::string& line : lines) {
    if (!line.empty()) {
      // Problem rows and bucket rows share the same 21 columns, with fields left empty where they
      // do not apply.
      EXPECT_EQ(testing::Split(line, ',').size(), 21u) << line;
    }
  }
  // The 25 steps against 4 cells of 8 px give 25 / 32 = 0.78125, a tie at four decimals that the
  // CSV prints as 0.7812.
  EXPECT_EQ(lines[2].rfind("1,0,bug0,1,1,25,4,arrived,25.000,25,0.7812,1.0000,", 0), 0u)
      << lines[2];
  const std::vector<std::string> round = testing::Split(lines[2 * 4 + 4], ',');  // 3rd, Bug2
  ASSERT_GE(round.size(), 7u);
  EXPECT_EQ(round[0] + "," + round[1] + "," + round[2] + "," + round[3] + "," + round[4],
            "3,1,bug2,1,1");
  EXPECT_EQ(round[6], "16.14213562");  // the optimal length as written
  // The fifth problem starts on the wall, so its steps stay empty, while the optimal length from
  // the file is still written.
  EXPECT_EQ(lines[4 * 4 + 1].rfind("5,2,contour,0,0,,9.82842712,", 0), 0u) << lines[17];
  // In bucket rows the problem number is empty, and the applicable and arrived columns hold counts
  // instead of 0 or 1.
  EXPECT_EQ(lines[5 * 4 + 1].rfind(",0,contour,2,2,,,", 0), 0u) << lines[21];
  EXPECT_EQ(lines[5 * 4 + 4 * 3 + 1].rfind(",all,contour,3,", 0), 0u) << lines[33];
}

TEST_F(ScenarioRunTest, GivesJsonWithTheBucketsAndAllBucketsPerWalker) {
  const QJsonDocument doc =
      QJsonDocument::fromJson(QByteArray::fromStdString(ScenarioJsonText(Report())));
  ASSERT_TRUE(doc.isObject());
  const QJsonObject o = doc.object();
  EXPECT_EQ(o["scenario"].toString(), "room.map.scen");
  EXPECT_EQ(o["walkers"].toArray().size(), 4);
  EXPECT_EQ(o["repair"].toObject()["filled"].toInt(), 1);
  const QJsonArray buckets = o["buckets"].toArray();
  // The totals are kept out of this array and have their own, all_buckets.
  ASSERT_EQ(buckets.size(), 3);
  EXPECT_EQ(buckets[1].toObject()["bucket"].toInt(), 1);
  const QJsonObject first = buckets[0].toObject()["walkers"].toArray()[1].toObject();
  EXPECT_EQ(first["walker"].toString(), "bug0");
  EXPECT_EQ(first["problems"].toInt(), 2);
  EXPECT_EQ(first["arrived"].toInt(), 2);
  // The same 0.78125 is rounded up here, unlike in the CSV, so the two texts cannot share one
  // expected value.
  EXPECT_DOUBLE_EQ(first["stretch_optimal"].toObject()["median"].toDouble(), 0.7813);  // 4 decimals
  const QJsonArray all = o["all_buckets"].toArray();
  ASSERT_EQ(all.size(), 4);
  EXPECT_EQ(all[3].toObject()["walker"].toString(), "bug2");
  EXPECT_EQ(all[3].toObject()["applicable"].toInt(), 3);
}

TEST_F(ScenarioRunTest, GivesAMarkdownRowPerWalker) {
  const std::vector<std::string> lines = testing::Split(ScenarioMarkdownText(Report()), '\n');
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0].rfind("| walker | problems | applicable | arrived |", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("|---|", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("| ContourNav | 5 | 3 |", 0), 0u) << lines[2];
  EXPECT_EQ(lines[5].rfind("| Bug2 | 5 | 3 | 3 |", 0), 0u) << lines[5];
}

}  // namespace
}  // namespace contournav::eval
