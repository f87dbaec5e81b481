#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/import_check.h"
#include "fuzz/map_file_check.h"
#include "fuzz/session_check.h"

// The sanitizers' malloc and free hooks, the ones libFuzzer counts with: present when the test
// runs under AddressSanitizer, else null.
extern "C" __attribute__((weak)) int __sanitizer_install_malloc_and_free_hooks(
    void (*mallocHook)(const volatile void*, std::size_t), void (*freeHook)(const volatile void*));

namespace contournav::fuzz {
namespace {

namespace fs = std::filesystem;

// The inputs kept for one fuzz target, in name order.
std::vector<fs::path> Inputs(const std::string& target) {
  std::vector<fs::path> paths;
  const fs::path dir = fs::path(CONTOURNAV_FUZZ_REGRESSIONS_DIR) / target;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file()) paths.push_back(entry.path());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct TargetCase {
  const char* Name;      // folder under fuzz/regressions
  const char* TestName;  // suffix of the test's name
  std::string (*Check)(std::span<const uint8_t>);
};

class FuzzRegressionTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(FuzzRegressionTest, EveryKeptInputPassesItsChecks) {
  const std::vector<fs::path> inputs = Inputs(GetParam().Name);
  ASSERT_FALSE(inputs.empty()) << "no inputs kept for " << GetParam().Name;
  for (const fs::path& path : inputs) {
    SCOPED_TRACE(path.filename().string());
    const std::vector<uint8_t> bytes = ReadFile(path);
    EXPECT_EQ(GetParam().Check(bytes), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressionTest,
                         ::testing::Values(TargetCase{"map_file", "MapFile", &CheckMapImage},
                                           TargetCase{"import", "Import", &CheckImport},
                                           TargetCase{"session", "Session", &RunSession}),
                         [](const ::testing::TestParamInfo<TargetCase>& param) {
                           return std::string(param.param.TestName);
                         });

// Allocations and frees while counting is on.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
void CountMalloc(const volatile void*, std::size_t) {
  if (counting) ++allocations;
}
void CountFree(const volatile void*) {
  if (counting) --allocations;
}

// Allocations left by a session run that follows `before` (allocations minus frees).
long AllocationsLeft(std::span<const uint8_t> before, std::span<const uint8_t> run) {
  EXPECT_EQ(RunSession(before), "");
  allocations = 0;
  counting = true;
  EXPECT_EQ(RunSession(run), "");
  counting = false;
  return allocations;
}

// libFuzzer runs an input again, and then under LeakSanitizer, whenever it made more allocations
// than frees. A session run frees what it allocated whatever the run before it left: every kept
// input after an empty one, and an empty one after every kept input. (A first pass over them all
// makes what the session keeps from run to run, as a fuzzer's first runs do: the buffers its
// document reads files into.)
TEST(SessionRunTest, FreesWhatItAllocatedWhateverRanBefore) {
  static const bool hooked =
      __sanitizer_install_malloc_and_free_hooks != nullptr &&
      __sanitizer_install_malloc_and_free_hooks(&CountMalloc, &CountFree) != 0;
  if (!hooked) GTEST_SKIP() << "no sanitizer to count allocations with";
  const std::vector<uint8_t> empty;
  std::vector<std::vector<uint8_t>> kept;
  for (const fs::path& path : Inputs("session")) kept.push_back(ReadFile(path));
  for (const std::vector<uint8_t>& bytes : kept) EXPECT_EQ(RunSession(bytes), "");
  for (const fs::path& path : Inputs("session")) {
    SCOPED_TRACE(path.filename().string());
    const std::vector<uint8_t> bytes = ReadFile(path);
    EXPECT_EQ(AllocationsLeft(empty, bytes), 0) << "the input after an empty one";
    EXPECT_EQ(AllocationsLeft(bytes, empty), 0) << "an empty input after it";
  }
}

}  // namespace
}  // namespace contournav::fuzz
