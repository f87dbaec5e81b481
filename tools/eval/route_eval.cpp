/*
 * Measures how long a walker's routes are against the shortest ones. Start pixels come from cell
 * centres, all free pixels or a seeded sample; EvaluateRoutes finds the distances to the target in
 * one search, then has the threads of ForEachIndex call WalkOnce for each start and fill one
 * result slot each. Summarise counts the outcomes and ranks the length ratios of the arrived
 * walks. The threads share the map and the distances for reading, and an atomic counter hands out
 * the work. The map needs its target set before the walks begin.
 */
#include "eval/route_eval.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

#include "nav/route.h"
#include "nav/step.h"

namespace contournav::eval {

std::vector<RouteStart> CellCentreStarts(const GridMap& map) {
  std::vector<RouteStart> starts;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      // Cells are 8 pixels wide, so cell (2, 3) gives pixel (20, 28).
      if (map.CellStates[x][y] != csWall) starts.push_back({8 * x + 4, 8 * y + 4});
    }
  }
  return starts;
}

std::vector<RouteStart> FreePixelStarts(const GridMap& map) {
  std::vector<RouteStart> starts;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (map.CellStates[x][y] == csWall) continue;
      for (int i = 0; i < CellPx; ++i) {
        for (int j = 0; j < CellPx; ++j) starts.push_back({8 * x + i, 8 * y + j});
      }
    }
  }
  return starts;
}

std::vector<RouteStart> SampleStarts(const GridMap& map, std::size_t count, uint64_t seed) {
  const std::vector<RouteStart> all = FreePixelStarts(map);
  // A larger count is cut to all free pixels. This also keeps the divisor below at 1 or more,
  // since i stays under order.size().
  count = std::min(count, all.size());
  std::vector<std::size_t> order(all.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // The modulo keeps the draw the same on every standard library (the distributions of <random>
  // may differ); its bias is below 2^-40 for fewer than 2^24 pixels.
  std::mt19937_64 rng(seed);
  for (std::size_t i = 0; i < count; ++i) {
    // Slots before i are settled, so j is drawn from i onwards and no pixel can be picked twice.
    const std::size_t j = i + static_cast<std::size_t>(rng() % (order.size() - i));
    std::swap(order[i], order[j]);
  }
  order.resize(count);
  // Sorting the drawn indices brings the sample back into the order of FreePixelStarts.
  std::sort(order.begin(), order.end());
  std::vector<RouteStart> starts;
  starts.reserve(count);
  for (std::size_t i : order) starts.push_back(all[i]);
  return starts;
}

namespace {

// Counts the straight and diagonal steps of ContourNav's walk as it decides them.
struct LengthCounter {
  int32_t Diagonal = 0;
  int32_t Straight = 0;
  void OnDecision(const RouteDecision& d) {
    if (d.Step.StepX != 0 && d.Step.StepY != 0) {
      ++Diagonal;
    } else if (!d.Step.Stops()) {
      // The zero step that ends a walk counts as neither kind, so it adds no length.
      ++Straight;
    }
  }
  void OnLoop(const RouteLoop&) {}
};

}  // namespace

WalkSummary WalkOnce(const GridMap& map, Walker walker, RouteStart start, bool withBound) {
  if (walker == Walker::Contour) {
    LengthCounter length;
    const RouteResult walk = WalkRoute(map, start.X, start.Y, length);
    // With 3 straight and 2 diagonal steps the length is 3 + 2 * 1.414, about 5.83 px. The bound
    // fields keep their default false, and withBound has no effect on this walker.
    return {walk.Outcome, walk.Steps, length.Straight + std::sqrt(2.0) * length.Diagonal};
  }
  const BugResult walk = WalkBug(map, walker, start, nullptr, withBound);
  return {walk.Outcome, walk.Steps, walk.EuclideanLength, walk.HasBound, walk.OverBound};
}

void ForEachIndex(std::size_t total, unsigned threads, std::size_t chunk,
                  const std::function<IndexWork()>& makeWork, const ProgressFn& progress) {
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  std::mutex mutex;
  std::condition_variable finished;
  unsigned running = std::max(1u, threads);

  auto work = [&] {
    // Runs on the worker's own thread, so makeWork can be called by several threads at once and
    // must allow that.
    const IndexWork one = makeWork();
    for (;;) {
      // Each fetch_add claims a range no other thread gets. With total 20 and chunk 8 the ranges
      // are 0..7, 8..15 and 16..19, and the next claim, 24, ends its worker. A chunk of 0 would
      // never move the counter on.
      const std::size_t begin = next.fetch_add(chunk);
      if (begin >= total) break;
      const std::size_t end = std::min(total, begin + chunk);
      for (std::size_t i = begin; i < end; ++i) one(i);
      done.fetch_add(end - begin);
    }
    const std::lock_guard<std::mutex> lock(mutex);
    // The count drops under the mutex, so the last worker cannot slip its notice in between the
    // waiter's check of running and its sleep.
    if (--running == 0) finished.notify_one();
  };

  std::vector<std::thread> workers;
  for (unsigned t = 0; t < std::max(1u, threads); ++t) workers.emplace_back(work);
  {
    std::unique_lock<std::mutex> lock(mutex);
    // A timeout with workers still running gives false and leads to a progress call, which keeps
    // progress on the calling thread.
    while (!finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; })) {
      if (progress) progress(done.load(), total);
    }
  }
  // A worker may still be releasing the mutex after running reaches 0; joining keeps the locals it
  // refers to alive until it has ended.
  for (std::thread& w : workers) w.join();
  if (progress) progress(total, total);
}

