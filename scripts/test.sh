#!/usr/bin/env bash
# Installs what the tests need, builds everything (Debug, AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors, in build-test/) and runs every test; then builds
# the benchmarks in Release (build-bench/) and runs each for one short pass. Both builds compile
# through ccache, its folder outside the clone (scripts/cache_env.sh). The configurations are
# CMakePresets.json's test and bench presets; the lint step (clang-tidy, clang-format) is among
# the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
source scripts/cache_env.sh
cmake --preset test "${cmake_cache_args[@]}" >/dev/null
cmake --build build-test -j"$(nproc)"
(cd build-test && ctest --output-on-failure -j"$(nproc)")

cmake --preset bench "${cmake_cache_args[@]}" >/dev/null
cmake --build build-bench -j"$(nproc)"
cd build-bench
ctest --output-on-failure -j"$(nproc)"
