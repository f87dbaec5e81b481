#include "eval/scenario_maker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace contournav::eval {
namespace {

constexpr double kDiagonal = 1.4142135623730951;  // sqrt(2)

// The eight moves: the four straight ones first, then the diagonals.
constexpr int32_t kMoveX[8] = {1, -1, 0, 0, 1, 1, -1, -1};
constexpr int32_t kMoveY[8] = {0, 0, 1, -1, 1, -1, 1, -1};

// Passable cells with a blocked border, so that a neighbour of any cell can be read unchecked.
std::vector<uint8_t> BorderedCells(const SourceGrid& grid) {
  const auto stride = static_cast<std::size_t>(grid.Width) + 2;
  std::vector<uint8_t> cells(stride * (static_cast<std::size_t>(grid.Height) + 2), 0);
  for (int32_t y = 0; y < grid.Height; ++y) {
    for (int32_t x = 0; x < grid.Width; ++x) {
      cells[static_cast<std::size_t>(y + 1) * stride + static_cast<std::size_t>(x) + 1] =
          grid.Passable(x, y) ? 1 : 0;
    }
  }
  return cells;
}

// Whether the move k from bordered cell index b may be made: the cell it enters passable and,
// for a diagonal, both cells beside it too.
bool MayMove(const std::vector<uint8_t>& cells, std::size_t stride, std::size_t b, int k) {
  const auto dx = static_cast<std::ptrdiff_t>(kMoveX[k]);
  const auto dy = static_cast<std::ptrdiff_t>(kMoveY[k]) * static_cast<std::ptrdiff_t>(stride);
  const auto at = [&](std::ptrdiff_t d) {
    return cells[static_cast<std::size_t>(static_cast<std::ptrdiff_t>(b) + d)] != 0;
  };
  if (!at(dx + dy)) return false;
  return k < 4 || (at(dx) && at(dy));
}

// r() mod n: a draw of our own, the same on every platform (its bias, n / 2^64, is below 2^-37
// for the largest grids read).
uint64_t Draw(std::mt19937_64& random, uint64_t n) {
  return random() % n;
}

int32_t BucketOf(double optimal) {
  return static_cast<int32_t>(std::floor(optimal / 4.0));
}

// How many buckets from 0 on are full.
int32_t FullBuckets(const std::vector<std::vector<DrawnProblem>>& buckets, int32_t perBucket) {
  int32_t full = 0;
  while (full < static_cast<int32_t>(buckets.size()) &&
         static_cast<int32_t>(buckets[static_cast<std::size_t>(full)].size()) >= perBucket)
    ++full;
  return full;
}

// The problems drawn so far, by bucket, and the draw of the goals for one start.
struct GoalDraw {
  const ScenarioDrawOptions& Options;
  uint32_t Width = 0;  // [Units: source cells]
  std::mt19937_64 Random;
  std::vector<std::vector<DrawnProblem>> Buckets;
  std::vector<uint32_t> Counts;  // cells at each bucket's distance from the start
  std::vector<uint32_t> Picks;   // which of them becomes the goal, or UINT32_MAX for none

  // The bucket of a distance from the start, or -1 for the start, unreachable cells and buckets
  // past the last one asked for.
  int32_t Wanted(double length) const {
    return length > 0 && BucketOf(length) < Options.MaxBuckets ? BucketOf(length) : -1;
  }

  // One goal, drawn among the cells at its distance, for each bucket the start reaches that still
  // wants problems.
  void TakeGoals(uint32_t start, const std::vector<double>& d) {
    Counts.assign(Counts.size(), 0);
    for (const double length : d) {
      const int32_t b = Wanted(length);
      if (b < 0) continue;
      if (static_cast<std::size_t>(b) >= Counts.size())
        Counts.resize(static_cast<std::size_t>(b) + 1, 0);
      ++Counts[static_cast<std::size_t>(b)];
    }
    if (Buckets.size() < Counts.size()) Buckets.resize(Counts.size());
    Picks.assign(Counts.size(), UINT32_MAX);
    for (std::size_t b = 0; b < Counts.size(); ++b) {
      if (Counts[b] > 0 && static_cast<int32_t>(Buckets[b].size()) < Options.PerBucket)
        Picks[b] = static_cast<uint32_t>(Draw(Random, Counts[b]));
    }
    for (uint32_t cell = 0; cell < d.size(); ++cell) {
      const int32_t b = Wanted(d[cell]);
      // Counts down to the pick (once at 0 it wraps round, out of reach of the cells left).
      if (b < 0 || Picks[static_cast<std::size_t>(b)]-- != 0) continue;
      Buckets[static_cast<std::size_t>(b)].push_back(
          {b, static_cast<int32_t>(start % Width), static_cast<int32_t>(start / Width),
           static_cast<int32_t>(cell % Width), static_cast<int32_t>(cell / Width), d[cell]});
    }
  }
};

}  // namespace

OctileDistances::OctileDistances(const SourceGrid& grid)
    : width_(grid.Width),
      passable_(BorderedCells(grid)),
      distances_(static_cast<std::size_t>(grid.Width) * static_cast<std::size_t>(grid.Height)) {}

