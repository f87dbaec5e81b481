#include "nav/shortest_route.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <utility>

namespace contournav {
namespace {

// The search runs level by level on rows of bits, 64 pixels to a word: a level's frontier grows
// by one pixel in all eight directions at once (each row ORed with the rows above and below, then
// shifted one bit left and right), and what it reaches among the free pixels not reached before
// is the next level. Only the words near the frontier are touched, so a level costs about the
// frontier's length in words, not the map's size.
using Word = uint64_t;

// Rows of bits with an empty row above the first and below the last, and for each row the range
// of words that may be non-zero. Words() words a row.
class BitRows {
 public:
  explicit BitRows(const GridMap& map)
      : words_((map.PixelWidth() + 63) / 64),
        bits_(static_cast<std::size_t>(words_) * static_cast<std::size_t>(map.PixelHeight() + 2)),
        firstWords_(static_cast<std::size_t>(map.PixelHeight() + 2), words_),
        lastWords_(static_cast<std::size_t>(map.PixelHeight() + 2), -1) {}

  int32_t Words() const { return words_; }
  Word* At(int32_t y) { return bits_.data() + static_cast<std::ptrdiff_t>(y + 1) * words_; }
  int32_t& First(int32_t y) { return firstWords_[static_cast<std::size_t>(y + 1)]; }  // or Words()
  int32_t& Last(int32_t y) { return lastWords_[static_cast<std::size_t>(y + 1)]; }    // or -1
  void Mark(int32_t y, int32_t w) {
    First(y) = std::min(First(y), w);
    Last(y) = std::max(Last(y), w);
  }
  void ClearRow(int32_t y) {
    Word* row = At(y);
    for (int32_t w = First(y); w <= Last(y); ++w) row[w] = 0;
    First(y) = words_;
    Last(y) = -1;
  }

