#include "files/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace contournav {
namespace {

// [Units: bytes] How much the buffer grows at once beyond what the file said it held.
constexpr std::size_t kReadBlock = std::size_t{1} << 16;

// Closes the descriptor when the read ends, however it ends.
struct Descriptor {
  int Fd = -1;
  ~Descriptor() {
    if (Fd >= 0) ::close(Fd);
  }
};

// Checks what `path` is, then opens it for reading without blocking. Returns the problem, or None
// with the descriptor open and `size` the size the file had then.
FileProblem OpenRegular(const std::filesystem::path& path, std::size_t maxBytes, Descriptor& file,
                        std::size_t& size) {
  if (NamesFolder(path)) return FileProblem::IsFolder;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return OpenProblem(path, errno);
  if (const FileProblem p = KindProblem(st.st_mode); p != FileProblem::None) return p;
  if (static_cast<uintmax_t>(st.st_size) > maxBytes) return FileProblem::TooLarge;
  file.Fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (file.Fd < 0) return OpenProblem(path, errno);
  if (::fstat(file.Fd, &st) != 0) return ProblemOf(errno);
  if (const FileProblem p = KindProblem(st.st_mode); p != FileProblem::None) return p;
  if (static_cast<uintmax_t>(st.st_size) > maxBytes) return FileProblem::TooLarge;
  size = static_cast<std::size_t>(st.st_size);
  return FileProblem::None;
}

// Reads to the end of the file or to maxBytes + 1 bytes, whichever comes first. A file may grow
// while it is read: the buffer then grows a block at a time.
template <class Buffer>
FileProblem ReadAll(int fd, std::size_t size, std::size_t maxBytes, Buffer& out) {
  const std::size_t limit = maxBytes + 1;  // one more, to tell a full file from a longer one
  out.resize(std::min(size + 1, limit));
  std::size_t got = 0;
  for (;;) {
    if (got == out.size()) {
      if (got == limit) break;
      out.resize(std::min(limit, got + kReadBlock));
    }
    const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ProblemOf(errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  return got > maxBytes ? FileProblem::TooLarge : FileProblem::None;
}

template <class Buffer>
FileProblem ReadInto(const std::filesystem::path& path, std::size_t maxBytes, Buffer& out) {
  out.clear();
  Descriptor file;
  std::size_t size = 0;
  FileProblem problem = OpenRegular(path, maxBytes, file, size);
  if (problem == FileProblem::None) problem = ReadAll(file.Fd, size, maxBytes, out);
  if (problem != FileProblem::None) out.clear();
  return problem;
}

}  // namespace

FileProblem ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                            std::vector<uint8_t>& bytes) {
  return ReadInto(path, maxBytes, bytes);
}

FileProblem ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                            std::string& text) {
  return ReadInto(path, maxBytes, text);
}

}  // namespace contournav
