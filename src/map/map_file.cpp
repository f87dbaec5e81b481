#include "map/map_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include "map/record_codec.h"

namespace contournav {
namespace {

// Writes v little-endian at the cursor and returns the cursor past it.
uint8_t* PutI32(uint8_t* p, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  p[0] = static_cast<uint8_t>(u);
  p[1] = static_cast<uint8_t>(u >> 8);
  p[2] = static_cast<uint8_t>(u >> 16);
  p[3] = static_cast<uint8_t>(u >> 24);
  return p + 4;
}

int32_t GetI32(const uint8_t* p) {
  const uint32_t u =
      uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
  return static_cast<int32_t>(u);
}

bool OnRing(int x, int y) {
  return x == 0 || y == 0 || x == MapSize - 1 || y == MapSize - 1;
}

// A target is either absent (TargetX -1; TargetY is then never read) or a map pixel.
bool ValidTarget(int32_t tx, int32_t ty) {
  if (tx == -1) return true;
  return tx >= 0 && tx < kMapPx && ty >= 0 && ty < kMapPx;
}

// The most symbolic links followed from the name given to the file written.
constexpr int kMaxLinks = 40;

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
    default:
      return FileProblem::Other;
  }
}

// A name ending in a slash names a folder, whatever is there.
bool NamesFolder(const std::filesystem::path& path) {
  return !path.empty() && !path.has_filename();
}

// Why opening `path` for reading failed with `error`: a missing file in an existing folder is
// Missing, a missing folder MissingFolder.
FileProblem OpenProblem(const std::filesystem::path& path, int error) {
  if (error != ENOENT) return ProblemOf(error);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  struct stat st {};
  const bool folderThere = ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  return folderThere ? FileProblem::Missing : FileProblem::MissingFolder;
}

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

// Creates a new file beside `target` under a name no file has yet, writable by its owner and
// readable as the umask allows (0666 less the umask, as an ordinary new file). Returns its
// descriptor and its name in `temp`, or -1 with errno set.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temp) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  // Names need only differ from what is there: the clock and the process id seed them.
  std::minstd_rand pick(static_cast<std::uint_fast32_t>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix = ".tmp-";
    for (int i = 0; i < 6; ++i) suffix += kLetters[pick() % (sizeof kLetters - 1)];
    temp = target;
    temp += suffix;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;  // errno is EEXIST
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

// Reads an ordinary file of at most kMapFileSize + 1 bytes (one more than a valid image, to tell
// an exact file from a longer one) into `image`.
FileProblem ReadImage(const std::filesystem::path& path, std::vector<uint8_t>& image) {
  if (NamesFolder(path)) return FileProblem::IsFolder;
  // Non-blocking, so that a pipe of that name cannot hold the program; it is refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return OpenProblem(path, errno);
  struct stat st {};
  FileProblem problem = FileProblem::None;
  if (::fstat(fd, &st) != 0) {
    problem = ProblemOf(errno);
  } else if (S_ISDIR(st.st_mode)) {
    problem = FileProblem::IsFolder;
  } else if (!S_ISREG(st.st_mode)) {
    problem = FileProblem::NotRegular;
  }
  image.resize(kMapFileSize + 1);
  std::size_t got = 0;
  while (problem == FileProblem::None && got < image.size()) {
    const ssize_t n = ::read(fd, image.data() + got, image.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) problem = ProblemOf(errno);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  image.resize(got);
  return problem;
}

}  // namespace

std::vector<uint8_t> EncodeMapImage(const GridMap& map) {
  std::vector<uint8_t> out(kMapFileSize);
  EncodeMapImage(map, std::span<uint8_t, kMapFileSize>(out.data(), kMapFileSize));
  return out;
}

void EncodeMapImage(const GridMap& map, std::span<uint8_t, kMapFileSize> out) {
  uint8_t* p = PutI32(out.data(), map.TargetX);
  p = PutI32(p, map.TargetY);
  static_assert(sizeof map.CellStates == kCellCount);
  std::memcpy(p, map.CellStates, kCellCount);  // Map is [x][y] bytes, the file's order
  p += kCellCount;
  EncodeRecords(map, p);
}

LoadResult DecodeMapImage(std::span<const uint8_t> image, GridMap& map) {
  if (image.size() != kMapFileSize) return LoadResult::WrongSize;
  const uint8_t* cells = image.data() + kMapImageOffset;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      const uint8_t state = cells[x * MapSize + y];
      if (state > csSpaceMark) return LoadResult::BadCellState;
    }
  }
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (OnRing(x, y) && cells[x * MapSize + y] != csWall) return LoadResult::OpenRing;
    }
  }
  const int32_t tx = GetI32(image.data());
  const int32_t ty = GetI32(image.data() + 4);
  if (!ValidTarget(tx, ty)) return LoadResult::BadTarget;

  map.TargetX = tx;
  map.TargetY = ty;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) map.CellStates[x][y] = cells[x * MapSize + y];
  }
  DecodeRecords(image.data() + kCellsImageOffset, map);
  return LoadResult::Loaded;
}

