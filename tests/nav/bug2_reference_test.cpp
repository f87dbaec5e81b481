// Bug2 written a second time as one plain loop, with its own direction table and its own
// geometry, to cross-check the walker's every position and decision on random maps.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "maps/random_maps.h"
#include "nav/bug_walk.h"
#include "support/ascii_map.h"

namespace contournav {
namespace {

struct Visit {
  int X, Y;
  BugStepKind Kind;
  friend bool operator==(const Visit&, const Visit&) = default;
};

// Clockwise from north.
constexpr int kDx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
// Y grows downwards, so north is (0, -1). Adding 1 to the index turns 45 degrees clockwise.
constexpr int kDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

std::vector<Visit> PlainBug2(const GridMap& map, int sx, int sy, int limit) {
  const int tx = map.TargetX;
  const int ty = map.TargetY;
  // The bounds come before the lookup because -1 / 8 is 0 in C++, which would read cell 0 for a
  // pixel off the map.
  const auto open = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < 544 && y < 544 && map.CellStates[x / 8][y / 8] != csWall;
  };
  const auto far2 = [&](int x, int y) {
    return double(x - tx) * (x - tx) + double(y - ty) * (y - ty);
  };
  const double vx = tx - sx, vy = ty - sy, len2 = vx * vx + vy * vy;
  // t is how far along the segment the nearest point lies; the pixel counts when it is within
  // sqrt(0.5) of that point. From (0, 0) to (10, 5), pixel (1, 0) has t = 0.08 and squared
  // distance 0.2, so it is on the line; (0, 1) has 0.8 and is not.
  const auto onLine = [&](int x, int y) {
    const double t = ((x - sx) * vx + (y - sy) * vy) / len2;
    if (t < 0 || t > 1) return false;
    const double ex = x - (sx + t * vx), ey = y - (sy + t * vy);
    return ex * ex + ey * ey <= 0.5 + 1e-9;
  };
  // Gives the on-line neighbour closest to the target, or -1 if none is strictly nearer than (x,
  // y). Walls are ignored here, which is how the caller notices a hit.
  const auto alongLine = [&](int x, int y) {
    int best = -1;
    for (int k = 0; k < 8; ++k) {
      const int nx = x + kDx[k], ny = y + kDy[k];
      if (!onLine(nx, ny) || far2(nx, ny) >= far2(x, y)) continue;
      if (best < 0 || far2(nx, ny) < far2(x + kDx[best], y + kDy[best])) best = k;
    }
    return best;
  };
  std::vector<Visit> visits;
  // The lap closes on the pixel the hit's step reached, when the wall rule takes its first step
  // there again.
  int x = sx, y = sy, hx = -1, hy = -1, fx = -1, fy = -1, firstRule = -1, heading = -1;
  bool wall = false;
  for (int steps = 0;; ++steps) {
    // Tested before the limit, so arriving with the very last step still counts.
    if (std::abs(x - tx) <= 7 && std::abs(y - ty) <= 7) {
      visits.push_back({x, y, BugStepKind::Arrived});
      break;
    }
    if (steps == limit) break;
    int go = -1;
    BugStepKind kind = BugStepKind::Following;
    if (!wall) {
      go = alongLine(x, y);
      kind = BugStepKind::Heading;
      if (go >= 0 && !open(x + kDx[go], y + kDy[go])) {
        const int blocked = go;
        go = -1;
        // Turns clockwise from the blocked direction to the first open one, which puts the wall on
        // the left.
        for (int i = 1; i < 8 && go < 0; ++i) {
          const int k = (blocked + i) % 8;
          if (open(x + kDx[k], y + kDy[k])) go = k;
        }
        kind = BugStepKind::Hit;
        wall = true;
        hx = x, hy = y, fx = x + kDx[go], fy = y + kDy[go], firstRule = -1;
      }
    } else {
      // Leaving needs a place strictly nearer the target than the hit, so the walk cannot leave at
      // the hit point itself.
      const int next = onLine(x, y) && far2(x, y) < far2(hx, hy) ? alongLine(x, y) : -1;
      if (next >= 0 && open(x + kDx[next], y + kDy[next])) {
        go = next;
        kind = BugStepKind::Leaving;
        wall = false;
      } else {
        // Sweeps clockwise from 90 degrees left of the last step to keep the wall at the left:
        // after a step east (2) it tries north (0) first. The + 8 keeps the index from going
        // negative.
        for (int i = -2; i < 6 && go < 0; ++i) {
          const int k = (heading + i + 8) % 8;
          if (open(x + kDx[k], y + kDy[k])) go = k;
        }
        // The comparison must precede the recording below, or the first visit would match itself
        // and end the lap at once.
        if (x == fx && y == fy && firstRule >= 0 && go == firstRule) go = -1;
        if (x == fx && y == fy && firstRule < 0) firstRule = go;
      }
    }
    if (go < 0) {
      visits.push_back({x, y, BugStepKind::Unreachable});
      break;
    }
    visits.push_back({x, y, kind});
    heading = go;
    x += kDx[go];
    y += kDy[go];
  }
  return visits;
}

TEST(Bug2ReferenceTest, SameStepsAsAPlainLoopOnRandomMaps) {
  std::mt19937 rng(32);
  auto map = std::make_unique<GridMap>();
  int hits = 0;
  for (int m = 0; m < 40; ++m) {
    *map = maps::RandomSimplyConnectedMap(rng, 60 + 20 * (m % 8), 6 + m % 6);
    std::vector<RouteStart> free;
    for (int x = 0; x < kMapPx; x += 3) {
      for (int y = 0; y < kMapPx; y += 3) {
        if (map->CellStates[x / 8][y / 8] != csWall) free.push_back({x, y});
      }
    }
    std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
    for (int w = 0; w < 15; ++w) {
      const RouteStart t = free[pick(rng)];
      const RouteStart s = free[pick(rng)];
      map->TargetX = t.X;
      map->TargetY = t.Y;
      const BugWalk walk = RecordBugWalk(*map, Walker::Bug2, s);
      std::vector<Visit> visits;
      // GaveUp is dropped because PlainBug2 records nothing when it stops at its limit, here the
      // walker's own step count.
      for (const BugDecision& d : walk.Decisions) {
        if (d.Kind != BugStepKind::GaveUp) visits.push_back({d.X, d.Y, d.Kind});
      }
      hits += walk.Result.Hits;
      const std::vector<Visit> plain = PlainBug2(*map, s.X, s.Y, walk.Result.Steps);
      ASSERT_EQ(visits, plain) << "map " << m << ", start " << s.X << ", " << s.Y << ", target "
                               << t.X << ", " << t.Y << "\n"
                               << testing::MapToText(*map);
    }
  }
  EXPECT_GT(hits, 60);  // the walks met walls, not only open ground
}

}  // namespace
}  // namespace contournav
