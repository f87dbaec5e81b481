#!/usr/bin/env bash
# Installs what the fuzzers need, builds them (clang 14 with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-fuzz/, through ccache), writes their seed corpora and runs
# the fuzzers at the same time, one core each, for a bounded time. Exits non-zero on any
# finding: a crash, a sanitizer report, a broken check, a timeout or running out of memory.
#
# Usage: fuzz.sh [--campaign]
#   FUZZ_SECONDS   how long each fuzzer runs: 60 by default, 4 hours (14400) with --campaign
#   FUZZ_RUNS      stop each fuzzer after this many inputs as well (no limit by default)
#   FUZZ_TARGETS   which fuzzers run: "map_file import session" by default
# The corpora are kept between runs on this machine in the cache folder, outside the clone
# ($CONTOURNAV_CACHE/fuzz-corpus/TARGET, see scripts/cache_env.sh), and merged and minimised
# after each run: only inputs that add coverage stay. Findings go to build-fuzz/fuzz-findings/.
#
# Runs at the same time never overwrite each other: each fuzzes a copy of the kept corpus in its
# clone's build-fuzz/fuzz-work/, and only its merge back into the kept corpus holds the cache's
# lock (fuzz-corpus/.lock), so runs from other clones fuzz side by side and merge one after the
# other, each adding what it found to what the others kept. A second run from the same clone
# waits for the first (build-fuzz/fuzz.lock): they would share its build and findings.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
source scripts/cache_env.sh

build=build-fuzz
mkdir -p "$build"
exec 9>"$build/fuzz.lock"
if ! flock -n 9; then
  echo "Another fuzz run of this clone is running; waiting for it to end"
  flock 9
fi

seconds="${FUZZ_SECONDS:-60}"
if [ "${1:-}" = "--campaign" ]; then
  seconds="${FUZZ_SECONDS:-14400}"
elif [ -n "${1:-}" ]; then
  echo "usage: $0 [--campaign]" >&2
  exit 2
fi
runs_limit=()
[ -n "${FUZZ_RUNS:-}" ] && runs_limit=(-runs="$FUZZ_RUNS")
read -r -a targets <<<"${FUZZ_TARGETS:-map_file import session}"

cmake --preset fuzz "${cmake_cache_args[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target map_file_fuzzer import_fuzzer session_fuzzer \
  make_corpus

seeds="$build/fuzz-seeds"
findings_root="$build/fuzz-findings"
work_root="$build/fuzz-work"
corpus_root="$CONTOURNAV_CACHE/fuzz-corpus"
rm -rf "$seeds" "$findings_root" "$work_root"
mkdir -p "$findings_root" "$work_root" "$corpus_root"
"$build/fuzz/make_corpus" "$seeds" >/dev/null

# Runs "$@" holding the lock of the kept corpora, which every run of every clone takes to read a
# kept corpus whole or to replace it.
with_corpus_lock() {
  (
    flock 8
    "$@"
  ) 8>"$corpus_root/.lock"
}

# This run's copy of the kept corpus of each target, taken whole.
copy_kept_corpora() {
  local target
  for target in "${targets[@]}"; do
    mkdir -p "$work_root/$target"
    if [ -d "$corpus_root/$target" ]; then cp -r "$corpus_root/$target/." "$work_root/$target/"; fi
  done
}

# Short inputs: a map_file input lays its bytes over a base file (fuzz/map_file_check.h), so 8 KB
# reach the target, every cell state and the first records. A session reaches its deep states in
# a few bytes (one byte loads a whole example map, fuzz/session_input.h), and each event past a
# few costs milliseconds (a pre-calculation, a redraw, a walk): 64 bytes ran ten times the inputs
# of 256 in a minute and covered more. 48 and 32 bytes ran 1.2 and 1.6 times the inputs of 64 in
# ten minutes and reached as many edges, but 3 and 7 % fewer features, so 64 stays (so does
# libFuzzer's choice of inputs: weighing them by their speed ran twice the inputs and reached
# fewer edges and features in the same time). An import input is 9 bytes of options and a map text
# (fuzz/import_check.h): 4 KB hold a map of some 60 x 60 cells, and keep each input's cost small.
max_len_of() {
  case "$1" in
    session) echo 64 ;;
    import) echo 4096 ;;
    *) echo 8192 ;;
  esac
}

# After a finding: the inputs this run added join the kept corpus as they are, unminimised (a
# merge would run every input again, the failing ones too). Called holding the corpus lock.
keep_new_inputs() {
  mkdir -p "$corpus_root/$1"
  cp -rn "$work_root/$1/." "$corpus_root/$1/"
}

# Runs one fuzzer into this run's copy of its corpus; its exit status goes to its .status file.
fuzz_one() {
  local target=$1 corpus="$work_root/$1" findings="$findings_root/$1"
  mkdir -p "$findings"
  local status=0
  "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" "${runs_limit[@]}" -timeout=10 \
    -rss_limit_mb=2048 -max_len="$(max_len_of "$target")" -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "$seeds/$target" "fuzz/regressions/$target" \
    >"$findings_root/$target.log" 2>&1 || status=$?
  echo "$status" >"$findings_root/$target.status"
}

# Keeps only the inputs of the kept corpus as it is now (other runs may have merged into it),
# this run's corpus and the seeds that add coverage. Called holding the corpus lock.
minimise() {
  local target=$1 corpus="$corpus_root/$1" merged="$corpus_root/$1.merging"
  rm -rf "$merged"
  mkdir -p "$merged" "$corpus"
  if "$build/fuzz/${target}_fuzzer" -merge=1 -timeout=10 -rss_limit_mb=2048 \
    -merge_control_file="$findings_root/$target.merge" "$merged" "$corpus" "$work_root/$target" \
    "$seeds/$target" >"$findings_root/$target.merge.log" 2>&1; then
    rm -rf "$corpus"
    mv "$merged" "$corpus"
  else
    rm -rf "$merged"
    echo "  $target: merging the corpus failed; it stays as it was (see $target.merge.log)"
  fi
}

echo "Fuzzing ${targets[*]} for ${seconds} s each, at the same time; corpora in $corpus_root"
with_corpus_lock copy_kept_corpora
pids=()
for target in "${targets[@]}"; do
  fuzz_one "$target" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done

summary=()
failed=()
for target in "${targets[@]}"; do
  log="$findings_root/$target.log"
  status=$(cat "$findings_root/$target.status")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || true)
  found=$(find "$findings_root/$target" -type f | wc -l)
  if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
    failed+=("$target")
    echo "---- $target fuzzer exited with $status; findings in $findings_root/$target; end of its log:"
    tail -n 40 "$log"
    with_corpus_lock keep_new_inputs "$target"
  else
    with_corpus_lock minimise "$target"
  fi
  kept=$(find "$corpus_root/$target" -type f | wc -l)
  summary+=("$target: ${runs:-?} runs, ${rate:-?} exec/s, ${cov:-no coverage line}, $kept inputs kept")
done

for line in "${summary[@]}"; do echo "  $line"; done
if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzzing FAILED: findings in ${failed[*]} (inputs in $findings_root/)"
  echo "fuzzers: $((${#summary[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
  exit 1
fi
echo "Fuzzing passed: no findings in ${targets[*]} after ${seconds} s each"
echo "fuzzers: ${#summary[@]} passed, 0 failed"
