#include "session/stroke_line.h"

#include <algorithm>

#include "session/client_area.h"

namespace contournav {
namespace {

uint64_t Extent(int from, int to) {
  return static_cast<uint64_t>(to > from ? int64_t{to} - from : int64_t{from} - to);
}

// The cell of a client pixel, truncating toward zero as the window's positions do, clamped.
int32_t ClampedCell(int64_t px) {
  const int64_t cell = (px - MapOrigin) / CellPx;
  return static_cast<int32_t>(
      std::clamp<int64_t>(cell, StrokeLine::kLowCell, StrokeLine::kHighCell));
}

// round(i * d / n), halves up, for i, d <= n < 2^32: i * d fits in 64 bits.
int64_t Offset(uint64_t i, uint64_t d, uint64_t n) {
  const uint64_t product = i * d;
  const uint64_t quotient = product / n;
  return static_cast<int64_t>(quotient + (2 * (product % n) >= n ? 1 : 0));
}

}  // namespace

StrokeLine::StrokeLine(int fromX, int fromY, int toX, int toY)
    : fromX_(fromX),
      fromY_(fromY),
      dx_(Extent(fromX, toX)),
      dy_(Extent(fromY, toY)),
      signX_(toX < fromX ? -1 : 1),
      signY_(toY < fromY ? -1 : 1),
      steps_(std::max(dx_, dy_)),
      next_(steps_ == 0 ? 0 : 1) {}

StrokeLine::Cell StrokeLine::CellAt(uint64_t i) const {
  if (steps_ == 0) return {ClampedCell(fromX_), ClampedCell(fromY_)};
  return {ClampedCell(fromX_ + signX_ * Offset(i, dx_, steps_)),
          ClampedCell(fromY_ + signY_ * Offset(i, dy_, steps_))};
}

bool StrokeLine::Next(int32_t& cellX, int32_t& cellY) {
  if (next_ > steps_) return false;
  const Cell cell = CellAt(next_);
  cellX = cell.X;
  cellY = cell.Y;
  // The run of `cell` ends before the first step whose cell differs: once one coordinate has
  // moved on it never comes back, so the steps of the run are one stretch, found by bisection.
  uint64_t inRun = next_;
  uint64_t after = steps_ + 1;
  if (CellAt(steps_) == cell) {
    next_ = after;
    return true;
  }
  after = steps_;
  while (after - inRun > 1) {
    const uint64_t middle = inRun + (after - inRun) / 2;
    (CellAt(middle) == cell ? inRun : after) = middle;
  }
  next_ = after;
  return true;
}

}  // namespace contournav
