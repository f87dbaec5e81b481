#include "session/file_on_disk.h"

#include <system_error>

#include "map/map_file.h"

namespace contournav {
namespace {

uint64_t HashOf(std::span<const uint8_t> bytes) {
  uint64_t hash = 14695981039346656037ULL;
  for (const uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ULL;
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
