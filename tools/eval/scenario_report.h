// The report of a scenario run: per bucket and walker the problems, how many could be walked
// (applicable) and arrived, the stretch of the arrived routes against the scenario's optimal
// length and against the shortest route under the walk's moves, and the mean time per problem;
// then one row per walker over all buckets. As a text table, one JSON document (QJsonDocument),
// CSV (a row per problem and walker, then a row per bucket and walker) or a Markdown table.
//
// Stretch against the optimal length: the route's Euclidean length in px over 8 px times the
// optimal length in cells (1 when both are 0). The walk ends within 7 px of the goal cell's
// centre, so a route along the optimal one can come out a little below 1. Stretch against the
// shortest route: steps over the fewest steps into the same arrival box (1 when both are 0).
// Statistics by nearest rank, as for the start runs (NearestRank).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "eval/scenario_file.h"
#include "eval/scenario_run.h"
#include "import/map_repair.h"
#include "nav/bug_walk.h"

namespace contournav::eval {

struct StretchFigures {
  std::size_t Routes = 0;  // the arrived routes measured
  double Median = 0;       // 0 when Routes is 0
  double Mean = 0;
  double P95 = 0;
};

struct BucketRow {
  bool AllBuckets = false;  // the row over every bucket
  int32_t Bucket = 0;       // when not AllBuckets
  Walker Who = Walker::Contour;
  std::size_t Problems = 0;
  std::size_t Applicable = 0;
  std::size_t Arrived = 0;
  StretchFigures Optimal;
  StretchFigures Shortest;  // Routes 0 when there was no comparison
  double MeanTimeNs = 0;    // [Units: ns] per applicable problem; 0 when none
};

struct ScenarioReport {
  std::string ScenarioPath;
  std::string MapPath;
  int32_t OffsetX = 0;  // [Units: cells] grid cell = scenario cell + offset
  int32_t OffsetY = 0;
  RepairCounts Repair;    // what the import's repair changed
  int32_t GridWidth = 0;  // [Units: cells] the grid walked, the map's ring included
  int32_t GridHeight = 0;
  int32_t ContourLength = 0;  // boundary edges of the repaired map
  int32_t SharedAngles = 0;   // PointsSharingAnAngle(ContourLength)
  bool Compared = false;      // the shortest route was searched
  std::vector<Walker> Walkers;
  std::vector<BucketRow> Rows;  // buckets in rising order, walkers in the run's order within
                                // each; then the all-bucket rows, one per walker
  std::vector<ScenarioProblem> Problems;
  std::vector<ProblemResult> Results;  // Results[i] of Problems[i]
};

// The stretch of one walk against the scenario's optimal length; false when it has none (the
// walk did not arrive, or an optimal length of 0 with a route that moved).
bool OptimalStretch(const ScenarioProblem& problem, const ScenarioWalk& walk, double& stretch);

// The stretch of one walk against the shortest route; false when it has none.
bool ShortestStretch(const ScenarioWalk& walk, double& stretch);

// Fills Rows from Problems and Results.
void SummariseScenario(ScenarioReport& report);

std::string ScenarioTableText(const ScenarioReport& report);
std::string ScenarioJsonText(const ScenarioReport& report);  // indented, ends with a newline
std::string ScenarioCsvText(const ScenarioReport& report);
// A GitHub table with one row per walker over all buckets.
std::string ScenarioMarkdownText(const ScenarioReport& report);

}  // namespace contournav::eval
