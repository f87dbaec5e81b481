#include "import/piece_tracker.h"

#include <utility>

namespace contournav {
namespace {

constexpr int kDx[4] = {-1, 0, 1, 0};
constexpr int kDy[4] = {0, -1, 0, 1};

bool IsKind(const GridMap& map, bool free, int x, int y) {
  // Outside the grid counts as wall.
  return free ? IsFree(map, x, y) : !IsFree(map, x, y);
}

}  // namespace

bool NeighboursJoinedAround(const GridMap& map, bool free, int x, int y) {
  // The 8 cells about (x, y) clockwise from the north-west; the sides are the odd ones. Going
  // round, the arcs of cells of the kind hold the sides of the kind; they are joined around the
  // cell when one arc holds them all.
  static constexpr int kRingX[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
  static constexpr int kRingY[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
  bool kind[8];
  int sides = 0;
  for (int i = 0; i < 8; ++i) {
    kind[i] = IsKind(map, free, x + kRingX[i], y + kRingY[i]);
    if (i % 2 == 1 && kind[i]) ++sides;
  }
  if (sides < 2) return true;
  // Arcs meeting at a corner cell join only through that corner (a corner cell touches its two
  // sides), so count the arcs that hold a side.
  int start = 0;
  while (start < 8 && kind[start]) ++start;
  if (start == 8) return true;  // all 8 of the kind
  int arcsWithSides = 0;
  bool inArc = false;
  bool arcHasSide = false;
  for (int step = 1; step <= 8; ++step) {
    const int i = (start + step) % 8;
    if (kind[i]) {
      if (!inArc) {
        inArc = true;
        arcHasSide = false;
      }
      if (i % 2 == 1) arcHasSide = true;
    } else if (inArc) {
      inArc = false;
      if (arcHasSide) ++arcsWithSides;
    }
  }
  return arcsWithSides <= 1;
}

PieceTracker::PieceTracker(const GridMap& map) : height_(map.Height()) {
  Rebuild(map, true);
  Rebuild(map, false);
}

std::size_t PieceTracker::Index(int x, int y) const {
  return static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) +
         static_cast<std::size_t>(y);
}

int32_t PieceTracker::Find(Kind& k, int32_t e) {
  while (k.Parent[static_cast<std::size_t>(e)] != e) {
    int32_t& p = k.Parent[static_cast<std::size_t>(e)];
    p = k.Parent[static_cast<std::size_t>(p)];  // path halving
    e = p;
  }
  return e;
}

void PieceTracker::Join(Kind& k, int32_t a, int32_t b) {
  a = Find(k, a);
  b = Find(k, b);
  if (a != b) k.Parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
}

void PieceTracker::Rebuild(const GridMap& map, bool free) {
  Kind& k = Of(free);
  const std::size_t cells = map.CellStates.Count();
  k.Parent.resize(cells);
  k.Element.resize(cells);
  for (std::size_t i = 0; i < cells; ++i) {
    k.Parent[i] = static_cast<int32_t>(i);
    k.Element[i] = static_cast<int32_t>(i);
  }
  for (int x = 0; x < map.Width(); ++x) {
    for (int y = 0; y < map.Height(); ++y) {
      if (!IsKind(map, free, x, y)) continue;
      const auto e = static_cast<int32_t>(Index(x, y));
      if (x > 0 && IsKind(map, free, x - 1, y)) Join(k, e, static_cast<int32_t>(Index(x - 1, y)));
      if (y > 0 && IsKind(map, free, x, y - 1)) Join(k, e, static_cast<int32_t>(Index(x, y - 1)));
    }
  }
  k.Stale = false;
}

void PieceTracker::Fresh(const GridMap& map, bool free, int x, int y) {
  Kind& k = Of(free);
  const auto e = static_cast<int32_t>(k.Parent.size());
  k.Parent.push_back(e);
  k.Element[Index(x, y)] = e;
  for (int d = 0; d < 4; ++d) {
    const int nx = x + kDx[d];
    const int ny = y + kDy[d];
    if (InGrid(map, nx, ny) && IsKind(map, free, nx, ny)) Join(k, e, k.Element[Index(nx, ny)]);
  }
}

int32_t PieceTracker::PieceOf(const GridMap& map, bool free, int x, int y) {
  Kind& k = Of(free);
  if (k.Stale) Rebuild(map, free);
  return Find(k, k.Element[Index(x, y)]);
}

bool PieceTracker::SamePiece(const GridMap& map, bool free, int x0, int y0, int x1, int y1) {
  return PieceOf(map, free, x0, y0) == PieceOf(map, free, x1, y1);
}

bool PieceTracker::JoinedToRing(const GridMap& map, int x, int y) {
  return PieceOf(map, false, x, y) == PieceOf(map, false, 0, 0);
}

bool PieceTracker::WallingSplits(const GridMap& map, int x, int y) {
  if (NeighboursJoinedAround(map, true, x, y)) return false;
  // Joined some longer way round, or not: search the free cells from one free side, the cell
  // itself left out, until every other free side is found.
  std::vector<std::pair<int, int>> sides;
  for (int d = 0; d < 4; ++d) {
    if (IsFree(map, x + kDx[d], y + kDy[d])) sides.emplace_back(x + kDx[d], y + kDy[d]);
  }
  std::vector<uint8_t> seen(map.CellStates.Count(), 0);
  seen[Index(x, y)] = 1;
  seen[Index(sides[0].first, sides[0].second)] = 1;
  std::vector<std::pair<int, int>> stack{sides[0]};
  std::size_t found = 1;
  while (!stack.empty()) {
    const auto [cx, cy] = stack.back();
    stack.pop_back();
    for (int d = 0; d < 4; ++d) {
      const int nx = cx + kDx[d];
      const int ny = cy + kDy[d];
      if (!IsFree(map, nx, ny) || seen[Index(nx, ny)] != 0) continue;
      seen[Index(nx, ny)] = 1;
      for (std::size_t i = 1; i < sides.size(); ++i) found += sides[i] == std::pair{nx, ny};
      if (found == sides.size()) return false;
      stack.emplace_back(nx, ny);
    }
  }
  return true;
}

void PieceTracker::Changed(const GridMap& map, int x, int y) {
  const bool nowFree = IsFree(map, x, y);
  // The kind the cell left loses it: its piece may split unless its neighbours there stay joined.
  if (!NeighboursJoinedAround(map, !nowFree, x, y)) Of(!nowFree).Stale = true;
  Fresh(map, nowFree, x, y);
}

}  // namespace contournav