 private:
  int32_t words_;
  std::vector<Word> bits_;
  std::vector<int32_t> firstWords_;
  std::vector<int32_t> lastWords_;
};

// The free pixels of the map, row by row: a free cell is eight set bits.
void SetFreePixels(const GridMap& map, BitRows& open) {
  for (int32_t y = 0; y < map.PixelHeight(); ++y) {
    Word* row = open.At(y);
    for (int32_t cx = 0; cx < map.Width(); ++cx) {
      if (map.CellStates[cx][y / CellPx] == csWall) continue;
      row[cx / 8] |= Word{0xFF} << (cx % 8 * 8);
    }
  }
}

// Grows row y of `frontier` by one pixel in every direction into `next`, keeping only pixels of
// `open`, which loses them; every pixel reached gets `level` in `steps`, rows of `width` pixels.
// `column` holds Words() + 2 words. Returns whether any pixel was reached.
bool GrowRow(BitRows& frontier, BitRows& open, BitRows& next, int32_t y, int32_t level,
             std::vector<int32_t>& steps, int32_t width, Word* column) {
  const int32_t words = frontier.Words();
  const int32_t from =
      std::max(0, std::min({frontier.First(y - 1), frontier.First(y), frontier.First(y + 1)}) - 1);
  const int32_t to = std::min(
      words - 1, std::max({frontier.Last(y - 1), frontier.Last(y), frontier.Last(y + 1)}) + 1);
  if (from > to) return false;
  // The three rows ORed, words from..to at column[from + 1..to + 1], with a zero word on either
  // side. (Not zeroed whole: that costs more than the rest of a short row.)
  column[from] = 0;
  column[to + 2] = 0;
  const Word* above = frontier.At(y - 1);
  const Word* on = frontier.At(y);
  const Word* below = frontier.At(y + 1);
  for (int32_t w = from; w <= to; ++w) column[w + 1] = above[w] | on[w] | below[w];
  Word* openRow = open.At(y);
  Word* nextRow = next.At(y);
  bool reached = false;
  for (int32_t w = from; w <= to; ++w) {
    const Word c = column[w + 1];
    Word grown = c | c << 1 | c >> 1 | column[w] >> 63 | column[w + 2] << 63;
    grown &= openRow[w];
    if (grown == 0) continue;
    openRow[w] &= ~grown;
    nextRow[w] = grown;
    next.Mark(y, w);
    reached = true;
    int32_t* row = steps.data() + static_cast<std::ptrdiff_t>(y) * width + w * 64;
    for (Word bits = grown; bits != 0; bits &= bits - 1) row[std::countr_zero(bits)] = level;
  }
  return reached;
}

}  // namespace

std::vector<int32_t> ShortestStepsToArrival(const GridMap& map, int32_t tx, int32_t ty) {
  const int32_t width = map.PixelWidth();
  const int32_t height = map.PixelHeight();
  std::vector<int32_t> steps(PixelCount(map), kNoRoute);
  BitRows open(map);
  SetFreePixels(map, open);
  BitRows frontier(map);
  BitRows next(map);
  std::vector<Word> column(static_cast<std::size_t>(open.Words()) + 2);
  int32_t top = height;  // the rows the frontier spans
  int32_t bottom = -1;
  for (int32_t y = std::max(0, ty - 7); y <= std::min(height - 1, ty + 7); ++y) {
    for (int32_t x = std::max(0, tx - 7); x <= std::min(width - 1, tx + 7); ++x) {
      const int32_t k = x / 64;
      const Word bit = Word{1} << (x % 64);
      if ((open.At(y)[k] & bit) == 0) continue;
      open.At(y)[k] &= ~bit;
      frontier.At(y)[k] |= bit;
      frontier.Mark(y, k);
      steps[PixelIndex(map, x, y)] = 0;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  for (int32_t level = 1; top <= bottom; ++level) {
    int32_t nextTop = height;
    int32_t nextBottom = -1;
    for (int32_t y = std::max(0, top - 1); y <= std::min(height - 1, bottom + 1); ++y) {
      if (!GrowRow(frontier, open, next, y, level, steps, width, column.data())) continue;
      nextTop = std::min(nextTop, y);
      nextBottom = std::max(nextBottom, y);
    }
    for (int32_t y = top; y <= bottom; ++y) frontier.ClearRow(y);
    std::swap(frontier, next);
    top = nextTop;
    bottom = nextBottom;
  }
  return steps;
}

ShortestRoute FindShortestRoute(const GridMap& map, int32_t sx, int32_t sy) {
  const int32_t tx = map.TargetX;
  const int32_t ty = map.TargetY;
  // Without a target, or from a start that arrives already, the walk downhill reads no field.
  if (tx == -1 || InArrivalBox(sx, sy, tx, ty)) return ShortestRouteDownhill(map, {}, sx, sy);
  return ShortestRouteDownhill(map, ShortestStepsToArrival(map, tx, ty), sx, sy);
}

ShortestRoute ShortestRouteDownhill(const GridMap& map, const std::vector<int32_t>& field,
                                    int32_t sx, int32_t sy) {
  ShortestRoute route;
  if (map.TargetX == -1) return route;
  if (InArrivalBox(sx, sy, map.TargetX, map.TargetY)) {
    route.Steps = 0;
    route.Positions.push_back({sx, sy});
    return route;
  }
  const auto stepsAt = [&](int32_t px, int32_t py) {
    return StepMayEnter(map, px, py) ? field[PixelIndex(map, px, py)] : kNoRoute;
  };
  // The first neighbour (in Dir8 order) whose steps to arrival are `steps`, or -1.
  const auto neighbourAt = [&](TracePoint p, int32_t steps) {
    for (int32_t k = 0; k < 8; ++k) {
      if (stepsAt(p.X + Dir8X[k], p.Y + Dir8Y[k]) == steps) return k;
    }
    return -1;
  };
  int32_t nearest = kNoRoute;
  for (int32_t k = 0; k < 8; ++k) {
    const int32_t s = stepsAt(sx + Dir8X[k], sy + Dir8Y[k]);
    if (s != kNoRoute && (nearest == kNoRoute || s < nearest)) nearest = s;
  }
  if (nearest == kNoRoute) return route;
  route.Steps = nearest + 1;
  route.Positions.reserve(static_cast<std::size_t>(route.Steps) + 1);
  // Downhill: every free pixel one step from arrival or more has a neighbour one step closer.
  TracePoint p{sx, sy};
  for (int32_t left = route.Steps; left > 0; --left) {
    route.Positions.push_back(p);
    const int32_t k = neighbourAt(p, left - 1);
    assert(k >= 0);
    p = {p.X + Dir8X[k], p.Y + Dir8Y[k]};
  }
  route.Positions.push_back(p);
  return route;
}

}  // namespace contournav
