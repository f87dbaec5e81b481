#include "precalc/corner_fans.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "precalc/slices.h"

namespace contournav {
namespace {

// The grid the fans are resolved on; every size below derives from these two.
constexpr int32_t kWidth = MapSize;   // [Units: cells]
constexpr int32_t kHeight = MapSize;  // [Units: cells]
constexpr int32_t kTile = 8;          // [Units: cells] side of a key tile
constexpr int32_t kTilesU = (kWidth + kTile - 1) / kTile;
constexpr int32_t kTilesV = (kHeight + kTile - 1) / kTile;
// The frame's arrays have whole tiles: rows of kStride cells, kRows rows; the cells beyond the
// grid are never covered.
constexpr int32_t kStride = kTilesU * kTile;
constexpr int32_t kRows = kTilesV * kTile;
constexpr int32_t kNone = INT32_MAX;  // no fan
// Above this many offers per cell a direction's fans are resolved by their keys rather than cast.
constexpr int32_t kKeyedFrom = 12;
// Keys are below 4 * 1024 for grids up to 1024 cells a side, so 16 bits hold them.
constexpr int16_t kTakesAny = INT16_MIN / 2;  // the keys of a slot that reads as empty
constexpr int16_t kNoKey = INT16_MAX;         // the keys of a cell no fan covers

// One tile row of keys as a vector of kTile lanes (SSE2 on x86, scalar code where a target has no
// vectors): comparisons give -1 in a lane where they hold, 0 where not.
typedef int16_t KeyLanes __attribute__((vector_size(2 * kTile)));

KeyLanes LoadLanes(const int16_t* keys) {
  KeyLanes lanes;
  std::memcpy(&lanes, keys, sizeof lanes);
  return lanes;
}
KeyLanes SameLanes(int16_t key) {
  return KeyLanes{} + key;
}
KeyLanes LeastLanes(KeyLanes a, KeyLanes b) {
  const KeyLanes aLess = a < b;
  return (a & aLess) | (b & ~aLess);
}
int16_t LeastLane(KeyLanes lanes) {
  int16_t least = lanes[0];
  for (int32_t j = 1; j < kTile; ++j) least = std::min(least, static_cast<int16_t>(lanes[j]));
  return least;
}
bool AnyLane(KeyLanes lanes) {
  uint64_t words[sizeof lanes / sizeof(uint64_t)];
  std::memcpy(words, &lanes, sizeof lanes);
  uint64_t any = 0;
  for (const uint64_t w : words) any |= w;
  return any != 0;
}

// Free runs of the grid: in direction d (0 east, 1 west, 2 south, 3 north), the number of free
// cells from (x, y) on, (x, y) included; 0 on a wall. Out of the grid counts as wall.
struct FreeRuns {
  std::vector<int16_t> Run;  // [(d * kWidth + x) * kHeight + y]

  static std::size_t Index(int d, int32_t x, int32_t y) {
    return static_cast<std::size_t>((d * kWidth + x) * kHeight + y);
  }
  int32_t At(int d, int32_t x, int32_t y) const { return Run[Index(d, x, y)]; }

