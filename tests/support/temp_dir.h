// A fresh folder of its own for a test, removed with everything in it when the object dies.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace contournav::testing {

class ScopedTempDir {
 public:
  // Creates a new, empty folder under `parent` (the system's temporary folder when empty), named
  // from `prefix`.
  explicit ScopedTempDir(const std::string& prefix = "contournav-test",
                         const std::filesystem::path& parent = {});
  ~ScopedTempDir();
  ScopedTempDir(const ScopedTempDir&) = delete;
  ScopedTempDir& operator=(const ScopedTempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The names in a folder, sorted (to see, for one, that a save left no temporary file behind).
std::vector<std::string> SortedEntries(const std::filesystem::path& folder);

}  // namespace contournav::testing
