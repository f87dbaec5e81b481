// The frame of one corner fan direction, in which CastCornerFans resolves its fans (corner_fans.h
// says how). Only corner_fans.cpp includes it.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "map/grid_map.h"
#include "precalc/corner_fans.h"
#include "precalc/fan_frame_parts.h"
#include "precalc/free_runs.h"
#include "precalc/key_lanes.h"
#include "precalc/slices.h"

namespace contournav::fan_frames {

// One fan direction (Dx, Dy): frame coordinates u, v grow in the fan's direction.
template <int32_t Dx, int32_t Dy>
class FanDirection {
 public:
  explicit FanDirection(const GridMap& map)
      : map_(map),
        width_(map.Width()),
        height_(map.Height()),
        tilesU_((width_ + kTile - 1) / kTile),
        tilesV_((height_ + kTile - 1) / kTile),
        supersU_((tilesU_ + kSuper - 1) / kSuper),
        supersV_((tilesV_ + kSuper - 1) / kSuper),
        stride_(tilesU_ * kTile),
        rows_(tilesV_ * kTile),
        arrays_(ThreadFrameArrays()),
        owner_(arrays_.Owner),
        k1_(arrays_.K1),
        k2_(arrays_.K2),
        k3_(arrays_.K3),
        backU_(arrays_.BackU),
        backV_(arrays_.BackV) {
    assert(width_ <= kMaxSide && height_ <= kMaxSide);
  }

  int32_t U(int32_t x) const { return Dx > 0 ? x : width_ - 1 - x; }
  int32_t V(int32_t y) const { return Dy > 0 ? y : height_ - 1 - y; }
  int32_t X(int32_t u) const { return Dx > 0 ? u : width_ - 1 - u; }
  int32_t Y(int32_t v) const { return Dy > 0 ? v : height_ - 1 - v; }

  // Takes the fan into the frame; with `keep` false only into the sum that CastsOneByOne reads.
  void Add(const CornerFan& fan, bool keep = true) {
    if (!IsFree(map_, fan.X, fan.Y)) return;  // CastCornerSlice writes nothing for it
    FrameFan f{U(fan.X), V(fan.Y), U(fan.WallX), V(fan.WallY), 0, U(fan.X), V(fan.Y), &fan};
    while (f.A + f.Diagonal < width_ && f.B + f.Diagonal < height_ &&
           Free(f.A + f.Diagonal, f.B + f.Diagonal)) {
      ++f.Diagonal;
    }
    reach_ += f.Diagonal * f.Diagonal;
    if (keep) fans_.push_back(f);
  }

  // Short diagonals in all (corridors, small rooms): the fans offer few cells, and casting them
  // one by one costs less than the passes over the cells.
  bool CastsOneByOne() const { return reach_ <= width_ * height_ / 2; }

  // `runs` gives the free runs of the map, made on the first call.
  template <typename Runs>
  void Resolve(GridMap& map, Runs&& runs) {
    if (fans_.empty()) return;
    if (CastsOneByOne()) {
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
    // kLanes cells of room past the end, for the last lanes of the last row's last group.
    owner_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(rows_) + kLanes,
                  kNone);
    if (offers <= kKeyedFrom * width_ * height_) {
      CastInFrame();
    } else {
      for (auto* k : {&k1_, &k2_, &k3_}) k->assign(owner_.size(), kNoKey);
      MakeBackRuns();
      SweepFirstOwners();
      tiles_.assign(static_cast<std::size_t>(tilesU_) * static_cast<std::size_t>(tilesV_), Keys{});
      for (int32_t t = 0; t < tilesU_ * tilesV_; ++t) UpdateTile(t % tilesU_, t / tilesU_);
      supers_.clear();
      if (tilesU_ * tilesV_ > kBlocksFrom) {
        supers_.assign(static_cast<std::size_t>(supersU_) * static_cast<std::size_t>(supersV_), {});
        for (int32_t t = 0; t < supersU_ * supersV_; ++t) UpdateSuper(t % supersU_, t / supersU_);
      }
      for (int32_t i = 0; i < static_cast<int32_t>(fans_.size()); ++i) Offer(i);
    }
    Write(map);
  }

