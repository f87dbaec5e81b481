#include "eval/shortest_search.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>

namespace contournav::eval {
namespace {

// The eight moves as packed offsets (x in the low half, y in the high half, two's complement
// wrapping: a neighbour of a map pixel never leaves the bordered label grid).
constexpr uint32_t PackedMove(int32_t dx, int32_t dy) {
  return static_cast<uint32_t>(dy * 65536 + dx);
}
constexpr uint32_t kMoves[8] = {PackedMove(-1, 0), PackedMove(-1, -1), PackedMove(0, -1),
                                PackedMove(1, -1), PackedMove(1, 0),   PackedMove(1, 1),
                                PackedMove(0, 1),  PackedMove(-1, 1)};

// Chebyshev distance from (x, y) to the box of (tx, ty): 0 inside it.
inline int32_t BoxDistance(int32_t x, int32_t y, int32_t tx, int32_t ty) {
  return std::max({0, std::abs(x - tx) - 7, std::abs(y - ty) - 7});
}

// A label holds the steps modulo 8, plus 1 so that 0 means "not reached".
inline uint8_t LabelOf(int32_t steps) {
  return static_cast<uint8_t>(1 + (steps & 7));
}

}  // namespace

FreeCellGrid FreeCellsOf(const GridMap& map) {
  FreeCellGrid grid{map.Width(), map.Height(), {}};
  grid.Free.resize(static_cast<std::size_t>(grid.Width) * static_cast<std::size_t>(grid.Height));
  for (int32_t y = 0; y < grid.Height; ++y) {
    for (int32_t x = 0; x < grid.Width; ++x) {
      grid.Free[static_cast<std::size_t>(y) * static_cast<std::size_t>(grid.Width) +
                static_cast<std::size_t>(x)] = IsFree(map, x, y) ? 1 : 0;
    }
  }
  return grid;
}

ShortestSearch::ShortestSearch(const GridMap& map) : ShortestSearch(FreeCellsOf(map)) {}

ShortestSearch::ShortestSearch(const FreeCellGrid& cells)
    : pixelWidth_(cells.Width * CellPx),
      pixelHeight_(cells.Height * CellPx),
      cellStride_(static_cast<std::size_t>(cells.Width) + 2),
      cells_(cellStride_ * (static_cast<std::size_t>(cells.Height) + 2), 0),
      labelStride_(static_cast<std::size_t>(pixelWidth_) + 2),
      labels_(labelStride_ * (static_cast<std::size_t>(pixelHeight_) + 2), 0),
      firstTouched_(static_cast<std::size_t>(pixelHeight_) + 2, UINT32_MAX),
      lastTouched_(static_cast<std::size_t>(pixelHeight_) + 2, 0) {
  assert(cells.Width >= 1 && cells.Height >= 1 && pixelWidth_ + 2 < 65536 &&
         pixelHeight_ + 2 < 65536);
  assert(cells.Free.size() ==
         static_cast<std::size_t>(cells.Width) * static_cast<std::size_t>(cells.Height));
  for (std::size_t y = 0; y < static_cast<std::size_t>(cells.Height); ++y) {
    for (std::size_t x = 0; x < static_cast<std::size_t>(cells.Width); ++x) {
      cells_[(y + 1) * cellStride_ + x + 1] =
          cells.Free[y * static_cast<std::size_t>(cells.Width) + x] != 0 ? 1 : 0;
    }
  }
}

std::size_t ShortestSearch::BytesKept() const {
  return cells_.size() + labels_.size() +
         (firstTouched_.size() + lastTouched_.size()) * sizeof(uint32_t);
}

int32_t ShortestSearch::Steps(RouteStart start, RouteStart target) {
  if (InArrivalBox(start.X, start.Y, target.X, target.Y)) return 0;
  // A box that misses the map has no free pixel; this also keeps the coordinates below small.
  if (int64_t{target.X} + 7 < 0 || int64_t{target.Y} + 7 < 0 ||
      int64_t{target.X} - 7 >= pixelWidth_ || int64_t{target.Y} - 7 >= pixelHeight_) {
    return kNoRoute;
  }
  const int32_t steps = Search(start, target);
  ClearTouched();
  for (std::vector<Packed>& stack : open_) stack.clear();
  openCount_ = 0;
  return steps;
}

void ShortestSearch::Touch(Packed p) {
  const uint32_t x = p & 0xFFFFu;
  const uint32_t y = p >> 16;
  firstTouched_[y] = std::min(firstTouched_[y], x);
  lastTouched_[y] = std::max(lastTouched_[y], x);
  topTouched_ = std::min(topTouched_, y);
  bottomTouched_ = std::max(bottomTouched_, y);
}

void ShortestSearch::Push(Packed p, int32_t f) {
  open_[static_cast<std::size_t>(f & 3)].push_back(p);
  ++openCount_;
}

int32_t ShortestSearch::Search(RouteStart start, RouteStart target) {
  targetX_ = target.X + 1;
  targetY_ = target.Y + 1;
  // The start is not entered: its neighbours on the map are, each one step away.
  if (OnMap(start.X, start.Y)) {
    const Packed s = static_cast<Packed>(start.X + 1) | static_cast<Packed>(start.Y + 1) << 16;
    Label(s) = LabelOf(0);
    Touch(s);
  }
  int32_t least = INT32_MAX;  // the least f in the open list
  for (int k = 0; k < 8; ++k) {
    const int32_t x = start.X + Dir8X[k];
    const int32_t y = start.Y + Dir8Y[k];
    if (!OnMap(x, y)) continue;
    const Packed q = static_cast<Packed>(x + 1) | static_cast<Packed>(y + 1) << 16;
    if (!MayEnter(q)) continue;
    const int32_t h = BoxDistance(x + 1, y + 1, targetX_, targetY_);
    if (h == 0) return 1;
    Label(q) = LabelOf(1);
    Touch(q);
    Push(q, 1 + h);
    least = std::min(least, 1 + h);
  }
  for (int32_t f = least; openCount_ > 0;) {
    std::vector<Packed>& stack = open_[static_cast<std::size_t>(f & 3)];
    if (stack.empty()) {
      ++f;
      continue;
    }
    const Packed p = stack.back();
    stack.pop_back();
    --openCount_;
    const auto px = static_cast<int32_t>(p & 0xFFFFu);
    const auto py = static_cast<int32_t>(p >> 16);
    const int32_t g = f - BoxDistance(px, py, targetX_, targetY_);
    if (Label(p) != LabelOf(g)) continue;  // a route to p shorter than this entry's came since
    const int32_t next = g + 1;
    for (const uint32_t move : kMoves) {
      const Packed q = p + move;
      if (!MayEnter(q)) continue;
      uint8_t& label = Label(q);
      // Known with at most `next` steps: the known steps lie within 2 of `next`.
      if (label != 0 && ((next - (label - 1)) & 7) < 4) continue;
      const int32_t h = BoxDistance(static_cast<int32_t>(q & 0xFFFFu),
                                    static_cast<int32_t>(q >> 16), targetX_, targetY_);
      // From a pixel one step from the box, at the least f: no route arrives in fewer steps.
      if (h == 0) return next;
      label = LabelOf(next);
      Touch(q);
      Push(q, next + h);
    }
  }
  return kNoRoute;
}

void ShortestSearch::ClearTouched() {
  for (uint32_t y = topTouched_; y <= bottomTouched_ && y < firstTouched_.size(); ++y) {
    if (firstTouched_[y] > lastTouched_[y]) continue;
    std::memset(&labels_[y * labelStride_ + firstTouched_[y]], 0,
                lastTouched_[y] - firstTouched_[y] + 1);
    firstTouched_[y] = UINT32_MAX;
    lastTouched_[y] = 0;
  }
  topTouched_ = UINT32_MAX;
  bottomTouched_ = 0;
}

}  // namespace contournav::eval
