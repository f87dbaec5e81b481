#include "nav/shortest_route.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace contournav {
namespace {

// The search runs on the map's pixels with a one-pixel frame of wall around them, so that no
// neighbour needs a bounds test: kFramed pixels a row.
constexpr int32_t kFramed = kMapPx + 2;
constexpr int32_t kBlocked = -2;  // a wall pixel or the frame: never entered

constexpr int32_t FramedIndex(int32_t px, int32_t py) {
  return (py + 1) * kFramed + px + 1;
}

// The eight neighbour offsets in the framed field, in Dir8 order.
constexpr int32_t kNeighbour[8] = {
    Dir8Y[0] * kFramed + Dir8X[0], Dir8Y[1] * kFramed + Dir8X[1], Dir8Y[2] * kFramed + Dir8X[2],
    Dir8Y[3] * kFramed + Dir8X[3], Dir8Y[4] * kFramed + Dir8X[4], Dir8Y[5] * kFramed + Dir8X[5],
    Dir8Y[6] * kFramed + Dir8X[6], Dir8Y[7] * kFramed + Dir8X[7],
};

// kNoRoute for every free pixel (not reached yet), kBlocked for wall pixels and the frame.
std::vector<int32_t> FramedField(const GridMap& map) {
  std::vector<int32_t> field(static_cast<std::size_t>(kFramed) * kFramed, kBlocked);
  for (int32_t py = 0; py < kMapPx; ++py) {
    int32_t* row = field.data() + FramedIndex(0, py);
    for (int32_t cx = 0; cx < MapSize; ++cx) {
      const int32_t value = map.CellStates[cx][py / CellPx] != csWall ? kNoRoute : kBlocked;
      std::fill(row + cx * CellPx, row + (cx + 1) * CellPx, value);
    }
  }
  return field;
}

}  // namespace

std::vector<int32_t> ShortestStepsToArrival(const GridMap& map, int32_t tx, int32_t ty) {
  std::vector<int32_t> field = FramedField(map);
  // Every pixel is queued at most once, so the queue is a plain array read from the front.
  std::vector<int32_t> queue;
  queue.reserve(kPixelCount);
  for (int32_t py = std::max(0, ty - 7); py <= std::min(kMapPx - 1, ty + 7); ++py) {
    for (int32_t px = std::max(0, tx - 7); px <= std::min(kMapPx - 1, tx + 7); ++px) {
      const int32_t v = FramedIndex(px, py);
      if (field[static_cast<std::size_t>(v)] != kNoRoute) continue;
      field[static_cast<std::size_t>(v)] = 0;
      queue.push_back(v);
    }
  }
  // Level by level: every pixel of one level is one step farther than the level before.
  int32_t* const f = field.data();
  std::size_t levelBegin = 0;
  for (int32_t steps = 1; levelBegin < queue.size(); ++steps) {
    const std::size_t levelEnd = queue.size();
    for (std::size_t i = levelBegin; i < levelEnd; ++i) {
      const int32_t v = queue[i];
      for (const int32_t offset : kNeighbour) {
        int32_t& n = f[v + offset];
        if (n != kNoRoute) continue;
        n = steps;
        queue.push_back(v + offset);
      }
    }
    levelBegin = levelEnd;
  }

  std::vector<int32_t> steps(kPixelCount);
  for (int32_t py = 0; py < kMapPx; ++py) {
    const int32_t* from = f + FramedIndex(0, py);
    int32_t* to = steps.data() + PixelIndex(0, py);
    for (int32_t px = 0; px < kMapPx; ++px) to[px] = std::max(from[px], kNoRoute);
  }
  return steps;
}

ShortestRoute FindShortestRoute(const GridMap& map, int32_t sx, int32_t sy) {
  ShortestRoute route;
  const int32_t tx = map.TargetX;
  const int32_t ty = map.TargetY;
  if (tx == -1) return route;
  if (InArrivalBox(sx, sy, tx, ty)) {
    route.Steps = 0;
    route.Positions.push_back({sx, sy});
    return route;
  }
  const std::vector<int32_t> field = ShortestStepsToArrival(map, tx, ty);
  const auto stepsAt = [&](int32_t px, int32_t py) {
    return StepMayEnter(map, px, py) ? field[PixelIndex(px, py)] : kNoRoute;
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
