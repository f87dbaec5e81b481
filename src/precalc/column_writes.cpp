#include "precalc/column_writes.h"

#include <bit>
#include <cassert>
#include <cstdlib>
#include <cstring>

namespace contournav {
namespace {

constexpr int32_t kKindShift = 11;  // an entry's y takes bits 0..10 (y < 2048)
constexpr uint16_t kYMask = (1u << kKindShift) - 1;
static_assert(kMaxGridSide <= kYMask + 1);

// Where each ray kind 0..3 (north, east, south, west) puts its fields: its wall coordinate's
// lane in word 0 and the lanes of its first and second angle in its angle word (word 3 for the
// rays along the columns, 4 for those along the rows).
struct RayPlace {
  int32_t WallLane, Angle1Lane, Angle2Lane;
};
constexpr RayPlace kRayPlaces[4] = {{1, 3, 1}, {2, 2, 0}, {0, 0, 2}, {3, 1, 3}};
// Where each fan kind 4..7 puts its corner: the 32-bit half of words 1 and 2 (0: word 1 low,
// 1 word 1 high, 2 word 2 low, 3 word 2 high) and the lane of its angle in word 5.
constexpr int32_t kCornerHalf[4] = {1, 3, 2, 0};
constexpr int32_t kCornerAngleLane[4] = {1, 3, 2, 0};

constexpr uint64_t kLane = 0xFFFF;
// Field i of a record is lane i % 4 of word i / 4.
static_assert(std::endian::native == std::endian::little);

uint64_t AtLane(uint64_t value, int32_t lane) {
  return (value & kLane) << (16 * lane);
}

// The directions of the fan kinds 4..7.
constexpr int32_t kFanDx[4] = {1, 1, -1, -1};
constexpr int32_t kFanDy[4] = {-1, 1, 1, -1};

}  // namespace

void ColumnWrites::Begin(const GridMap& map) {
  width_ = map.Width();
  height_ = map.Height();
  keys_.clear();
  listed_.clear();
  starts_.assign(static_cast<std::size_t>(width_) + 1, 0);
}

void ColumnWrites::List(int32_t x, Entry e) {
  keys_.push_back(static_cast<uint16_t>(x));
  listed_.push_back(e);
  ++starts_[static_cast<std::size_t>(x) + 1];
}

void ColumnWrites::AxisRay(const GridMap& map, int32_t x, int32_t y, int32_t wallX, int32_t wallY,
                           int32_t angle1, int32_t angle2, int32_t kind) {
  assert(kind >= 0 && kind < 4);
  if (!IsFree(map, x, y) || kind < 0 || kind >= 4) return;
  const int32_t wall = (kind & 1) != 0 ? wallX : wallY;
  const Entry e{static_cast<uint16_t>(y | kind << kKindShift), static_cast<uint16_t>(wall),
                static_cast<uint16_t>(angle1), static_cast<uint16_t>(angle2)};
  if (kind != 3) return List(x, e);
  // A ray going west is listed at the west end of its run, where the pass along the row, which
  // goes east, meets the run first.
  while (x > 0 && map.CellStates[x - 1][y] != csWall) --x;
  List(x, e);
}

template <int32_t Dx, int32_t Dy>
void ColumnWrites::Offers(const GridMap& map, const CornerFan& fan) {
  const auto kind = static_cast<uint16_t>(fan.Kind << kKindShift);
  const auto fx = static_cast<uint16_t>(fan.X), fy = static_cast<uint16_t>(fan.Y);
  const auto angle = static_cast<uint16_t>(fan.Angle);
  for (int32_t dX = fan.X, dY = fan.Y; IsFree(map, dX, dY); dX += Dx, dY += Dy) {
    const auto rowY = static_cast<uint16_t>(dY | kind);
    for (int32_t cx = dX; IsFree(map, cx, dY); cx += Dx) List(cx, {rowY, fx, fy, angle});
    for (int32_t cy = dY + Dy; IsFree(map, dX, cy); cy += Dy) {
      List(dX, {static_cast<uint16_t>(cy | kind), fx, fy, angle});
    }
  }
}

void ColumnWrites::CornerFans(const GridMap& map, const std::vector<CornerFan>& fans,
                              uint8_t kinds) {
  for (const CornerFan& f : fans) {
    const int32_t k = f.Kind - 4;
    if (k < 0 || k >= 4 || (kinds & (1u << k)) == 0) continue;
    assert(f.WallX == f.X - kFanDx[k] && f.WallY == f.Y - kFanDy[k]);
    switch (k) {
      case 0:
        Offers<1, -1>(map, f);
        break;
      case 1:
        Offers<1, 1>(map, f);
        break;
      case 2:
        Offers<-1, 1>(map, f);
        break;
      default:
        Offers<-1, -1>(map, f);
        break;
    }
  }
}

// A counting sort by column: stable, so each column keeps the walk order.
void ColumnWrites::SortByColumn() {
  for (std::size_t x = 1; x < starts_.size(); ++x) starts_[x] += starts_[x - 1];
  std::vector<uint32_t> next(starts_.begin(), starts_.end() - 1);
  sorted_.resize(listed_.size());
  for (std::size_t i = 0; i < listed_.size(); ++i) sorted_[next[keys_[i]]++] = listed_[i];
}

// The entries of column x on the column's scratch, in walk order: a ray's first cell (a ray
// going east or west starts the carry along its row), a corner offer by the offer rule.
void ColumnWrites::Resolve(int32_t x) {
  const Entry* e = sorted_.data() + starts_[static_cast<std::size_t>(x)];
  const Entry* end = sorted_.data() + starts_[static_cast<std::size_t>(x) + 1];
  for (; e != end; ++e) {
    const auto y = static_cast<std::size_t>(e->YKind & kYMask);
    const int32_t kind = e->YKind >> kKindShift;
    if (kind >= 4) {
      Offer(x, *e);
      continue;
    }
    const RayPlace& place = kRayPlaces[kind];
    const uint64_t walls = AtLane(~uint64_t{e->P1}, place.WallLane);
    const uint64_t angles = AtLane(e->P2, place.Angle1Lane) | AtLane(e->P3, place.Angle2Lane);
    const uint64_t mask = AtLane(kLane, place.Angle1Lane) | AtLane(kLane, place.Angle2Lane);
    RayWords& ray = kind == 0 ? north_[y] : kind == 2 ? south_[y] : rows_[y];
    // A later ray of the same kind replaces the earlier one's fields, as its cast would.
    const uint64_t wallMask = AtLane(kLane, place.WallLane);
    ray.Walls = (ray.Walls & ~wallMask) | walls;
    ray.Angles = (ray.Angles & ~mask) | angles;
    ray.Mask |= mask;
  }
}

// An offer of a fan's corner to cell (x, y): an empty slot takes it, a filled one only when its
// corner lies strictly farther from the fan's first cell than the cell does.
void ColumnWrites::Offer(int32_t x, const Entry& e) {
  const int32_t y = e.YKind & kYMask;
  const int32_t k = (e.YKind >> kKindShift) - 4;
  SlotWords& slot = slots_[static_cast<std::size_t>(y)];
  uint64_t& corners = slot.Corners[kCornerHalf[k] / 2];
  const int32_t shift = 32 * (kCornerHalf[k] % 2);
  const int32_t fx = e.P1, fy = e.P2;
  const uint64_t angleMask = AtLane(kLane, kCornerAngleLane[k]);
  if ((slot.Mask & angleMask) != 0) {
    const auto stored = static_cast<uint32_t>(~(corners >> shift));
    const int32_t sx = static_cast<int16_t>(stored), sy = static_cast<int16_t>(stored >> 16);
    if (std::abs(sx - fx) + std::abs(sy - fy) <= std::abs(x - fx) + std::abs(y - fy)) return;
  }
  const auto corner = static_cast<uint32_t>((fx - kFanDx[k]) & 0xFFFF) |
                      static_cast<uint32_t>((fy - kFanDy[k]) & 0xFFFF) << 16;
  corners = (corners & ~(uint64_t{0xFFFFFFFF} << shift)) | uint64_t{~corner} << shift;
  slot.Angles = (slot.Angles & ~angleMask) | AtLane(e.P3, kCornerAngleLane[k]);
  slot.Mask |= angleMask;
}

namespace {

constexpr std::size_t kPrefetchAhead = 16;  // [Units: records]

uint64_t LoadWord(const unsigned char* record, int32_t i) {
  uint64_t word;
  std::memcpy(&word, record + 8 * i, sizeof word);
  return word;
}

void StoreWord(unsigned char* record, int32_t i, uint64_t word) {
  std::memcpy(record + 8 * i, &word, sizeof word);
}

}  // namespace

// One step of a ray carried along its run: the ray that the cell starts, else the one carried
// into it; nothing on a wall (which starts none). Branch-free, word by word: in a maze the walls
// and starts alternate too often for a branch to guess.
ColumnWrites::RayWords ColumnWrites::Carry(const RayWords& carried, const RayWords& started,
                                           bool free) {
  const uint64_t start = 0 - static_cast<uint64_t>(started.Mask != 0);
  const uint64_t keep = (0 - static_cast<uint64_t>(free)) & ~start;
  return {(carried.Walls & keep) | (started.Walls & start),
          (carried.Angles & keep) | (started.Angles & start),
          (carried.Mask & keep) | (started.Mask & start)};
}

// The rays going north carried up from the south end of each run, then one pass down the column
// that carries the rays going south and along the rows and writes every record, leaving the
// column's scratch empty for the next one.
void ColumnWrites::WriteColumn(GridMap& map, int32_t x) {
  const uint8_t* states = map.CellStates[x];
  auto* words = reinterpret_cast<unsigned char*>(map.CellSlices[x]);
  static_assert(sizeof(TCellSlices) == 6 * sizeof(uint64_t));
  const auto h = static_cast<std::size_t>(height_);
  const RayWords* north = north_.data();
  RayWords* up = up_.data();
  RayWords* south = south_.data();
  RayWords* rows = rows_.data();
  SlotWords* slots = slots_.data();
  RayWords carried;
  for (std::size_t y = h; y-- > 0;) {
    carried = Carry(carried, north[y], states[y] != csWall);
    up[y] = carried;
  }
  RayWords down;
  for (std::size_t y = 0; y < h; ++y) {
    const bool free = states[y] != csWall;
    down = Carry(down, south[y], free);
    const RayWords row = Carry(rows[y], RayWords{}, free);
    rows[y] = row;
    const RayWords n = up[y];
    const SlotWords slot = slots[y];
    // Word by word, each loaded and stored once as a word of its own: a record put together in
    // an array and copied would be read back before its stores had landed.
    unsigned char* record = words + sizeof(TCellSlices) * y;
    // The loop is long, so few of its loads are in flight at once: fetch the records ahead.
    __builtin_prefetch(record + kPrefetchAhead * sizeof(TCellSlices), 1);
    StoreWord(record, 0, ~(down.Walls | n.Walls | row.Walls));
    StoreWord(record, 1, ~slot.Corners[0]);
    StoreWord(record, 2, ~slot.Corners[1]);
    const uint64_t aims = LoadWord(record, 3), rays = LoadWord(record, 4);
    const uint64_t corners = LoadWord(record, 5);
    StoreWord(record, 3, (aims & ~(down.Mask | n.Mask)) | down.Angles | n.Angles);
    StoreWord(record, 4, (rays & ~row.Mask) | row.Angles);
    StoreWord(record, 5, (corners & ~slot.Mask) | slot.Angles);
  }
}

// Empties the column's scratch for the next column: the cells its entries touched.
void ColumnWrites::Clear(int32_t x) {
  const Entry* e = sorted_.data() + starts_[static_cast<std::size_t>(x)];
  const Entry* end = sorted_.data() + starts_[static_cast<std::size_t>(x) + 1];
  for (; e != end; ++e) {
    const auto y = static_cast<std::size_t>(e->YKind & kYMask);
    south_[y] = north_[y] = RayWords{};
    slots_[y] = SlotWords{};
  }
}

void ColumnWrites::Write(GridMap& map) {
  SortByColumn();
  const auto h = static_cast<std::size_t>(height_);
  for (auto* rays : {&rows_, &south_, &north_, &up_}) rays->assign(h, RayWords{});
  slots_.assign(h, SlotWords{});
  for (int32_t x = 0; x < width_; ++x) {
    Resolve(x);
    WriteColumn(map, x);
    Clear(x);
  }
}

}  // namespace contournav