  explicit FreeRuns(const GridMap& map) : Run(static_cast<std::size_t>(4 * kWidth * kHeight)) {
    int16_t* run = Run.data();
    // Along x the columns are independent, so each inner loop runs over a whole column.
    for (int32_t x = 0; x < kWidth; ++x) {
      const int32_t back = x > 0 ? x - 1 : x;
      const int32_t on = kWidth - 1 - x, next = on + 1 < kWidth ? on + 1 : on;
      for (int32_t y = 0; y < kHeight; ++y) {
        const int16_t freeBack = map.CellStates[x][y] != csWall;
        const int16_t freeOn = map.CellStates[on][y] != csWall;
        const int16_t west = x > 0 ? run[Index(1, back, y)] : int16_t{0};
        const int16_t east = on + 1 < kWidth ? run[Index(0, next, y)] : int16_t{0};
        run[Index(1, x, y)] = static_cast<int16_t>(freeBack * (west + 1));
        run[Index(0, on, y)] = static_cast<int16_t>(freeOn * (east + 1));
      }
    }
    for (int32_t x = 0; x < kWidth; ++x) {
      int16_t north = 0, south = 0;
      for (int32_t y = 0; y < kHeight; ++y) {
        north = static_cast<int16_t>((map.CellStates[x][y] != csWall) * (north + 1));
        run[Index(3, x, y)] = north;
        const int32_t up = kHeight - 1 - y;
        south = static_cast<int16_t>((map.CellStates[x][up] != csWall) * (south + 1));
        run[Index(2, x, up)] = south;
      }
    }
  }
};

// A fan in the frame of its direction: first cell (A, B), wall cell (WallU, WallV), and how many
// diagonal cells from the first one on are free.
struct FrameFan {
  int32_t A, B;
  int32_t WallU, WallV;
  int32_t Diagonal;
  int32_t EndU, EndV;  // the covered box is A..EndU x B..EndV, inclusive
  bool ReadsEmpty;     // its wall's x is -1, so that its slot reads as empty to the next offer
  const CornerFan* Source;
};

// One fan direction (Dx, Dy): frame coordinates u, v grow in the fan's direction.
template <int32_t Dx, int32_t Dy>
class FanDirection {
 public:
  explicit FanDirection(const GridMap& map) : map_(map) {}

  static constexpr int32_t U(int32_t x) { return Dx > 0 ? x : kWidth - 1 - x; }
  static constexpr int32_t V(int32_t y) { return Dy > 0 ? y : kHeight - 1 - y; }
  static constexpr int32_t X(int32_t u) { return Dx > 0 ? u : kWidth - 1 - u; }
  static constexpr int32_t Y(int32_t v) { return Dy > 0 ? v : kHeight - 1 - v; }

  void Add(const CornerFan& fan) {
    if (!IsFree(map_, fan.X, fan.Y)) return;  // CastCornerSlice writes nothing for it
    FrameFan f{U(fan.X), V(fan.Y), U(fan.WallX), V(fan.WallY),
               0,        U(fan.X), V(fan.Y),     static_cast<int16_t>(fan.WallX) == -1,
               &fan};
    while (f.A + f.Diagonal < kWidth && f.B + f.Diagonal < kHeight &&
           Free(f.A + f.Diagonal, f.B + f.Diagonal)) {
      ++f.Diagonal;
    }
    reach_ += f.Diagonal * f.Diagonal;
    fans_.push_back(f);
  }

  // `runs` gives the free runs of the map, made on the first call.
  template <typename Runs>
  void Resolve(GridMap& map, Runs&& runs) {
    if (fans_.empty()) return;
    // Short diagonals in all (corridors, small rooms): the fans offer few cells, and casting them
    // one by one costs less than the passes over the cells.
    if (reach_ <= kWidth * kHeight / 2) {
      for (const FrameFan& f : fans_) {
        const CornerFan& c = *f.Source;
        CastCornerSlice(map, c.X, c.Y, c.WallX, c.WallY, c.Angle, c.Kind);
      }
      return;
    }
    runs_ = &runs();
    int32_t offers = 0;  // what casting the fans one by one offers
    for (FrameFan& f : fans_) {
      for (int32_t d = 0; d < f.Diagonal; ++d) {
        const int32_t alongU = RunOnU(f.A + d, f.B + d), alongV = RunOnV(f.A + d, f.B + d);
        f.EndU = std::max(f.EndU, f.A + d + alongU - 1);
        f.EndV = std::max(f.EndV, f.B + d + alongV - 1);
        offers += alongU + alongV - 1;
      }
    }
    owner_.assign(static_cast<std::size_t>(kStride * kRows), kNone);
    if (offers <= kKeyedFrom * kWidth * kHeight) {
      CastInFrame();
    } else {
      for (auto* k : {&k1_, &k2_, &k3_}) k->assign(owner_.size(), kNoKey);
      SweepFirstOwners();
      for (int32_t t = 0; t < kTilesU * kTilesV; ++t) UpdateTile(t % kTilesU, t / kTilesU);
      for (int32_t i = 0; i < static_cast<int32_t>(fans_.size()); ++i) Offer(i);
    }
    Write(map);
  }

 private:
  static std::size_t Cell(int32_t u, int32_t v) {
    return static_cast<std::size_t>(v * kStride + u);
  }
  const FrameFan& FanAt(int32_t i) const { return fans_[static_cast<std::size_t>(i)]; }

