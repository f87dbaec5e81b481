/*
 * Packs a map's cell records into bytes and unpacks them again. Both directions use the same field
 * visitor, so fields are read in the order they were written. The map's own record count sets how
 * many bytes move, so a map needs its size before decoding.
 */
#include "map/record_codec.h"

#include <type_traits>

namespace contournav {
namespace {

// Calls fn on each of the 24 fields of a record, in file order.
template <typename Record, typename Fn>
void ForEachField(Record& c, Fn&& fn) {
  fn(c.WallN), fn(c.WallS), fn(c.WallW), fn(c.WallE);
  fn(c.CornerSE.X), fn(c.CornerSE.Y), fn(c.CornerSW.X), fn(c.CornerSW.Y);
  fn(c.CornerNE.X), fn(c.CornerNE.Y), fn(c.CornerNW.X), fn(c.CornerNW.Y);
  fn(c.WallNAngleW), fn(c.WallSAngleW), fn(c.WallNAngleE), fn(c.WallSAngleE);
  fn(c.WallWAngleN), fn(c.WallEAngleN), fn(c.WallWAngleS), fn(c.WallEAngleS);
  fn(c.CornerSEAngle), fn(c.CornerSWAngle), fn(c.CornerNEAngle), fn(c.CornerNWAngle);
}

}  // namespace

void EncodeRecords(const GridMap& map, uint8_t* out) {
  const TCellSlices* records = map.CellSlices.Data();
  for (std::size_t i = 0; i < map.CellSlices.Count(); ++i) {
    ForEachField(records[i], [&out](auto field) {
      // Going through uint16_t turns -1 into 0xFFFF, stored as FF FF; 258 is stored as 02 01.
      const auto v = static_cast<uint16_t>(field);
      out[0] = static_cast<uint8_t>(v & 0xFFu);
      out[1] = static_cast<uint8_t>(v >> 8);
      out += 2;
    });
  }
}

void DecodeRecords(const uint8_t* in, GridMap& map) {
  TCellSlices* records = map.CellSlices.Data();
  for (std::size_t i = 0; i < map.CellSlices.Count(); ++i) {
    ForEachField(records[i], [&in](auto& field) {
      const auto v = static_cast<uint16_t>(in[0] | (in[1] << 8));
      // Casting to the field's own type lets a signed 16-bit field read 0xFFFF back as -1.
      field = static_cast<std::remove_reference_t<decltype(field)>>(v);
      in += 2;
    });
  }
}

}  // namespace contournav
