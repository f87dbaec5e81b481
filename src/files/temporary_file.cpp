#include "files/temporary_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <random>
#include <system_error>
#include <utility>

#include "files/file_outcome.h"

// Unnamed temporaries and the locks that tell a running save from a killed one are Linux's; the
// page's in-memory file system (emscripten) has neither, and has no crash to clean up after.
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(O_TMPFILE)
#define CONTOURNAV_UNNAMED_TEMPORARIES 1
#else
#define CONTOURNAV_UNNAMED_TEMPORARIES 0
#endif

namespace contournav {
namespace {

constexpr char kTagMark[] = ".tmp-";
constexpr std::size_t kTagLetters = 6;
constexpr std::size_t kSuffixBytes = sizeof kTagMark - 1 + kTagLetters;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameAttempts = 100;

// Six letters or digits. Names need only differ from what is there: the clock, the process id and
// a count seed them.
std::string RandomTag() {
  static std::atomic<unsigned> count{0};
  std::minstd_rand pick(static_cast<std::uint_fast32_t>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid() ^ ++count));
  std::string tag;
  for (std::size_t i = 0; i < kTagLetters; ++i) tag += kLetters[pick() % (sizeof kLetters - 1)];
  return tag;
}

// The target's name, cut so that the temporary's name fits.
std::string NameStem(const std::filesystem::path& target) {
  std::string stem = target.filename().native();
  if (stem.size() > kMaxNameBytes - kSuffixBytes) stem.resize(kMaxNameBytes - kSuffixBytes);
  return stem;
}

void LockForTheSave(int fd) {
#if CONTOURNAV_UNNAMED_TEMPORARIES
  ::flock(fd, LOCK_EX | LOCK_NB);  // a fresh file: nobody else holds it
#else
  (void)fd;
#endif
}

#if CONTOURNAV_UNNAMED_TEMPORARIES
// Gives the unnamed file `fd` the name `name`: directly where the process may
// (CAP_DAC_READ_SEARCH), else through /proc. Returns 0 or the errno; kUnnamedUnavailable without
// /proc.
int LinkIn(int fd, const std::filesystem::path& name) {
  if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
  if (errno == EEXIST) return EEXIST;
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  const int error = errno;
  if (error == ENOENT && ::access("/proc/self/fd", F_OK) != 0) {
    return TemporaryFile::kUnnamedUnavailable;
  }
  return error;
}

// Removes the temporary `path` when no save holds it locked: its save was killed.
void RemoveIfStale(const std::filesystem::path& path) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(path.c_str(), O_RDONLY | kFlags);
  if (fd < 0) fd = ::open(path.c_str(), O_WRONLY | kFlags);  // a write-only file's temporary
  if (fd < 0) return;
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      ::lstat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino &&
      named.st_dev == held.st_dev) {
    ::unlink(path.c_str());
  }
  ::close(fd);
}
#endif

}  // namespace

TemporaryFile::TemporaryFile(std::filesystem::path target) : target_(std::move(target)) {}

TemporaryFile::~TemporaryFile() {
  // Removed while still locked, so no other save takes it for a stale one in between.
  if (!name_.empty()) ::unlink(name_.c_str());
  if (fd_ >= 0) ::close(fd_);
}

int TemporaryFile::Create(bool unnamed) {
  if (unnamed) {
#if CONTOURNAV_UNNAMED_TEMPORARIES
    fd_ = ::open(FolderOf(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ < 0) {
      const int error = errno;
      // File systems without unnamed files answer one of these.
      if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL) return kUnnamedUnavailable;
      return error;
    }
    LockForTheSave(fd_);
    return 0;
#else
    return kUnnamedUnavailable;
#endif
  }
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::filesystem::path name = TemporaryName(target_, RandomTag());
    fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      name_ = name;
      LockForTheSave(fd_);
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

int TemporaryFile::Replace() {
#if CONTOURNAV_UNNAMED_TEMPORARIES
  for (int attempt = 0; name_.empty() && attempt < kNameAttempts; ++attempt) {
    const std::filesystem::path name = TemporaryName(target_, RandomTag());
    const int error = LinkIn(fd_, name);
    if (error == 0) name_ = name;
    if (error != 0 && error != EEXIST) return error;
  }
#endif
  if (name_.empty()) return EEXIST;
  if (::rename(name_.c_str(), target_.c_str()) != 0) return errno;
  name_.clear();
  // The rename itself reaches the disk with its folder; a folder that cannot be flushed is no
  // failure of the save, which is complete as far as this program can see.
  const int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return 0;
}

std::filesystem::path TemporaryName(const std::filesystem::path& target, const std::string& tag) {
  return target.parent_path() / (NameStem(target) + kTagMark + tag);
}

bool IsTemporaryName(const std::filesystem::path& target, const std::string& name) {
  const std::string prefix = NameStem(target) + kTagMark;
  if (name.size() != prefix.size() + kTagLetters || name.compare(0, prefix.size(), prefix) != 0) {
    return false;
  }
  return name.find_first_not_of(kLetters, prefix.size()) == std::string::npos;
}

void RemoveStaleTemporaries(const std::filesystem::path& target) {
#if CONTOURNAV_UNNAMED_TEMPORARIES
  std::error_code ec;
  std::filesystem::directory_iterator it(FolderOf(target), ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (IsTemporaryName(target, it->path().filename().native())) RemoveIfStale(it->path());
  }
#else
  (void)target;
#endif
}

}  // namespace contournav
