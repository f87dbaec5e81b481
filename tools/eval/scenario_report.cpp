/*
 * Groups a run's problems by bucket and reduces each group to one row per walker, then does the
 * same over all problems together. SummariseScenario feeds a fresh RowBuilder for each row, which
 * collects the stretches of arrived walks and ranks them at the end. Results must run parallel to
 * Problems, and each applicable result needs a walk per walker, since both are indexed unchecked.
 */
#include "eval/scenario_report.h"

#include <algorithm>
#include <map>

namespace contournav::eval {
namespace {

StretchFigures Figures(std::vector<double> values) {
  const RankedFigures f = RankFigures(values);
  return {values.size(), f.Median, f.Mean, f.P95};
}

// The walks of walker `w` over the problems of one bucket (or of all), gathered into a row.
class RowBuilder {
 public:
  void Add(const ScenarioProblem& p, const ProblemResult& r, std::size_t w) {
    ++row_.Problems;
    if (!r.Applicable) return;
    ++row_.Applicable;
    const ScenarioWalk& walk = r.Walks[w];
    // Added before the arrival test, so walks that did not arrive count in the mean time as well.
    timeNs_ += static_cast<double>(walk.TimeNs);
    if (walk.Outcome != RouteOutcome::Arrived) return;
    ++row_.Arrived;
    double s = 0;
    if (OptimalStretch(p, walk, s)) optimal_.push_back(s);
    if (ShortestStretch(walk, s)) shortest_.push_back(s);
  }

  // Call once per builder, as it moves the gathered stretches out.
  BucketRow Finish(bool all, int32_t bucket, Walker who) {
    row_.AllBuckets = all;
    row_.Bucket = bucket;
    row_.Who = who;
    row_.Optimal = Figures(std::move(optimal_));
    row_.Shortest = Figures(std::move(shortest_));
    if (row_.Applicable != 0) row_.MeanTimeNs = timeNs_ / static_cast<double>(row_.Applicable);
    return row_;
  }

 private:
  BucketRow row_;
  double timeNs_ = 0;
  std::vector<double> optimal_;
  std::vector<double> shortest_;
};

}  // namespace

bool OptimalStretch(const ScenarioProblem& problem, const ScenarioWalk& walk, double& stretch) {
  if (walk.Outcome != RouteOutcome::Arrived) return false;
  if (problem.Optimal == 0) {
    if (walk.LengthPx != 0) return false;
    stretch = 1.0;
    return true;
  }
  // With 8 px a cell, an optimal length of 10 cells is 80 px, so a route of 100 px gives 1.25.
  stretch = walk.LengthPx / (CellPx * problem.Optimal);
  return true;
}

bool ShortestStretch(const ScenarioWalk& walk, double& stretch) {
  if (walk.Outcome != RouteOutcome::Arrived || walk.Shortest == kNoRoute) return false;
  stretch = walk.Shortest == 0
                ? 1.0
                : static_cast<double>(walk.Steps) / static_cast<double>(walk.Shortest);
  return true;
}

void SummariseScenario(ScenarioReport& report) {
  // An ordered map, so that walking it yields the buckets in rising order.
  std::map<int32_t, std::vector<std::size_t>> buckets;  // bucket -> problem indices
  for (std::size_t i = 0; i < report.Problems.size(); ++i) {
    buckets[report.Problems[i].Bucket].push_back(i);
  }
  report.Rows.clear();
  auto row = [&](bool all, int32_t bucket, const std::vector<std::size_t>& indices) {
    for (std::size_t w = 0; w < report.Walkers.size(); ++w) {
      RowBuilder b;
      for (const std::size_t i : indices) b.Add(report.Problems[i], report.Results[i], w);
      report.Rows.push_back(b.Finish(all, bucket, report.Walkers[w]));
    }
  };
  for (const auto& [bucket, indices] : buckets) row(false, bucket, indices);
  std::vector<std::size_t> every(report.Problems.size());
  for (std::size_t i = 0; i < every.size(); ++i) every[i] = i;
  // Ranked afresh from all problems, because a median or P95 cannot be derived from those of the
  // buckets.
  row(true, 0, every);
}

}  // namespace contournav::eval
