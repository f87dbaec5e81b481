// Side-by-side timing inside one benchmark loop: two pieces of work, each timed on the calling
// thread's CPU clock, reported as their mean times and the ratio of the second to the first.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdint>

namespace contournav::bench {

// [Units: ns] CPU time the calling thread has used.
inline int64_t ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

class CpuSplit {
 public:
  // Runs `work` and adds its CPU time to slot `which` (0: the reference, 1: the measured).
  template <typename Work>
  void Run(int which, Work&& work) {
    const int64_t start = ThreadCpuNs();
    work();
    ns_[which] += ThreadCpuNs() - start;
    if (which == 1) ++pairs_;
  }

  // Counters: the mean of each slot [Units: us] and slot 1 / slot 0.
  void Report(benchmark::State& state, const char* firstName, const char* secondName,
              const char* ratioName) const {
    if (pairs_ == 0 || ns_[0] == 0) return;
    const double pairs = static_cast<double>(pairs_);
    state.counters[firstName] = static_cast<double>(ns_[0]) / pairs / 1000.0;
    state.counters[secondName] = static_cast<double>(ns_[1]) / pairs / 1000.0;
    state.counters[ratioName] = static_cast<double>(ns_[1]) / static_cast<double>(ns_[0]);
  }

 private:
  int64_t ns_[2] = {0, 0};
  int64_t pairs_ = 0;
};

}  // namespace contournav::bench
