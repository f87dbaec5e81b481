#include "session/file_on_disk.h"

#include <cstring>
#include <system_error>

#include "map/map_file.h"

namespace contournav {
namespace {

// FNV-1a over 64-bit words, each product folded by a shift so that the high bits of every word
// reach the low bits of the next: every step is a bijection of the hash, so files that differ in
// one word always hash apart. A word at a time, a map file's 226584 bytes cost an eighth of the
// multiplications of a byte at a time.
uint64_t HashOf(std::span<const uint8_t> bytes) {
  constexpr uint64_t kPrime = 1099511628211ULL;
  uint64_t hash = 14695981039346656037ULL;
  std::size_t i = 0;
  for (; i + sizeof(uint64_t) <= bytes.size(); i += sizeof(uint64_t)) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, sizeof word);
    hash = (hash ^ word) * kPrime;
    hash ^= hash >> 32;
  }
  for (; i < bytes.size(); ++i) hash = (hash ^ bytes[i]) * kPrime;
  return hash;
}

}  // namespace

FileOnDisk NoteFileOnDisk(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  std::error_code ec;
  return {true, bytes.size(), std::filesystem::last_write_time(path, ec), HashOf(bytes)};
}

bool HoldsNotedBytes(const FileOnDisk& noted, std::span<const uint8_t> bytes) {
  return noted.Exists && bytes.size() == noted.Size && HashOf(bytes) == noted.Hash;
}

// The modification time alone cannot tell: two writes within one tick of the file system's
// clock leave the same time. So a file of the noted size is read and its bytes compared by hash.
bool ChangedOnDisk(FileOnDisk& noted, const std::filesystem::path& path, GridMap& scratch,
                   std::vector<uint8_t>& bytes) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return false;
  if (!noted.Exists) return true;
  if (!std::filesystem::is_regular_file(status)) return false;
  if (std::filesystem::file_size(path, ec) != noted.Size) return true;
  if (LoadMapFile(scratch, path, bytes).Result == LoadResult::NotOpened) return false;
  if (!HoldsNotedBytes(noted, bytes)) return true;
  noted.Modified = std::filesystem::last_write_time(path, ec);
  return false;
}

}  // namespace contournav
