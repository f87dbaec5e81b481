#include "files/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "files/temporary_file.h"

namespace contournav {
namespace {

// The most symbolic links followed from the name given to the file written.
constexpr int kMaxLinks = 40;

// Replaces `path` by the file its symbolic links lead to, each link read relative to its own
// folder. A dangling link leads to the name it holds, which a save then creates.
FileProblem FollowLinks(std::filesystem::path& path) {
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return FileProblem::None;
    std::error_code ec;
    const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
    if (ec) return ProblemOf(ec.value());
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return FileProblem::Other;  // a loop of links
}

// The file a save replaces, or creates.
struct Destination {
  std::filesystem::path File;  // symbolic links followed
  bool Exists = false;
  mode_t Mode = 0;  // permission bits of the existing file
};

// Where `path` leads, and whether a save may write there.
FileProblem Resolve(const std::filesystem::path& path, Destination& d) {
  if (NamesFolder(path)) return FileProblem::IsFolder;
  d.File = path;
  if (const FileProblem p = FollowLinks(d.File); p != FileProblem::None) return p;
  struct stat st {};
  if (::lstat(d.File.c_str(), &st) != 0) {
    if (errno != ENOENT) return ProblemOf(errno);
    if (::stat(FolderOf(d.File).c_str(), &st) != 0) {
      return errno == ENOENT ? FileProblem::MissingFolder : ProblemOf(errno);
    }
    return S_ISDIR(st.st_mode) ? FileProblem::None : FileProblem::MissingFolder;
  }
  if (const FileProblem p = KindProblem(st.st_mode); p != FileProblem::None) return p;
  // Renaming over a file the user may not write would replace it all the same: refuse.
  if (::faccessat(AT_FDCWD, d.File.c_str(), W_OK, AT_EACCESS) != 0) return ProblemOf(errno);
  d.Exists = true;
  d.Mode = st.st_mode & 07777;
  return FileProblem::None;
}

// Writes every byte; 0, or the errno of the failure.
int WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : ENOSPC;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return 0;
}

// Something other than an ordinary file took the name while the temporary was written.
bool TakenByAnotherKind(const std::filesystem::path& file) {
  struct stat st {};
  return ::lstat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// One attempt through an unnamed or a named temporary. Sets `unavailable` (and changes nothing)
// when an unnamed one was asked for and the system cannot make or name one here.
SaveOutcome WriteThrough(const Destination& d, std::span<const uint8_t> bytes, bool unnamed,
                         bool& unavailable) {
  TemporaryFile temp(d.File);
  int error = temp.Create(unnamed);
  unavailable = error == TemporaryFile::kUnnamedUnavailable;
  if (unavailable) return {};
  if (error != 0) {
    // No such folder: the file's folder itself is missing.
    return {SaveResult::NotOpened, error == ENOENT ? FileProblem::MissingFolder : ProblemOf(error)};
  }
  const int fd = temp.Descriptor();
  if (d.Exists && ::fchmod(fd, d.Mode) != 0) error = errno;
  if (error == 0) error = WriteAll(fd, bytes);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error == 0 && TakenByAnotherKind(d.File)) {
    return {SaveResult::Failed, FileProblem::NotRegular};
  }
  if (error == 0) error = temp.Replace();
  unavailable = error == TemporaryFile::kUnnamedUnavailable;
  if (unavailable) return {};
  if (error != 0) return {SaveResult::Failed, ProblemOf(error)};
  return {};
}

}  // namespace

SaveOutcome WriteFileReplacing(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  Destination d;
  if (const FileProblem p = Resolve(path, d); p != FileProblem::None) {
    return {SaveResult::NotOpened, p};
  }
  RemoveStaleTemporaries(d.File);
  bool unavailable = false;
  SaveOutcome outcome = WriteThrough(d, bytes, true, unavailable);
  if (unavailable) outcome = WriteThrough(d, bytes, false, unavailable);
  return outcome;
}

SaveOutcome CheckWritable(const std::filesystem::path& path) {
  Destination d;
  if (const FileProblem p = Resolve(path, d); p != FileProblem::None) {
    return {SaveResult::NotOpened, p};
  }
  // A new file, and the temporary of any save, is made in the folder.
  if (::faccessat(AT_FDCWD, FolderOf(d.File).c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    return {SaveResult::NotOpened, ProblemOf(errno)};
  }
  return {};
}

}  // namespace contournav
