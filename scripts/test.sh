#!/usr/bin/env bash
# Installs what the tests need, builds everything (Debug, AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors, in build-test/) and runs every test; then builds
# the benchmarks in Release (build-bench/) and runs each for one short pass. Both builds compile
# through ccache, its folder outside the clone (scripts/cache_env.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
source scripts/cache_env.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCONTOURNAV_BUILD_TESTS=ON \
  -DCONTOURNAV_BUILD_BENCH=OFF -DCONTOURNAV_BUILD_TOOLS=ON -DCONTOURNAV_SANITIZE=ON \
  -DCONTOURNAV_WERROR=ON "${cmake_cache_args[@]}" >/dev/null
cmake --build build-test -j"$(nproc)"
(cd build-test && ctest --output-on-failure -j"$(nproc)")

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCONTOURNAV_BUILD_BENCH=ON \
  -DCONTOURNAV_BUILD_TOOLS=ON -DCONTOURNAV_BUILD_UI=OFF \
  "${cmake_cache_args[@]}" >/dev/null
cmake --build build-bench -j"$(nproc)"
cd build-bench
ctest --output-on-failure -j"$(nproc)"