std::vector<StartResult> EvaluateRoutes(const GridMap& map, std::span<const RouteStart> starts,
                                        unsigned threads, const ProgressFn& progress,
                                        Walker walker) {
  const std::vector<int32_t> shortest = ShortestStepsToArrival(map, map.TargetX, map.TargetY);
  // Sized in advance so that each worker assigns its own elements without a lock and the order
  // follows starts, whichever thread finishes first.
  std::vector<StartResult> results(starts.size());
  constexpr std::size_t kChunk = 8;  // starts taken at a time by a worker
  auto makeWork = [&]() -> IndexWork {
    return [&](std::size_t i) {
      const RouteStart s = starts[i];
      const WalkSummary w = WalkOnce(map, walker, s);
      results[i] = {s,          w.Outcome,  w.Steps, shortest[PixelIndex(map, s.X, s.Y)],
                    w.HasBound, w.OverBound};
    };
  };
  ForEachIndex(starts.size(), threads, kChunk, makeWork, progress);
  return results;
}

bool HasLengthRatio(const StartResult& r) {
  return r.Outcome == RouteOutcome::Arrived && r.Shortest != kNoRoute;
}

double LengthRatio(const StartResult& r) {
  if (r.Shortest == 0) return 1.0;  // a start inside the arrival box walks 0 steps
  return static_cast<double>(r.Steps) / static_cast<double>(r.Shortest);
}

double NearestRank(std::span<const double> sorted, double q) {
  const double n = static_cast<double>(sorted.size());
  // For 10 values, q 0.95 gives rank 10 and q 0.5 gives rank 5, the lower of the two middle
  // values. The lower limit of 1 covers q = 0, the upper one a rank beyond the list.
  const auto rank = static_cast<std::size_t>(std::max(1.0, std::ceil(q * n)));
  return sorted[std::min(rank, sorted.size()) - 1];
}

Summary Summarise(std::span<const StartResult> results) {
  Summary s;
  s.Starts = results.size();
  std::vector<double> ratios;
  for (const StartResult& r : results) {
    switch (r.Outcome) {
      case RouteOutcome::Arrived:
        ++s.Arrived;
        break;
      case RouteOutcome::GaveUp:
        ++s.GaveUp;
        break;
      case RouteOutcome::Stopped:
        ++s.Stopped;
        break;
    }
    if (HasLengthRatio(r)) ratios.push_back(LengthRatio(r));
    s.HasBound = s.HasBound || r.HasBound;
    s.OverBound += r.OverBound;
  }
  s.Measured = ratios.size();
  const RankedFigures f = RankFigures(ratios);
  s.Median = f.Median;
  s.Mean = f.Mean;
  s.P95 = f.P95;
  s.Max = f.Max;
  return s;
}

RankedFigures RankFigures(std::vector<double>& values) {
  RankedFigures f;
  if (values.empty()) return f;
  std::sort(values.begin(), values.end());
  // Adding up after the sort makes the rounding of the mean independent of the order in which the
  // values came.
  double sum = 0;
  for (const double v : values) sum += v;
  f.Mean = sum / static_cast<double>(values.size());
  f.Median = NearestRank(values, 0.5);
  f.P95 = NearestRank(values, 0.95);
  f.Max = values.back();
  return f;
}

}  // namespace contournav::eval