 private:
  std::size_t Cell(int32_t u, int32_t v) const {
    return static_cast<std::size_t>(v) * static_cast<std::size_t>(stride_) +
           static_cast<std::size_t>(u);
  }
  const FrameFan& FanAt(int32_t i) const { return fans_[static_cast<std::size_t>(i)]; }

  bool Free(int32_t u, int32_t v) const { return map_.CellStates[X(u)][Y(v)] != csWall; }
  // The free run from (u, v) on along u and along v.
  int32_t RunOnU(int32_t u, int32_t v) const { return runs_->At(Dx > 0 ? 0 : 1, X(u), Y(v)); }
  int32_t RunOnV(int32_t u, int32_t v) const { return runs_->At(Dy > 0 ? 2 : 3, X(u), Y(v)); }

  // The fans one by one as CastCornerSlice casts them, on the frame's compact arrays: the rows
  // lie along the horizontal sub-rays, which are offered a tile row of lanes at a time, and the
  // stored wall of an empty slot is so far away that every offer takes it.
  void CastInFrame() {
    // Far enough for every offer, near enough that two distances to it fit 16 bits.
    constexpr int16_t kFarWall = -8000;
    static_assert(-2 * kFarWall > 2 * kMaxSide && -2 * (kFarWall - kMaxSide) < INT16_MAX);
    std::vector<int16_t>& wallU = arrays_.WallU;
    std::vector<int16_t>& wallV = arrays_.WallV;
    wallU.assign(owner_.size(), kFarWall);
    wallV.assign(owner_.size(), kFarWall);
    for (int32_t i = 0; i < static_cast<int32_t>(fans_.size()); ++i) {
      const FrameFan& f = FanAt(i);
      for (int32_t d = 0; d < f.Diagonal; ++d) {
        const std::size_t first = Cell(f.A + d, f.B + d);
        const int32_t alongU = RunOnU(f.A + d, f.B + d), alongV = RunOnV(f.A + d, f.B + d);
        OfferAlongRow(wallU, wallV, i, first, alongU, 2 * d);
        for (int32_t j = 1; j < alongV; ++j) {
          const std::size_t cell = first + static_cast<std::size_t>(j * stride_);
          const int32_t stored = std::abs(wallU[cell] - f.A) + std::abs(wallV[cell] - f.B);
          const bool take = stored > 2 * d + j;
          wallU[cell] = take ? static_cast<int16_t>(f.WallU) : wallU[cell];
          wallV[cell] = take ? static_cast<int16_t>(f.WallV) : wallV[cell];
          owner_[cell] = take ? i : owner_[cell];
        }
      }
    }
  }

  // Fan i's offers to `length` cells of a row from frame cell `first` on, at cell distances from
  // `distance` on, as vectors; lanes past the run keep what they hold.
  void OfferAlongRow(std::vector<int16_t>& wallU, std::vector<int16_t>& wallV, int32_t i,
                     std::size_t first, int32_t length, int32_t distance) {
    const FrameFan& f = FanAt(i);
    const KeyLanes a = SameLanes(f.A), b = SameLanes(f.B);
    const KeyLanes storeU = SameLanes(f.WallU), storeV = SameLanes(f.WallV);
    for (int32_t j = 0; j < length; j += kLanes) {
      const std::size_t at = first + static_cast<std::size_t>(j);
      const KeyLanes wu = LoadLanes(&wallU[at]), wv = LoadLanes(&wallV[at]);
      const KeyLanes stored = AbsLanes(wu - a) + AbsLanes(wv - b);
      const KeyLanes take =
          (CountingLanes(j) < SameLanes(length)) & (stored > CountingLanes(distance + j));
      if (!AnyLane(take)) continue;
      StoreLanes(&wallU[at], Blend(take, storeU, wu));
      StoreLanes(&wallV[at], Blend(take, storeV, wv));
      BlendIndices(&owner_[at], take, i);
    }
  }

