#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/import_check.h"
#include "fuzz/map_file_check.h"
#include "fuzz/session_check.h"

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

}  // namespace
}  // namespace contournav::fuzz