LoadResult CheckMapState(const GridMap& map) {
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (map.CellStates[x][y] > csSpaceMark) return LoadResult::BadCellState;
    }
  }
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (OnRing(x, y) && map.CellStates[x][y] != csWall) return LoadResult::OpenRing;
    }
  }
  return ValidTarget(map.TargetX, map.TargetY) ? LoadResult::Loaded : LoadResult::BadTarget;
}

SaveOutcome SaveMapFile(const GridMap& map, const std::filesystem::path& path) {
  std::vector<uint8_t> bytes;
  return SaveMapFile(map, path, bytes);
}

SaveOutcome SaveMapFile(const GridMap& map, const std::filesystem::path& path,
                        std::vector<uint8_t>& bytes) {
  std::filesystem::path target = path;
  if (NamesFolder(target)) return {SaveResult::NotOpened, FileProblem::IsFolder};
  if (const FileProblem p = FollowLinks(target); p != FileProblem::None) {
    return {SaveResult::NotOpened, p};
  }
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (!replacing && errno != ENOENT) return {SaveResult::NotOpened, ProblemOf(errno)};
  if (replacing) {
    if (S_ISDIR(old.st_mode)) return {SaveResult::NotOpened, FileProblem::IsFolder};
    if (!S_ISREG(old.st_mode)) return {SaveResult::NotOpened, FileProblem::NotRegular};
    // Renaming over a file the user may not write would replace it all the same: refuse.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
      return {SaveResult::NotOpened, ProblemOf(errno)};
  }
  std::filesystem::path temp;
  const int fd = CreateTemporary(target, temp);
  if (fd < 0) {
    // No such folder: the file's folder itself is missing.
    const int error = errno;
    return {SaveResult::NotOpened, error == ENOENT ? FileProblem::MissingFolder : ProblemOf(error)};
  }
  bytes.resize(kMapFileSize);
  EncodeMapImage(map, std::span<uint8_t, kMapFileSize>(bytes.data(), kMapFileSize));
  int error = 0;
  if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
  if (error == 0) error = WriteAll(fd, bytes);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return {SaveResult::Failed, ProblemOf(error)};
  }
  return {};
}

LoadOutcome LoadMapFile(GridMap& map, const std::filesystem::path& path) {
  std::vector<uint8_t> bytes;
  return LoadMapFile(map, path, bytes);
}

LoadOutcome LoadMapFile(GridMap& map, const std::filesystem::path& path,
                        std::vector<uint8_t>& bytes) {
  if (const FileProblem p = ReadImage(path, bytes); p != FileProblem::None) {
    return {LoadResult::NotOpened, p};
  }
  return {DecodeMapImage(bytes, map), FileProblem::None};
}

LoadOutcome InspectMapFile(const std::filesystem::path& path) {
  const auto scratch = std::make_unique<GridMap>();
  return LoadMapFile(*scratch, path);
}

bool IsForeignFile(const LoadOutcome& inspected) {
  switch (inspected.Result) {
    case LoadResult::Loaded:
      return false;
    case LoadResult::NotOpened:
      return inspected.Problem == FileProblem::NotAllowed ||
             inspected.Problem == FileProblem::Other;
    case LoadResult::WrongSize:
    case LoadResult::BadCellState:
    case LoadResult::OpenRing:
    case LoadResult::BadTarget:
      return true;
  }
  return true;
}

}  // namespace contournav
