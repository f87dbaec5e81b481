// Writing a whole file so that the name holds either the earlier file or the new one, whatever
// happens: a full disk, a failing device, a process killed midway.
//
// The name is checked first: a symbolic link is followed to the file it names (up to 40 links,
// each read relative to its own folder; a dangling link leads to the name it holds, which the
// save creates), and what is found there must be an ordinary file the user may write, or nothing
// in an existing folder. A device, pipe, socket or folder is refused and stays as it was. The
// bytes go to a temporary file beside it (see temporary_file.h: unnamed where the file system
// offers it, its name within the 255-byte limit), given the old file's permission bits (or 0666
// less the umask for a new file), flushed to disk and renamed over the file. On any failure the
// temporary goes and the old file is as it was. Temporaries that killed saves of the same file
// left behind are removed first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "files/file_outcome.h"

namespace contournav {

// Writes `bytes` as the whole file `path` (see above).
SaveOutcome WriteFileReplacing(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// What WriteFileReplacing would refuse before writing anything (NotOpened with the problem), or
// Saved when it would go ahead: `path` leads to an ordinary file the user may write, or to a free
// name in a folder the user may write. Changes nothing on disk.
SaveOutcome CheckWritable(const std::filesystem::path& path);

}  // namespace contournav