const std::vector<double>& OctileDistances::From(int32_t x, int32_t y) {
  const auto width = static_cast<std::size_t>(width_);
  const std::size_t stride = width + 2;
  std::fill(distances_.begin(), distances_.end(), kUnreachable);
  const auto start = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x);
  distances_[start] = 0;
  buckets_[0].push_back({0, static_cast<uint32_t>(start)});
  std::size_t pending = 1;
  // Bucket `level` holds the distances level..level + 1; a move adds 1 or sqrt(2), so it fills
  // the next two buckets only, never its own: a cell taken from it has its final distance.
  for (std::size_t level = 0; pending > 0; ++level) {
    std::vector<Entry>& bucket = buckets_[level % buckets_.size()];
    for (const Entry e : bucket) {
      --pending;
      if (e.Distance > distances_[e.Cell]) continue;  // reached more cheaply since
      const std::size_t cx = e.Cell % width;
      const std::size_t cy = e.Cell / width;
      const std::size_t b = (cy + 1) * stride + cx + 1;
      for (int k = 0; k < 8; ++k) {
        if (!MayMove(passable_, stride, b, k)) continue;
        const double d = e.Distance + (k < 4 ? 1.0 : kDiagonal);
        const std::size_t n = (cy + static_cast<std::size_t>(kMoveY[k])) * width + cx +
                              static_cast<std::size_t>(kMoveX[k]);
        if (distances_[n] != kUnreachable && distances_[n] <= d) continue;
        distances_[n] = d;
        buckets_[static_cast<std::size_t>(d) % buckets_.size()].push_back(
            {d, static_cast<uint32_t>(n)});
        ++pending;
      }
    }
    bucket.clear();
  }
  return distances_;
}

std::vector<uint32_t> LargestPiece(const SourceGrid& grid) {
  const auto width = static_cast<std::size_t>(grid.Width);
  const std::size_t stride = width + 2;
  const std::vector<uint8_t> cells = BorderedCells(grid);
  std::vector<uint8_t> seen(cells.size(), 0);
  std::vector<uint32_t> best;
  std::vector<uint32_t> piece;
  for (std::size_t first = 0; first < width * static_cast<std::size_t>(grid.Height); ++first) {
    const std::size_t b0 = (first / width + 1) * stride + first % width + 1;
    if (cells[b0] == 0 || seen[b0] != 0) continue;
    piece.assign(1, static_cast<uint32_t>(first));
    seen[b0] = 1;
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const std::size_t b = (piece[i] / width + 1) * stride + piece[i] % width + 1;
      for (int k = 0; k < 8; ++k) {
        if (!MayMove(cells, stride, b, k)) continue;
        const std::size_t n =
            static_cast<std::size_t>(static_cast<std::ptrdiff_t>(b) +
                                     kMoveY[k] * static_cast<std::ptrdiff_t>(stride) + kMoveX[k]);
        if (seen[n] != 0) continue;
        seen[n] = 1;
        piece.push_back(static_cast<uint32_t>((n / stride - 1) * width + n % stride - 1));
      }
    }
    if (piece.size() > best.size()) best.swap(piece);
  }
  std::sort(best.begin(), best.end());
  return best;
}

std::vector<DrawnProblem> DrawScenario(const SourceGrid& grid, const ScenarioDrawOptions& options) {
  const std::vector<uint32_t> piece = LargestPiece(grid);
  if (piece.size() < 2) return {};
  GoalDraw draw{options, static_cast<uint32_t>(grid.Width), std::mt19937_64(options.Seed), {}, {},
                {}};
  OctileDistances search(grid);
  const int64_t maxStarts = int64_t{ScenarioDrawOptions::kStartsPerProblem} * options.PerBucket;
  for (int64_t s = 0; s < maxStarts; ++s) {
    const auto reached = static_cast<int32_t>(
        std::min<std::size_t>(draw.Buckets.size(), static_cast<std::size_t>(options.MaxBuckets)));
    if (s > 0 && FullBuckets(draw.Buckets, options.PerBucket) >= reached) break;
    const uint32_t start = piece[Draw(draw.Random, piece.size())];
    draw.TakeGoals(start, search.From(static_cast<int32_t>(start % draw.Width),
                                      static_cast<int32_t>(start / draw.Width)));
  }
  std::vector<DrawnProblem> problems;
  for (int32_t b = 0; b < FullBuckets(draw.Buckets, options.PerBucket); ++b) {
    const auto& bucket = draw.Buckets[static_cast<std::size_t>(b)];
    problems.insert(problems.end(), bucket.begin(), bucket.begin() + options.PerBucket);
  }
  return problems;
}

std::string ScenarioFileText(const std::vector<DrawnProblem>& problems, std::string_view mapName,
                             int32_t width, int32_t height) {
  std::string text = "version 1\n";
  const std::string map(mapName);
  char optimal[64];
  for (const DrawnProblem& p : problems) {
    std::snprintf(optimal, sizeof optimal, "%.8f", p.Optimal);
    text += std::to_string(p.Bucket) + "\t" + map;
    for (const int32_t v : {width, height, p.StartX, p.StartY, p.GoalX, p.GoalY})
      text += "\t" + std::to_string(v);
    text += "\t" + std::string(optimal) + "\n";
  }
  return text;
}

}  // namespace contournav::eval
