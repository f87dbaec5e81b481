/*
 * Sorts raw errno values and file modes into FileProblem, with path helpers that work on the
 * name's text alone.
 */
#include "files/file_outcome.h"

#include <sys/stat.h>

#include <cerrno>

namespace contournav {

FileProblem ProblemOf(int error) {
  switch (error) {
    case ENOENT:
      return FileProblem::Missing;
    case ENOTDIR:
      return FileProblem::MissingFolder;
    case EISDIR:
      return FileProblem::IsFolder;
    case EACCES:
    case EPERM:
    case EROFS:
      return FileProblem::NotAllowed;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FileProblem::NoSpace;
    case ENXIO:
    case ENODEV:
      return FileProblem::NotRegular;
    default:
      return FileProblem::Other;
  }
}

FileProblem OpenProblem(const std::filesystem::path& path, int error) {
  // Only ENOENT is ambiguous: the file or a folder above it may be missing, so the folder is
  // looked up to tell which.
  if (error != ENOENT) return ProblemOf(error);
  struct stat st {};
  const bool folderThere = ::stat(FolderOf(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  return folderThere ? FileProblem::Missing : FileProblem::MissingFolder;
}

FileProblem KindProblem(mode_t mode) {
  if (S_ISDIR(mode)) return FileProblem::IsFolder;
  return S_ISREG(mode) ? FileProblem::None : FileProblem::NotRegular;
}

bool NamesFolder(const std::filesystem::path& path) {
  // "maps/" has no filename and counts as a folder; an empty path does not.
  return !path.empty() && !path.has_filename();
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  // "a.map" has an empty parent path, which stat would not find.
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace contournav
