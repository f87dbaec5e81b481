#include "eval/cell_step_bound.h"

#include <algorithm>
#include <array>

namespace contournav::eval {
namespace {

// [Units: px] Chebyshev distance from a pixel at `offset` 0..7 within its cell to the neighbour
// cell on side `d` (-1, 0, +1) along one axis.
constexpr int32_t SideDistance(int32_t offset, int32_t d) {
  return d < 0 ? offset + 1 : d > 0 ? CellPx - offset : 0;
}

// For each set of neighbour cells (bit k: Dir8 direction k) and each pixel place y * 8 + x in a
// cell: the Chebyshev distance from that pixel to the nearest cell of the set (64 for none).
struct NearestTable {
  uint8_t Distance[256][64];
};

NearestTable MakeNearestTable() {
  NearestTable t{};
  for (int mask = 0; mask < 256; ++mask) {
    for (int place = 0; place < 64; ++place) {
      int32_t best = 64;
      for (int k = 0; k < 8; ++k) {
        if ((mask >> k & 1) == 0) continue;
        best = std::min(
            best, std::max(SideDistance(place % 8, Dir8X[k]), SideDistance(place / 8, Dir8Y[k])));
      }
      t.Distance[mask][place] = static_cast<uint8_t>(best);
    }
  }
  return t;
}

// Made once, before main: far more steps than a compiler's constant evaluation allows.
const NearestTable kNearest = MakeNearestTable();

}  // namespace

CellStepBound::CellStepBound(const FreeCellGrid& cells)
    : pixelWidth_(cells.Width * CellPx),
      pixelHeight_(cells.Height * CellPx),
      stride_(static_cast<std::size_t>(cells.Width) + 2),
      steps_(stride_ * (static_cast<std::size_t>(cells.Height) + 2), kWall),
      nearer_(steps_.size(), 0) {
  const auto width = static_cast<std::size_t>(cells.Width);
  for (std::size_t y = 0; y < static_cast<std::size_t>(cells.Height); ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      if (cells.Free[y * width + x] != 0) steps_[(y + 1) * stride_ + x + 1] = kUnreached;
    }
  }
}

void CellStepBound::SeedBox(RouteStart target) {
  for (int32_t py = std::max(0, target.Y - 7); py <= std::min(pixelHeight_ - 1, target.Y + 7);
       py += CellPx - (py & 7)) {
    for (int32_t px = std::max(0, target.X - 7); px <= std::min(pixelWidth_ - 1, target.X + 7);
         px += CellPx - (px & 7)) {
      const std::size_t c = CellOf(px, py);
      if (steps_[c] != kUnreached) continue;
      steps_[c] = 0;
      queue_.push_back(static_cast<uint32_t>(c));
    }
  }
}

void CellStepBound::ExpandLevel(std::size_t from, std::size_t to, int32_t level) {
  const auto stride = static_cast<std::ptrdiff_t>(stride_);
  for (std::size_t i = from; i < to; ++i) {
    const auto c = static_cast<std::ptrdiff_t>(queue_[i]);
    for (int k = 0; k < 8; ++k) {
      const auto n = static_cast<std::size_t>(c + Dir8Y[k] * stride + Dir8X[k]);
      if (steps_[n] == kUnreached) {
        steps_[n] = level + 1;
        queue_.push_back(static_cast<uint32_t>(n));
      }
      // From n, c lies in the opposite direction, k + 4.
      if (steps_[n] == level + 1) nearer_[n] |= static_cast<uint8_t>(1u << ((k + 4) & 7));
    }
  }
}

bool CellStepBound::Prepare(RouteStart target, RouteStart start) {
  SeedBox(target);
  // The free cells of the start's neighbours (the start's own included), which the search must
  // pass.
  std::array<std::size_t, 9> startCells{};
  std::size_t startCount = 0;
  for (int32_t dy = -1; dy <= 1; ++dy) {
    for (int32_t dx = -1; dx <= 1; ++dx) {
      const std::size_t c = CellOf(start.X + dx, start.Y + dy);
      if (steps_[c] != kWall) startCells[startCount++] = c;
    }
  }
  const std::size_t* const begin = startCells.data();
  const std::size_t* const end = begin + startCount;
  for (std::size_t from = 0; from < queue_.size();) {
    const std::size_t to = queue_.size();
    const int32_t level = steps_[queue_[from]];
    ExpandLevel(from, to, level);
    from = to;
    reachedLevel_ = level + 1;
    if (std::all_of(begin, end, [&](std::size_t c) {
          return steps_[c] >= 0 && steps_[c] + 2 <= reachedLevel_;
        })) {
      return true;
    }
  }
  // The search ran out: every cell a route could use has been reached.
  return std::any_of(begin, end, [&](std::size_t c) { return steps_[c] >= 0; });
}

int32_t CellStepBound::At(int32_t px, int32_t py) const {
  const std::size_t c = CellOf(px, py);
  const int32_t own = Bound(c);
  const uint8_t nearer = nearer_[c];
  if (nearer == 0) return own;
  // One level nearer: B(c) - 8, or 0 from the first level.
  const int32_t next = steps_[c] == 1 ? 0 : own - 8;
  return std::min(own, next + kNearest.Distance[nearer][(py & 7) * 8 + (px & 7)]);
}

void CellStepBound::Clear() {
  for (const uint32_t c : queue_) {
    steps_[c] = kUnreached;
    nearer_[c] = 0;
  }
  queue_.clear();
  reachedLevel_ = 0;
}

}  // namespace contournav::eval
