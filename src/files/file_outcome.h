// What a read or a write of a file did, and why it failed when it did, from the system's answer.
// Shared by every file the programs read or write: the map file, imported map texts, pictures.
#pragma once

#include <sys/types.h>

#include <filesystem>

namespace contournav {

// Why a file could not be opened, read, created or written.
enum class FileProblem {
  None,
  Missing,        // no file of that name (its folder exists)
  MissingFolder,  // a folder on the path does not exist, or is a file
  IsFolder,       // the name is a folder's, or ends in a slash
  NotRegular,     // a device, pipe or socket, not an ordinary file
  NotAllowed,     // no permission, or a read-only file system
  NoSpace,        // the disk, the quota or the file size limit is full
  TooLarge,       // an ordinary file larger than the reader takes
  Other,          // any other failure of the system
};

enum class SaveResult {
  Saved,      // every byte written and the file in place
  NotOpened,  // refused (see FileProblem) or not created; nothing changed on disk
  Failed,     // writing, flushing or replacing failed; the earlier file is untouched
};

// What a save did, and why it failed when it did.
struct SaveOutcome {
  SaveResult Result = SaveResult::Saved;
  FileProblem Problem = FileProblem::None;  // None exactly when Result is Saved

  bool operator==(const SaveOutcome&) const = default;
  bool operator==(SaveResult result) const { return Result == result; }
};

// The problem an errno value stands for.
FileProblem ProblemOf(int error);

// Why opening `path` failed with `error`: a missing file in an existing folder is Missing, a
// missing folder MissingFolder.
FileProblem OpenProblem(const std::filesystem::path& path, int error);

// IsFolder or NotRegular for a file of that type (st_mode), None for an ordinary file.
FileProblem KindProblem(mode_t mode);

// A name ending in a slash names a folder, whatever is there.
bool NamesFolder(const std::filesystem::path& path);

// The folder a file of that name lies in ("." for a bare name).
std::filesystem::path FolderOf(const std::filesystem::path& path);

}  // namespace contournav
