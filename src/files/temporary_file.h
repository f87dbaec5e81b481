// The temporary file a save writes before it replaces the file it saves.
//
// Where the file system offers it, the temporary has no name while it is written (open of the
// folder with O_TMPFILE): a save killed midway leaves nothing behind. It is named only at the
// end, for the moment between linking it in and renaming it over the file. Elsewhere it is
// created under a unique name beside the file. Either way that name is the file's name, cut to
// leave room, then ".tmp-" and six letters or digits, so it never passes the 255-byte limit of a
// name, and it is locked (flock) for as long as its save runs: a temporary of the file that
// nobody holds locked is what a killed save left, and the next save of the file removes it.
#pragma once

#include <filesystem>
#include <string>

namespace contournav {

// [Units: bytes] The longest name of a file the system keeps (NAME_MAX of Linux file systems).
inline constexpr std::size_t kMaxNameBytes = 255;

class TemporaryFile {
 public:
  // A temporary for replacing `target`, a file that exists or a free name in an existing folder.
  explicit TemporaryFile(std::filesystem::path target);
  ~TemporaryFile();  // closes it; removes it unless it replaced the target
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Creates the file, unnamed when `unnamed` and the system offers it, readable and writable as a
  // new file is (0666 less the umask). Returns 0, or the errno of the failure; kUnnamedUnavailable
  // when an unnamed file was asked for and cannot be made here.
  int Create(bool unnamed);
  int Descriptor() const { return fd_; }
  // Names the file (when unnamed) and renames it over the target. Returns 0 or the errno;
  // kUnnamedUnavailable when an unnamed file cannot be given a name here.
  int Replace();

  static constexpr int kUnnamedUnavailable = -1;

 private:
  std::filesystem::path target_;
  std::filesystem::path name_;  // empty while the file has none
  int fd_ = -1;
};

// The name of a temporary of `target` with the given six-character tag, in the target's folder.
std::filesystem::path TemporaryName(const std::filesystem::path& target, const std::string& tag);

// Whether `name` (a bare file name) is one that TemporaryName gives for `target`.
bool IsTemporaryName(const std::filesystem::path& target, const std::string& name);

// Removes the temporaries of `target` in its folder that no save holds locked: what saves that
// were killed left behind. Those of running saves stay.
void RemoveStaleTemporaries(const std::filesystem::path& target);

}  // namespace contournav