  bool Free(int32_t u, int32_t v) const { return map_.CellStates[X(u)][Y(v)] != csWall; }
  // The free run from (u, v) towards smaller u (back along a row) and smaller v.
  int32_t RunBackU(int32_t u, int32_t v) const { return runs_->At(Dx > 0 ? 1 : 0, X(u), Y(v)); }
  int32_t RunBackV(int32_t u, int32_t v) const { return runs_->At(Dy > 0 ? 3 : 2, X(u), Y(v)); }
  int32_t RunOnU(int32_t u, int32_t v) const { return runs_->At(Dx > 0 ? 0 : 1, X(u), Y(v)); }
  int32_t RunOnV(int32_t u, int32_t v) const { return runs_->At(Dy > 0 ? 2 : 3, X(u), Y(v)); }

  // The fans one by one as CastCornerSlice casts them, on the frame's compact arrays: the rows
  // lie along the horizontal sub-rays, and the stored wall of a slot that reads as empty is so
  // far away that every offer takes it.
  void CastInFrame() {
    constexpr int16_t kFarWall = -16000;
    std::vector<int16_t> wallU(owner_.size(), kFarWall), wallV(owner_.size(), kFarWall);
    for (int32_t i = 0; i < static_cast<int32_t>(fans_.size()); ++i) {
      const FrameFan& f = FanAt(i);
      const auto storeU = static_cast<int16_t>(f.ReadsEmpty ? kFarWall : f.WallU);
      const auto storeV = static_cast<int16_t>(f.ReadsEmpty ? kFarWall : f.WallV);
      const auto offer = [&](std::size_t cell, int32_t cellDist) {
        const int32_t stored = std::abs(wallU[cell] - f.A) + std::abs(wallV[cell] - f.B);
        const bool take = stored > cellDist;
        wallU[cell] = take ? storeU : wallU[cell];
        wallV[cell] = take ? storeV : wallV[cell];
        owner_[cell] = take ? i : owner_[cell];
      };
      for (int32_t d = 0; d < f.Diagonal; ++d) {
        const std::size_t first = Cell(f.A + d, f.B + d);
        const int32_t alongU = RunOnU(f.A + d, f.B + d), alongV = RunOnV(f.A + d, f.B + d);
        for (int32_t j = 0; j < alongU; ++j) offer(first + static_cast<std::size_t>(j), 2 * d + j);
        for (int32_t j = 1; j < alongV; ++j) {
          offer(first + static_cast<std::size_t>(j * kStride), 2 * d + j);
        }
      }
    }
  }

  // Step 1, which also sets each covered cell's keys: the least fan index covering each cell, from
  // the cell's diagonal (Dg), from along its row (Hs: the fans below the cell's diagonal) and from
  // along its column (Vs).
  void SweepFirstOwners() {
    std::vector<int32_t> start(static_cast<std::size_t>(kStride * kRows), kNone);
    int32_t minA = kWidth, minB = kHeight;
    for (int32_t i = static_cast<int32_t>(fans_.size()) - 1; i >= 0; --i) {
      const FrameFan& f = FanAt(i);
      start[Cell(f.A, f.B)] = i;
      minA = std::min(minA, f.A);
      minB = std::min(minB, f.B);
    }
    // Indexed by u + 1, so that index u holds the cell before in the row.
    constexpr auto kRow = static_cast<std::size_t>(kWidth + 1);
    std::vector<int32_t> dgAbove(kRow, kNone), vsAbove(kRow, kNone);
    std::vector<int32_t> dgRow(kRow, kNone), vsRow(kRow, kNone);
    for (int32_t v = minB; v < kHeight; ++v) {
      int32_t hs = kNone;  // Hs and Dg of the cell before in this row, merged
      for (int32_t u = minA; u < kWidth; ++u) {
        int32_t dg = kNone, vs = kNone, h = kNone;
        if (Free(u, v)) {
          const auto at = static_cast<std::size_t>(u);
          dg = std::min(dgAbove[at], start[Cell(u, v)]);    // Dg of (u - 1, v - 1)
          vs = std::min(vsAbove[at + 1], dgAbove[at + 1]);  // Vs and Dg of (u, v - 1)
          h = hs;
          const int32_t first = std::min({dg, vs, h});
          owner_[Cell(u, v)] = first;
          SetKeys(Cell(u, v), KeysOf(first, u, v));
        }
        hs = std::min(h, dg);
        dgRow[static_cast<std::size_t>(u) + 1] = dg;
        vsRow[static_cast<std::size_t>(u) + 1] = vs;
      }
      std::swap(dgAbove, dgRow);
      std::swap(vsAbove, vsRow);
      std::fill(dgRow.begin(), dgRow.end(), kNone);
      std::fill(vsRow.begin(), vsRow.end(), kNone);
    }
  }

