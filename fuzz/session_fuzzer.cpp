// libFuzzer target: any bytes as a session of window events (see session_input.h).
#include <cstdio>

#include "fuzz/session_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string failure = contournav::fuzz::RunSession({data, size});
  if (!failure.empty()) {
    std::fprintf(stderr, "session: %s\n", failure.c_str());
    __builtin_trap();
  }
  return 0;
}
