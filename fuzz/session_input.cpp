/*
 * Converts between the bytes of a fuzz input and the values of session events. The reader takes
 * integers off the input through one advancing position, and the writer appends events in the same
 * low-byte-first layout, chained through the returned reference. A pixel travels as 16 bits and
 * becomes a coordinate, on or off the map, only in DecodePixel. The example maps are built once
 * and picked by index.
 */
#include "fuzz/session_input.h"

#include <cassert>
#include <climits>
#include <iterator>

#include "map/grid_map.h"
#include "maps/map_kinds.h"
#include "support/ascii_map.h"

namespace contournav::fuzz {
namespace {

// Pixels no click of the window can give. The drawing adds the map origin and the dot or cross
// size to a pixel, so pixels within 32 of INT32_MAX are left out: there that sum overflows, and
// neither the window (0..543) nor a loaded file (its target validated) comes near them.
// clang-format off
constexpr int32_t kOffMapPixels[] = {
    -1, -7, -8, -9, -64, -543, -544,                // before the map; -7 is still cell 0
    544, 551, 552, 600, 1087, 4096, 65535,          // past its far edge
    -65536, 1 << 20, -(1 << 20), 1 << 30, -(1 << 30),  // far away
    INT32_MAX - 32, INT32_MIN, INT32_MIN + 8,       // toward the ends of int32
};
// clang-format on

std::vector<GridMap> MakeExampleMaps() {
  namespace t = maps;
  // Operand bytes pick a map by its index here, so reordering the list changes what existing
  // inputs do.
  std::vector<GridMap> maps = {t::OpenRoom(),
                               t::Comb(4, 2),
                               t::Comb(9, 20),
                               t::Serpentine(),
                               t::Maze(1),
                               t::Maze(7),
                               t::Spiral(),
                               t::PillarField(1, 2),
                               t::PillarField(12, 7),
                               testing::MapFromRows({"...#..", "...#.."}, 10, 10)};
  assert(maps.size() == kExampleMaps);
  return maps;
}

}  // namespace

const GridMap& ExampleMap(int k) {
  static const std::vector<GridMap> maps = MakeExampleMaps();
  assert(k >= 0 && k < kExampleMaps);
  return maps[static_cast<std::size_t>(k)];
}

// Values from kOffMapPixelBase up index the table and wrap at its end: the base itself gives -1,
// the next value -7. Resizing the table changes what the wrapped values decode to.
int32_t DecodePixel(uint16_t v) {
  if (v < kOffMapPixelBase) return v % kMapPx;
  return kOffMapPixels[(v - kOffMapPixelBase) % std::size(kOffMapPixels)];
}

bool SessionReader::ReadU8(uint8_t& v) {
  if (data_.size() - pos_ < 1) return false;
  v = data_[pos_++];
  return true;
}

bool SessionReader::ReadU16(uint16_t& v) {
  if (data_.size() - pos_ < 2) {
    // A lone leftover byte is dropped, so a later ReadU8 fails too instead of taking half an
    // operand as a new value.
    pos_ = data_.size();
    return false;
  }
  v = static_cast<uint16_t>(data_[pos_] | data_[pos_ + 1] << 8);
  pos_ += 2;
  return true;
}

bool SessionReader::ReadI32(int32_t& v) {
  if (data_.size() - pos_ < 4) {
    pos_ = data_.size();
    return false;
  }
  uint32_t u = 0;
  // The last byte goes in first and ends up highest: FB FF FF FF gives 0xFFFFFFFB, which is -5.
  for (int i = 3; i >= 0; --i) u = u << 8 | data_[pos_ + static_cast<std::size_t>(i)];
  v = static_cast<int32_t>(u);
  pos_ += 4;
  return true;
}

SessionWriter& SessionWriter::Stamp(int32_t x, int32_t y, int size, bool space) {
  assert(size >= 1 && size <= 11);
  // Sizes 1 to 11 are stored as 0 to 10, which leaves the wall flag its own bit.
  const auto flags = static_cast<uint8_t>((size - 1) | (space ? 0 : kFlagBrushWall));
  const auto near = [](int32_t v) {
    return v >= -kNearCellOffset && v < kNearCellRange - kNearCellOffset;
  };
  // Both coordinates must fit the one-byte form; one far coordinate sends both as four bytes.
  if (near(x) && near(y)) {
    Event(SessionEvent::StampNear, flags);
    bytes_.push_back(static_cast<uint8_t>(x + kNearCellOffset));
    bytes_.push_back(static_cast<uint8_t>(y + kNearCellOffset));
  } else {
    Event(SessionEvent::StampFar, flags);
    PutI32(x);
    PutI32(y);
  }
  return *this;
}

SessionWriter& SessionWriter::Event(SessionEvent event, uint8_t flags) {
  // The event takes the low three bits and the flags the upper five, so flags above 31 would lose
  // their top bits.
  bytes_.push_back(static_cast<uint8_t>(static_cast<uint8_t>(event) | flags << 3));
  return *this;
}

SessionWriter& SessionWriter::Click(SessionEvent event, int32_t px, int32_t py, uint8_t flags) {
  assert(px >= 0 && px < kMapPx && py >= 0 && py < kMapPx);
  // Unlike RawClick, which passes on any 16-bit value, off-map codes included, this accepts window
  // pixels only.
  return RawClick(event, static_cast<uint16_t>(px), static_cast<uint16_t>(py), flags);
}

SessionWriter& SessionWriter::RawClick(SessionEvent event, uint16_t px, uint16_t py,
                                       uint8_t flags) {
  Event(event, flags);
  PutU16(px);
  PutU16(py);
  return *this;
}

SessionWriter& SessionWriter::Panel(uint8_t flags, std::initializer_list<uint8_t> operands) {
  assert(flags > 0 && flags < 32);
  Event(SessionEvent::ModeDraw, flags);
  // Operands go in unchecked; their number must match what the flags make the reader take.
  bytes_.insert(bytes_.end(), operands.begin(), operands.end());
  return *this;
}

void SessionWriter::PutU16(uint16_t v) {
  bytes_.push_back(static_cast<uint8_t>(v & 0xFFu));
  bytes_.push_back(static_cast<uint8_t>(v >> 8));
}

void SessionWriter::PutI32(int32_t v) {
  // Unsigned, so that the narrowing shifts work on the plain bit pattern of a negative value.
  const auto u = static_cast<uint32_t>(v);
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<uint8_t>(u >> shift));
}

}  // namespace contournav::fuzz
