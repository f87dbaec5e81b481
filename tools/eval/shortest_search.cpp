#include "eval/shortest_search.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>

namespace contournav::eval {
namespace {

// The label of a pixel no step may enter: a wall cell's, or the border's.
constexpr uint8_t kWallLabel = 0xFF;

// [Units: px] The wall border round the labels: a start one pixel off the map still has all its
// neighbours in the label grid.
constexpr int32_t kBorder = 2;

// The row of clean labels for label row y: map pixel row y - kBorder lies in cell row
// (y - kBorder) / 8, clean row 1 + that; the border rows lie in the wall rows before and after.
constexpr std::size_t CleanRow(std::size_t y) {
  return (y + CellPx - kBorder) / CellPx;
}

// [Units: pixels expanded per step of the Chebyshev distance] What the search with the Chebyshev
// distance alone may spend before the cells' bound takes over.
constexpr int64_t kPlainBudget = 8;

// What Search returns when its budget ran out.
constexpr int32_t kOverBudget = -2;

// Chebyshev distance from (x, y) to the box of (tx, ty): 0 inside it.
inline int32_t BoxDistance(int32_t x, int32_t y, int32_t tx, int32_t ty) {
  return std::max({0, std::abs(x - tx) - 7, std::abs(y - ty) - 7});
}

// A label holds the steps modulo 8, plus 1 so that 0 means "not reached".
inline uint8_t LabelOf(int32_t steps) {
  return static_cast<uint8_t>(1 + (steps & 7));
}

inline uint32_t Pack(int32_t x, int32_t y) {
  return static_cast<uint32_t>(x) | static_cast<uint32_t>(y) << 16;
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
      labelStride_(static_cast<std::size_t>(pixelWidth_ + 2 * kBorder)),
      labels_(labelStride_ * static_cast<std::size_t>(pixelHeight_ + 2 * kBorder)),
      cleanRows_(labelStride_ * static_cast<std::size_t>(cells.Height + 2), kWallLabel),
      firstTouched_(static_cast<std::size_t>(pixelHeight_ + 2 * kBorder), INT32_MAX),
      lastTouched_(static_cast<std::size_t>(pixelHeight_ + 2 * kBorder), -1),
      bound_(cells) {
  assert(cells.Width >= 1 && cells.Height >= 1 && pixelWidth_ + 2 * kBorder < 65536 &&
         pixelHeight_ + 2 * kBorder < 65536);
  assert(cells.Free.size() ==
         static_cast<std::size_t>(cells.Width) * static_cast<std::size_t>(cells.Height));
  const auto width = static_cast<std::size_t>(cells.Width);
  for (std::size_t cy = 0; cy < static_cast<std::size_t>(cells.Height); ++cy) {
    uint8_t* row = &cleanRows_[(cy + 1) * labelStride_ + kBorder];
    for (std::size_t px = 0; px < static_cast<std::size_t>(pixelWidth_); ++px) {
      row[px] = cells.Free[cy * width + px / CellPx] != 0 ? 0 : kWallLabel;
    }
  }
  for (std::size_t y = 0; y < firstTouched_.size(); ++y) {
    std::memcpy(&labels_[y * labelStride_], &cleanRows_[CleanRow(y) * labelStride_], labelStride_);
  }
  const auto stride = static_cast<std::ptrdiff_t>(labelStride_);
  for (int k = 0; k < 8; ++k) moves_[static_cast<std::size_t>(k)] = Dir8Y[k] * stride + Dir8X[k];
}

std::size_t ShortestSearch::BytesKept() const {
  return labels_.size() + cleanRows_.size() +
         (firstTouched_.size() + lastTouched_.size()) * sizeof(int32_t) + bound_.BytesKept();
}

int32_t ShortestSearch::Steps(RouteStart start, RouteStart target) {
  if (InArrivalBox(start.X, start.Y, target.X, target.Y)) return 0;
  // A box that misses the map has no free pixel; this also keeps the coordinates below small.
  if (int64_t{target.X} + 7 < 0 || int64_t{target.Y} + 7 < 0 ||
      int64_t{target.X} - 7 >= pixelWidth_ || int64_t{target.Y} - 7 >= pixelHeight_) {
    return kNoRoute;
  }
  // Only a start on the map or next to it has a neighbour on the map.
  if (start.X < -1 || start.Y < -1 || start.X > pixelWidth_ || start.Y > pixelHeight_) {
    return kNoRoute;
  }
  // First with the Chebyshev distance alone, for as many pixels as an open map would need; where
  // walls keep the route from the straight line, again with the cells' bound.
  useBound_ = false;
  const int64_t chebyshev = std::max({int64_t{0}, std::abs(int64_t{start.X} - target.X) - 7,
                                      std::abs(int64_t{start.Y} - target.Y) - 7});
  int32_t steps = Search(start, target, kPlainBudget * (chebyshev + CellPx));
  Reset();
  if (steps != kOverBudget) return steps;
  useBound_ = true;
  steps = bound_.Prepare(target, start) ? Search(start, target, INT64_MAX) : kNoRoute;
  bound_.Clear();
  Reset();
  return steps;
}

void ShortestSearch::Reset() {
  ClearTouched();
  for (std::vector<Entry>& stack : open_) stack.clear();
  openCount_ = 0;
  least_ = INT32_MAX;
}

void ShortestSearch::Expand(Packed p, int32_t g) {
  const auto x = static_cast<int32_t>(p & 0xFFFFu);
  const auto y = static_cast<int32_t>(p >> 16);
  for (auto r = static_cast<std::size_t>(y - 1); r <= static_cast<std::size_t>(y + 1); ++r) {
    firstTouched_[r] = std::min(firstTouched_[r], x - 1);
    lastTouched_[r] = std::max(lastTouched_[r], x + 1);
  }
  topTouched_ = std::min(topTouched_, y - 1);
  bottomTouched_ = std::max(bottomTouched_, y + 1);
  uint8_t* here = &labels_[IndexOf(p)];
  const int32_t next = g + 1;
  for (int k = 0; k < 8; ++k) {
    uint8_t& label = here[moves_[static_cast<std::size_t>(k)]];
    if (label == kWallLabel) continue;
    // Known with at most `next` steps: the known steps lie within 2 of `next`.
    if (label != 0 && ((next - (label - 1)) & 7) < 4) continue;
    const int32_t qx = x + Dir8X[k];
    const int32_t qy = y + Dir8Y[k];
    const int32_t box = BoxDistance(qx, qy, targetX_, targetY_);
    // From a pixel one step from the box, at the least f: no route arrives in fewer steps.
    if (box == 0) {
      arrived_ = next;
      return;
    }
    label = LabelOf(next);
    const int32_t h = useBound_ ? std::max(box, bound_.At(qx - kBorder, qy - kBorder)) : box;
    Push(Pack(qx, qy), next, next + h);
  }
}

int32_t ShortestSearch::Search(RouteStart start, RouteStart target, int64_t budget) {
  targetX_ = target.X + kBorder;
  targetY_ = target.Y + kBorder;
  arrived_ = kNoRoute;
  // The start is expanded whatever its cell: a start in a wall may step into a free neighbour.
  const Packed s = Pack(start.X + kBorder, start.Y + kBorder);
  uint8_t& startLabel = labels_[IndexOf(s)];
  if (startLabel != kWallLabel) startLabel = LabelOf(0);
  Expand(s, 0);
  // The start's neighbours lie within 2 steps of each other, so their f lie 0 to 2 above the
  // least; and f never falls.
  for (int32_t f = least_; arrived_ == kNoRoute && openCount_ > 0;) {
    std::vector<Entry>& stack = open_[static_cast<std::size_t>(f & 3)];
    if (stack.empty()) {
      ++f;
      continue;
    }
    const Entry e = stack.back();
    stack.pop_back();
    --openCount_;
    // A later entry of the pixel carries a shorter route to it: this one is stale.
    if (labels_[IndexOf(e.P)] != LabelOf(e.G)) continue;
    if (--budget < 0) return kOverBudget;
    Expand(e.P, e.G);
  }
  return arrived_;
}

void ShortestSearch::ClearTouched() {
  for (int32_t y = topTouched_; y <= bottomTouched_; ++y) {
    const auto row = static_cast<std::size_t>(y);
    const int32_t from = firstTouched_[row];
    const int32_t to = lastTouched_[row];
    if (from > to) continue;
    std::memcpy(&labels_[row * labelStride_ + static_cast<std::size_t>(from)],
                &cleanRows_[CleanRow(row) * labelStride_ + static_cast<std::size_t>(from)],
                static_cast<std::size_t>(to - from + 1));
    firstTouched_[row] = INT32_MAX;
    lastTouched_[row] = -1;
  }
  topTouched_ = INT32_MAX;
  bottomTouched_ = 0;
}

}  // namespace contournav::eval
