#!/usr/bin/env bash
# Installs what the fuzzers need, builds them (clang 14 with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-fuzz/), writes their seed corpora and runs each fuzzer for
# a bounded time (FUZZ_SECONDS, 60 by default). Exits non-zero on any finding: a crash, a
# sanitizer report, a broken check, a timeout or running out of memory. The corpora grow in
# build-fuzz/fuzz-corpus/ from run to run; findings are written to build-fuzz/fuzz-findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test

seconds="${FUZZ_SECONDS:-60}"
build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCONTOURNAV_BUILD_UI=OFF -DCONTOURNAV_BUILD_TOOLS=OFF \
  -DCONTOURNAV_BUILD_FUZZERS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target map_file_fuzzer session_fuzzer make_corpus

seeds="$build/fuzz-seeds"
rm -rf "$seeds" "$build/fuzz-findings"
"$build/fuzz/make_corpus" "$seeds"

summary=()
failed=()
for target in map_file session; do
  corpus="$build/fuzz-corpus/$target"
  findings="$build/fuzz-findings/$target"
  log="$build/fuzz-findings/$target.log"
  mkdir -p "$corpus" "$findings"
  echo "Fuzzing $target for ${seconds} s"
  status=0
  # Short inputs: a map_file input lays its bytes over a base file (fuzz/map_file_check.h), so
  # 8 KB reach the target, every cell state and the first records. A session reaches its deep
  # states in a few bytes (one byte loads a whole example map, fuzz/session_input.h), and each
  # event past a few costs milliseconds (a pre-calculation, a redraw, a walk): 64 bytes ran ten
  # times the inputs of 256 in a minute and covered more.
  max_len=8192
  [ "$target" = session ] && max_len=64
  "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$max_len" \
    -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "$seeds/$target" "fuzz/regressions/$target" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || true)
  found=$(find "$findings" -type f | wc -l)
  summary+=("$target: ${runs:-?} runs, ${rate:-?} exec/s, ${cov:-no coverage line}")
  if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
    failed+=("$target")
    echo "---- $target fuzzer exited with $status; findings in $findings; end of its log:"
    tail -n 40 "$log"
  fi
done

for line in "${summary[@]}"; do echo "  $line"; done
if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzzing FAILED: findings in ${failed[*]} (inputs in $build/fuzz-findings/)"
  echo "fuzzers: $((${#summary[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
  exit 1
fi
echo "Fuzzing passed: no findings in map_file and session after ${seconds} s each"
echo "fuzzers: ${#summary[@]} passed, 0 failed"
