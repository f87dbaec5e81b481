// libFuzzer target: any bytes as the map file.
#include <cstdio>

#include "fuzz/map_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string failure = contournav::fuzz::CheckMapImage({data, size});
  if (!failure.empty()) {
    std::fprintf(stderr, "map file: %s\n", failure.c_str());
    __builtin_trap();
  }
  return 0;
}
