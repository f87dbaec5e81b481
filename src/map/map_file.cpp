#include "map/map_file.h"

#include <cassert>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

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

// The writers fill an image of known size through a cursor and return it past what they wrote.
uint8_t* PutU16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v & 0xFFu);
  p[1] = static_cast<uint8_t>(v >> 8);
  return p + 2;
}

uint8_t* PutI32(uint8_t* p, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  p[0] = static_cast<uint8_t>(u);
  p[1] = static_cast<uint8_t>(u >> 8);
  p[2] = static_cast<uint8_t>(u >> 16);
  p[3] = static_cast<uint8_t>(u >> 24);
  return p + 4;
}

uint16_t GetU16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

int32_t GetI32(const uint8_t* p) {
  const uint32_t u =
      uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
  return static_cast<int32_t>(u);
}

bool OnRing(int x, int y) {
  return x == 0 || y == 0 || x == MapSize - 1 || y == MapSize - 1;
}

// A target is either absent (TargetX -1; TargetY is then never read) or a map pixel.
bool ValidTarget(int32_t tx, int32_t ty) {
  if (tx == -1) return true;
  return tx >= 0 && tx < kMapPx && ty >= 0 && ty < kMapPx;
}

}  // namespace

std::vector<uint8_t> EncodeMapImage(const GridMap& map) {
  std::vector<uint8_t> out(kMapFileSize);
  uint8_t* p = PutI32(out.data(), map.TargetX);
  p = PutI32(p, map.TargetY);
  static_assert(sizeof map.Map == kCellCount);
  std::memcpy(p, map.Map, kCellCount);  // Map is [x][y] bytes, the file's order
  p += kCellCount;
  for (const auto& column : map.Cells) {
    for (const TCellSlices& c : column) {
      ForEachField(c, [&p](auto field) { p = PutU16(p, static_cast<uint16_t>(field)); });
    }
  }
  assert(p == out.data() + out.size());
  return out;
}

LoadResult DecodeMapImage(std::span<const uint8_t> image, GridMap& map) {
  if (image.size() != kMapFileSize) return LoadResult::WrongSize;
  const uint8_t* cells = image.data() + kMapImageOffset;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      const uint8_t state = cells[x * MapSize + y];
      if (state > csSpaceMark) return LoadResult::BadCellState;
    }
  }
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (OnRing(x, y) && cells[x * MapSize + y] != csWall) return LoadResult::OpenRing;
    }
  }
  const int32_t tx = GetI32(image.data());
  const int32_t ty = GetI32(image.data() + 4);
  if (!ValidTarget(tx, ty)) return LoadResult::BadTarget;

  map.TargetX = tx;
  map.TargetY = ty;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) map.Map[x][y] = cells[x * MapSize + y];
  }
  const uint8_t* p = image.data() + kCellsImageOffset;
  for (auto& column : map.Cells) {
    for (TCellSlices& c : column) {
      ForEachField(c, [&p](auto& field) {
        field = static_cast<std::remove_reference_t<decltype(field)>>(GetU16(p));
        p += 2;
      });
    }
  }
  return LoadResult::Loaded;
}

SaveResult SaveMapFile(const GridMap& map, const std::filesystem::path& path) {
  const std::vector<uint8_t> image = EncodeMapImage(map);
  std::filesystem::path temp = path;
  temp += ".tmp";
  std::error_code ec;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) return SaveResult::NotOpened;
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size()));
    out.flush();
    out.close();
    if (out.fail()) {
      std::filesystem::remove(temp, ec);
      return SaveResult::Failed;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return SaveResult::Failed;
  }
  return SaveResult::Saved;
}

LoadResult LoadMapFile(GridMap& map, const std::filesystem::path& path) {
  std::error_code ec;
  // Only a regular file is read: a directory or a pipe of that name counts as not openable.
  if (!std::filesystem::is_regular_file(path, ec)) return LoadResult::NotOpened;
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return LoadResult::NotOpened;
  // One byte more than a valid image, to tell an exact file from a longer one.
  std::vector<uint8_t> image(kMapFileSize + 1);
  in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
  if (in.bad()) return LoadResult::NotOpened;
  image.resize(static_cast<std::size_t>(in.gcount()));
  return DecodeMapImage(image, map);
}

}  // namespace contournav
