// Reading a whole file, safely whatever the name stands for: only an ordinary file is read, a
// device, pipe, socket or folder is refused before anything is opened that could block or have
// an effect (the type is checked with stat, then the file is opened without blocking and checked
// again on the open descriptor, so a name swapped in between is caught too). The bytes are read
// up to a cap the caller states: memory grows with what the file really holds, never past the cap
// plus one read block, and a file that holds more is refused as TooLarge.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_outcome.h"

namespace contournav {

// Reads the ordinary file `path` into `bytes` (replacing what they held). Refuses a file of more
// than `maxBytes` bytes with TooLarge. On any refusal or failure `bytes` is left empty.
FileProblem ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                            std::vector<uint8_t>& bytes);
// The same into a string, for texts.
FileProblem ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                            std::string& text);

}  // namespace contournav