  // Step 1, which also sets each covered cell's keys: the least fan index covering each cell, from
  // the cell's diagonal (Dg), from along its row (Hs: the fans below the cell's diagonal) and from
  // along its column (Vs).
  void SweepFirstOwners() {
    const auto cells = owner_.size();
    std::vector<int32_t>& start = arrays_.Start;
    start.assign(cells, kNone);
    for (int32_t i = static_cast<int32_t>(fans_.size()) - 1; i >= 0; --i) {
      start[Cell(FanAt(i).A, FanAt(i).B)] = i;
    }
    // The fans' parts of the keys, so that a cell's keys are its u + v plus its owner's part.
    std::vector<Keys> parts(fans_.size());
    for (std::size_t i = 0; i < fans_.size(); ++i) parts[i] = KeysOf(static_cast<int32_t>(i), 0, 0);
    // Dg and Vs of the row above, indexed by u + 1 so that index u holds the cell up and left.
    const auto rowLength = static_cast<std::size_t>(width_ + 1);
    std::vector<int32_t> dgAbove(rowLength, kNone), vsAbove(rowLength, kNone);
    std::vector<int32_t> dgRow(rowLength, kNone), vsRow(rowLength, kNone);
    for (int32_t v = 0; v < height_; ++v) {
      const std::size_t row = Cell(0, v);
      // Dg and Vs of the row from the row above, each cell by itself (so the loop vectorises).
      for (std::size_t u = 0; u < static_cast<std::size_t>(width_); ++u) {
        const bool free = backU_[row + u] > 0;
        dgRow[u + 1] = free ? std::min(dgAbove[u], start[row + u]) : kNone;      // (u - 1, v - 1)
        vsRow[u + 1] = free ? std::min(vsAbove[u + 1], dgAbove[u + 1]) : kNone;  // (u, v - 1)
      }
      // Hs along the row, and the first owner of each cell with its keys.
      int32_t hs = kNone;  // Hs and Dg of the cell before in this row, merged
      for (std::size_t u = 0; u < static_cast<std::size_t>(width_); ++u) {
        const int32_t dg = dgRow[u + 1];
        const int32_t first =
            backU_[row + u] > 0 ? std::min(std::min(dg, vsRow[u + 1]), hs) : kNone;
        hs = backU_[row + u] > 0 ? std::min(hs, dg) : kNone;
        if (first == kNone) continue;
        owner_[row + u] = first;
        const Keys& part = parts[static_cast<std::size_t>(first)];
        const auto sum = static_cast<int16_t>(static_cast<int32_t>(u) + v);
        k1_[row + u] = static_cast<int16_t>(part.K1 + sum);
        k2_[row + u] = static_cast<int16_t>(part.K2 + sum);
        k3_[row + u] = static_cast<int16_t>(part.K3 + sum);
      }
      std::swap(dgAbove, dgRow);
      std::swap(vsAbove, vsRow);
    }
  }

  struct Keys {
    int16_t K1, K2, K3;
  };

  // The keys of a cell owned by fan o (kNone: no fan covers it).
  Keys KeysOf(int32_t o, int32_t u, int32_t v) const {
    if (o == kNone) return {kNoKey, kNoKey, kNoKey};
    const FrameFan& f = FanAt(o);
    const int32_t s = u + v;
    return {static_cast<int16_t>(s + f.WallU + f.WallV),
            static_cast<int16_t>(s + f.WallU - f.WallV),
            static_cast<int16_t>(s - f.WallU + f.WallV)};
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
    tiles_[static_cast<std::size_t>(tv * tilesU_ + tu)] = {LeastLane(m1), LeastLane(m2),
                                                           LeastLane(m3)};
  }

  // The free runs back along the frame's rows and columns, in the frame's own row-major layout
  // so that a tile row of them loads as one vector: from (u, v) towards smaller u and smaller v,
  // (u, v) included; 0 on a wall and beyond the grid.
  void MakeBackRuns() {
    backU_.assign(owner_.size(), 0);
    backV_.assign(owner_.size(), 0);
    // u outer and v inner, so that the states of a grid column are read in a row; a run grows by
    // one from the cell before it along u (the column before) and along v (carried).
    for (int32_t u = 0; u < width_; ++u) {
      const uint8_t* column = map_.CellStates[X(u)];
      int16_t alongV = 0;
      for (int32_t v = 0; v < height_; ++v) {
        const std::size_t cell = Cell(u, v);
        const int16_t free = column[Y(v)] != csWall;
        const int16_t beforeU = u == 0 ? int16_t{0} : backU_[cell - 1];
        alongV = static_cast<int16_t>(free * (alongV + 1));
        backU_[cell] = static_cast<int16_t>(free * (beforeU + 1));
        backV_[cell] = alongV;
      }
    }
  }

