// libFuzzer target: options and a map text for the importer (fuzz/import_check.h).
#include <cstdio>

#include "fuzz/import_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string failure = contournav::fuzz::CheckImport({data, size});
  if (!failure.empty()) {
    std::fprintf(stderr, "import: %s\n", failure.c_str());
    __builtin_trap();
  }
  return 0;
}