  struct Keys {
    int16_t K1, K2, K3;
  };

  // The keys of a cell owned by fan o (kNone: no fan covers it).
  Keys KeysOf(int32_t o, int32_t u, int32_t v) const {
    if (o == kNone) return {kNoKey, kNoKey, kNoKey};
    const FrameFan& f = FanAt(o);
    if (f.ReadsEmpty) return {kTakesAny, kTakesAny, kTakesAny};
    const int32_t s = u + v;
    return {static_cast<int16_t>(s + f.WallU + f.WallV),
            static_cast<int16_t>(s + f.WallU - f.WallV),
            static_cast<int16_t>(s - f.WallU + f.WallV)};
  }

  void SetKeys(std::size_t cell, const Keys& k) {
    k1_[cell] = k.K1;
    k2_[cell] = k.K2;
    k3_[cell] = k.K3;
  }

  // The exact least keys of a tile, one tile row (kTile keys) as one vector at a time.
  void UpdateTile(int32_t tu, int32_t tv) {
    KeyLanes m1 = SameLanes(kNoKey), m2 = m1, m3 = m1;
    for (int32_t v = tv * kTile; v < tv * kTile + kTile; ++v) {
      const std::size_t row = Cell(tu * kTile, v);
      m1 = LeastLanes(m1, LoadLanes(&k1_[row]));
      m2 = LeastLanes(m2, LoadLanes(&k2_[row]));
      m3 = LeastLanes(m3, LoadLanes(&k3_[row]));
    }
    tiles_[static_cast<std::size_t>(tv * kTilesU + tu)] = {LeastLane(m1), LeastLane(m2),
                                                           LeastLane(m3)};
  }

  bool Covers(const FrameFan& f, int32_t u, int32_t v) const {
    const int32_t p = u - f.A, q = v - f.B;
    if (p < 0 || q < 0) return false;
    if (p >= q) return q < f.Diagonal && RunBackU(u, v) > p - q;
    return p < f.Diagonal && RunBackV(u, v) > q - p;
  }

  // Step 2 for fan i: every covered cell nearer to its first cell than its owner's wall is. The
  // tiles' least keys are kept exact, so a tile is looked into only when it holds a cell under
  // the thresholds, and in it only the rows that hold one.
  void Offer(int32_t i) {
    const FrameFan& f = FanAt(i);
    const auto t1 = static_cast<int16_t>(2 * (f.A + f.B));
    const auto t2 = static_cast<int16_t>(2 * f.A), t3 = static_cast<int16_t>(2 * f.B);
    for (int32_t tv = f.B / kTile; tv <= f.EndV / kTile; ++tv) {
      for (int32_t tu = f.A / kTile; tu <= f.EndU / kTile; ++tu) {
        const Keys& least = tiles_[static_cast<std::size_t>(tv * kTilesU + tu)];
        if (least.K1 >= t1 && least.K2 >= t2 && least.K3 >= t3) continue;
        if (TakeInTile(f, i, tu, tv, {t1, t2, t3})) UpdateTile(tu, tv);
      }
    }
  }

