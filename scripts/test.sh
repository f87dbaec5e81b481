#!/usr/bin/env bash
# Installs what the tests need, builds everything (Debug, AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors, in build-test/) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCONTOURNAV_BUILD_TESTS=ON \
  -DCONTOURNAV_BUILD_BENCH=ON -DCONTOURNAV_BUILD_TOOLS=ON -DCONTOURNAV_SANITIZE=ON \
  -DCONTOURNAV_WERROR=ON >/dev/null
cmake --build build-test -j"$(nproc)"
cd build-test
ctest --output-on-failure -j"$(nproc)"