  // Step 2 for fan i: every covered cell nearer to its first cell than its owner's wall is. The
  // least keys of the tiles (and on a large grid of the blocks of kSuper x kSuper tiles, since a
  // fan's box can span the grid) are kept exact, so a block or a tile is looked into only when it
  // holds a cell under the thresholds, and in a tile only the rows that hold one.
  void Offer(int32_t i) {
    const FrameFan& f = FanAt(i);
    const Keys t{static_cast<int16_t>(2 * (f.A + f.B)), static_cast<int16_t>(2 * f.A),
                 static_cast<int16_t>(2 * f.B)};
    const int32_t tu0 = f.A / kTile, tu1 = f.EndU / kTile;
    const int32_t tv0 = f.B / kTile, tv1 = f.EndV / kTile;
    if (supers_.empty()) return TakeInTiles<false>(f, i, t, {tu0, tv0, tu1, tv1}, nullptr);
    for (int32_t sv = tv0 / kSuper; sv <= tv1 / kSuper; ++sv) {
      for (int32_t su = tu0 / kSuper; su <= tu1 / kSuper; ++su) {
        Keys& block = supers_[static_cast<std::size_t>(sv * supersU_ + su)];
        if (!Below(block, t)) continue;
        const CellBox tiles{std::max(tu0, su * kSuper), std::max(tv0, sv * kSuper),
                            std::min(tu1, su * kSuper + kSuper - 1),
                            std::min(tv1, sv * kSuper + kSuper - 1)};
        TakeInTiles<true>(f, i, t, tiles, &block);
        if (block.K1 == kRecount) UpdateSuper(su, sv);
      }
    }
  }

  // Fan i in the tiles of box `tiles` (in tiles), each tile's least keys renewed where it took a
  // cell; then the least keys of their block, if given, renewed too: a key that fell takes the
  // block's with it, and one that rose from the block's least leaves K1 kRecount for the caller.
  template <bool Blocks>
  void TakeInTiles(const FrameFan& f, int32_t i, const Keys& t, const CellBox& tiles, Keys* block) {
    Keys fallen = Blocks ? *block : Keys{};
    bool recount = false;
    for (int32_t tv = tiles.Y0; tv <= tiles.Y1; ++tv) {
      for (int32_t tu = tiles.X0; tu <= tiles.X1; ++tu) {
        const Keys before = tiles_[static_cast<std::size_t>(tv * tilesU_ + tu)];
        if (!Below(before, t) || !TakeInTile(f, i, tu, tv, t)) continue;
        UpdateTile(tu, tv);
        if constexpr (!Blocks) continue;
        const Keys& now = tiles_[static_cast<std::size_t>(tv * tilesU_ + tu)];
        recount = recount || (before.K1 == block->K1 && now.K1 > block->K1) ||
                  (before.K2 == block->K2 && now.K2 > block->K2) ||
                  (before.K3 == block->K3 && now.K3 > block->K3);
        fallen = {std::min(fallen.K1, now.K1), std::min(fallen.K2, now.K2),
                  std::min(fallen.K3, now.K3)};
      }
    }
    if constexpr (Blocks) *block = recount ? Keys{kRecount, 0, 0} : fallen;
  }

  // True when some key of `least` lies under its threshold.
  static bool Below(const Keys& least, const Keys& t) {
    return least.K1 < t.K1 || least.K2 < t.K2 || least.K3 < t.K3;
  }

  // The exact least keys of a block of tiles, from its tiles'.
  void UpdateSuper(int32_t su, int32_t sv) {
    Keys m{kNoKey, kNoKey, kNoKey};
    for (int32_t tv = sv * kSuper; tv < std::min(tilesV_, sv * kSuper + kSuper); ++tv) {
      for (int32_t tu = su * kSuper; tu < std::min(tilesU_, su * kSuper + kSuper); ++tu) {
        const Keys& k = tiles_[static_cast<std::size_t>(tv * tilesU_ + tu)];
        m = {std::min(m.K1, k.K1), std::min(m.K2, k.K2), std::min(m.K3, k.K3)};
      }
    }
    supers_[static_cast<std::size_t>(sv * supersU_ + su)] = m;
  }

