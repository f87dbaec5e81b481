// What a document's file held when the editing session last read or wrote it, to tell at the
// next save whether another window or program changed it since: its size, modification time and
// a hash of its bytes, or that there was no such file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "map/grid_map.h"

namespace contournav {

struct FileOnDisk {
  bool Exists = false;      // false: there was no such file (an Open of a new name)
  std::uintmax_t Size = 0;  // [Units: bytes]
  std::filesystem::file_time_type Modified{};
  uint64_t Hash = 0;  // of its bytes (FNV-1a over 64-bit words: no adversary is assumed)
};

// The note for `path`, which holds `bytes`: just read from it or written there.
FileOnDisk NoteFileOnDisk(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// Whether `bytes`, just read from the file, are the bytes `noted` says it held.
bool HoldsNotedBytes(const FileOnDisk& noted, std::span<const uint8_t> bytes);

// Whether `path` holds other bytes than `noted` says: a file where there was none, or another
// size or hash. A file removed since, or one that is no ordinary file or cannot be read now, is no
// change (nothing readable there to lose; the writer refuses what it cannot replace). The same
// bytes with a new modification time are no change either, and the new time is noted. Reads the
// file through the map file's reader, into `bytes` with `scratch` as the map it decodes into.
bool ChangedOnDisk(FileOnDisk& noted, const std::filesystem::path& path, GridMap& scratch,
                   std::vector<uint8_t>& bytes);

}  // namespace contournav