  // The cells of one tile that fan i takes; true when any changed hands.
  bool TakeInTile(const FrameFan& f, int32_t i, int32_t tu, int32_t tv, Keys t) {
    const KeyLanes l1 = SameLanes(t.K1), l2 = SameLanes(t.K2), l3 = SameLanes(t.K3);
    const int32_t v0 = std::max(f.B, tv * kTile);
    const int32_t v1 = std::min(f.EndV, tv * kTile + kTile - 1);
    bool changed = false;
    for (int32_t v = v0; v <= v1; ++v) {
      const std::size_t row = Cell(tu * kTile, v);
      const KeyLanes below =
          (LoadLanes(&k1_[row]) < l1) | (LoadLanes(&k2_[row]) < l2) | (LoadLanes(&k3_[row]) < l3);
      if (!AnyLane(below)) continue;
      for (int32_t j = 0; j < kTile; ++j) {
        if (below[j] == 0 || !Covers(f, tu * kTile + j, v)) continue;
        const std::size_t cell = row + static_cast<std::size_t>(j);
        owner_[cell] = i;
        SetKeys(cell, KeysOf(i, tu * kTile + j, v));
        changed = true;
      }
    }
    return changed;
  }

  void Write(GridMap& map) const {
    constexpr CornerCell TCellSlices::*kSlot =
        Dx > 0 ? (Dy < 0 ? &TCellSlices::CornerSW : &TCellSlices::CornerNW)
               : (Dy > 0 ? &TCellSlices::CornerNE : &TCellSlices::CornerSE);
    constexpr uint16_t TCellSlices::*kAngle =
        Dx > 0 ? (Dy < 0 ? &TCellSlices::CornerSWAngle : &TCellSlices::CornerNWAngle)
               : (Dy > 0 ? &TCellSlices::CornerNEAngle : &TCellSlices::CornerSEAngle);
    for (int32_t v = 0; v < kHeight; ++v) {
      for (int32_t u = 0; u < kWidth; ++u) {
        const int32_t o = owner_[Cell(u, v)];
        if (o == kNone) continue;
        const CornerFan& fan = *FanAt(o).Source;
        TCellSlices& c = map.CellSlices[X(u)][Y(v)];
        c.*kSlot = CornerCell{static_cast<int16_t>(fan.WallX), static_cast<int16_t>(fan.WallY)};
        c.*kAngle = static_cast<uint16_t>(fan.Angle);
      }
    }
  }

  const GridMap& map_;
  const FreeRuns* runs_ = nullptr;
  std::vector<FrameFan> fans_;
  int32_t reach_ = 0;           // the sum of the squared diagonals
  std::vector<int32_t> owner_;  // [v * kStride + u] fan index, kNone when no fan covers the cell
  std::vector<int16_t> k1_, k2_, k3_;            // [v * kStride + u] the keys of cell and owner
  std::array<Keys, kTilesU * kTilesV> tiles_{};  // lower bounds of each tile's keys
};

// The key rule needs each fan's wall cell one step behind its first cell; the walk always passes
// them so.
bool WallsBehindFirstCells(const std::vector<CornerFan>& fans) {
  constexpr int32_t kDx[4] = {1, 1, -1, -1};
  constexpr int32_t kDy[4] = {-1, 1, 1, -1};
  return std::all_of(fans.begin(), fans.end(), [&](const CornerFan& f) {
    const int32_t k = f.Kind - 4;
    return k < 0 || k >= 4 || (f.WallX == f.X - kDx[k] && f.WallY == f.Y - kDy[k]);
  });
}

template <int32_t Dx, int32_t Dy, typename Runs>
void ResolveDirection(GridMap& map, Runs&& runs, const std::vector<CornerFan>& fans, int32_t kind) {
  FanDirection<Dx, Dy> direction(map);
  for (const CornerFan& f : fans) {
    if (f.Kind == kind) direction.Add(f);
  }
  direction.Resolve(map, runs);
}

}  // namespace

void CastCornerFans(GridMap& map, const std::vector<CornerFan>& fans) {
  if (fans.empty()) return;
  if (!WallsBehindFirstCells(fans)) {
    for (const CornerFan& f : fans)
      CastCornerSlice(map, f.X, f.Y, f.WallX, f.WallY, f.Angle, f.Kind);
    return;
  }
  std::optional<FreeRuns> made;
  const auto runs = [&]() -> const FreeRuns& {
    if (!made) made.emplace(map);
    return *made;
  };
  ResolveDirection<1, -1>(map, runs, fans, 4);
  ResolveDirection<1, 1>(map, runs, fans, 5);
  ResolveDirection<-1, 1>(map, runs, fans, 6);
  ResolveDirection<-1, -1>(map, runs, fans, 7);
}

}  // namespace contournav