  // The cells of one tile that fan i takes, a tile row at a time as vectors; true when any
  // changed hands. Coverage: a cell at offsets p = u - a, q = v - b >= 0 is covered by the
  // horizontal sub-ray of diagonal cell q when p >= q (the diagonal reaches q, the row is free
  // back to it) and by the vertical sub-ray of diagonal cell p when q > p.
  bool TakeInTile(const FrameFan& f, int32_t i, int32_t tu, int32_t tv, const Keys& t) {
    const KeyLanes t1 = SameLanes(t.K1), t2 = SameLanes(t.K2), t3 = SameLanes(t.K3);
    const int32_t u0 = tu * kTile;
    const KeyLanes p = CountingLanes(u0 - f.A), diagonal = SameLanes(f.Diagonal);
    const KeyLanes zero = SameLanes(0);
    const KeyLanes fanKeys[3] = {SameLanes(f.WallU + f.WallV), SameLanes(f.WallU - f.WallV),
                                 SameLanes(f.WallV - f.WallU)};
    const int32_t v0 = std::max(f.B, tv * kTile);
    const int32_t v1 = std::min(f.EndV, tv * kTile + kTile - 1);
    bool changed = false;
    for (int32_t v = v0; v <= v1; ++v) {
      const std::size_t row = Cell(u0, v);
      const KeyLanes k1 = LoadLanes(&k1_[row]), k2 = LoadLanes(&k2_[row]);
      const KeyLanes k3 = LoadLanes(&k3_[row]);
      const KeyLanes below = (k1 < t1) | (k2 < t2) | (k3 < t3);
      if (!AnyLane(below)) continue;
      const KeyLanes q = SameLanes(v - f.B);
      const KeyLanes alongRow = (p >= q) & (q < diagonal) & (LoadLanes(&backU_[row]) > p - q);
      const KeyLanes alongColumn =
          (p < q) & (p >= zero) & (p < diagonal) & (LoadLanes(&backV_[row]) > q - p);
      const KeyLanes take = below & (alongRow | alongColumn);
      if (!AnyLane(take)) continue;
      const KeyLanes sum = CountingLanes(u0 + v);
      StoreLanes(&k1_[row], Blend(take, sum + fanKeys[0], k1));
      StoreLanes(&k2_[row], Blend(take, sum + fanKeys[1], k2));
      StoreLanes(&k3_[row], Blend(take, sum + fanKeys[2], k3));
      BlendIndices(&owner_[row], take, i);
      changed = true;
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
    // In the records' own order, x outer and y inner.
    for (int32_t x = 0; x < width_; ++x) {
      for (int32_t y = 0; y < height_; ++y) {
        const int32_t o = owner_[Cell(U(x), V(y))];
        if (o == kNone) continue;
        const CornerFan& fan = *FanAt(o).Source;
        TCellSlices& c = map.CellSlices[x][y];
        c.*kSlot = CornerCell{static_cast<int16_t>(fan.WallX), static_cast<int16_t>(fan.WallY)};
        c.*kAngle = static_cast<uint16_t>(fan.Angle);
      }
    }
  }

  const GridMap& map_;
  const int32_t width_, height_;     // [Units: cells]
  const int32_t tilesU_, tilesV_;    // key tiles across and down
  const int32_t supersU_, supersV_;  // blocks of tiles across and down
  const int32_t stride_, rows_;      // the frame's arrays: whole tiles, stride_ cells a row
  const FreeRuns* runs_ = nullptr;
  std::vector<FrameFan> fans_;
  int32_t reach_ = 0;  // the sum of the squared diagonals
  FrameArrays& arrays_;
  std::vector<int32_t>& owner_;  // [v * stride_ + u] fan index, kNone when no fan covers the cell
  std::vector<int16_t>&k1_, &k2_, &k3_;  // [v * stride_ + u] the keys of cell and owner
  std::vector<int16_t>&backU_, &backV_;  // [v * stride_ + u] free runs back along u and v
  std::vector<Keys> tiles_;              // [tv * tilesU_ + tu] the least keys of each tile
  std::vector<Keys> supers_;             // [sv * supersU_ + su] the least keys of each block
};

}  // namespace contournav::fan_frames
