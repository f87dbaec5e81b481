// Scenario files for benchmark maps that come without them, in the standard format of the grid
// benchmark sets: a line "version 1", then one problem a line, TAB-separated: bucket, map file
// name, map width, map height, start x, start y, goal x, goal y, optimal length with 8 decimals;
// cells (x, y) with (0, 0) the top left.
//
// The optimal length is the octile shortest path between the cells under the sets' own rule:
// eight neighbours, a straight move costs 1 and a diagonal one sqrt(2), and a diagonal move needs
// both cells beside it passable (no corner cutting). The bucket of a problem is floor(optimal / 4).
//
// The problems: starts drawn at random among the passable cells of the largest piece that rule
// connects (the first in row-major order among equally large ones), with a 64-bit Mersenne twister
// and a draw of our own (the library's distributions differ between platforms), so one seed gives
// the same file everywhere. One Dijkstra search from each start gives every cell's distance; each
// bucket that still wants problems and has cells at that distance from the start takes one of them,
// drawn at random, as a goal (never the start itself). Starts are drawn until every bucket below
// the longest reached so far (and below the most buckets asked for) is full, or 50 starts for
// every problem a bucket holds have been drawn; the file keeps the buckets from 0 up to the first
// that is not full, each with the same number of problems, in order of bucket and then of drawing.
// Cost: O(cells) a start (Dijkstra's search with buckets of width 1, as no move costs less), the
// search's storage reused from one start to the next.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/map_text.h"

namespace contournav::eval {

struct ScenarioDrawOptions {
  uint64_t Seed = 1;
  int32_t PerBucket = 10;                           // problems in each bucket, 1 and more
  int32_t MaxBuckets = INT32_MAX;                   // buckets 0..MaxBuckets - 1 at most, 1 and more
  static constexpr int32_t kStartsPerProblem = 50;  // starts drawn at most: this times PerBucket
};

struct DrawnProblem {
  int32_t Bucket = 0;
  int32_t StartX = 0;  // [Units: source cells]
  int32_t StartY = 0;
  int32_t GoalX = 0;
  int32_t GoalY = 0;
  double Optimal = 0;  // [Units: cells] octile length
  friend bool operator==(const DrawnProblem&, const DrawnProblem&) = default;
};

// Octile distances without corner cutting from one cell to every cell of a grid; the storage
// lives as long as the object, so one object serves many starts.
class OctileDistances {
 public:
  static constexpr double kUnreachable = -1;

  explicit OctileDistances(const SourceGrid& grid);

  // Distances from passable cell (x, y), indexed y * width + x; kUnreachable for blocked cells and
  // for cells no route reaches. Valid until the next call.
  const std::vector<double>& From(int32_t x, int32_t y);

 private:
  struct Entry {
    double Distance;
    uint32_t Cell;  // y * width + x
  };

  int32_t width_ = 0;
  std::vector<uint8_t> passable_;  // with a blocked border: cell (x, y) at (y + 1) (w + 2) + x + 1
  std::vector<double> distances_;
  // The open cells by whole distance, bucket d % 3 for distances d..d + 1.
  std::array<std::vector<Entry>, 3> buckets_;
};

// The passable cells of the largest piece, as y * width + x in increasing order; empty when no
// cell is passable.
std::vector<uint32_t> LargestPiece(const SourceGrid& grid);

// The problems of a scenario for `grid` (see above), ordered by bucket.
std::vector<DrawnProblem> DrawScenario(const SourceGrid& grid, const ScenarioDrawOptions& options);

// The scenario file's text: "version 1" and one line per problem, each ended by "\n".
std::string ScenarioFileText(const std::vector<DrawnProblem>& problems, std::string_view mapName,
                             int32_t width, int32_t height);

}  // namespace contournav::eval
