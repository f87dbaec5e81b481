// Brent's cycle finding over the states of a walk whose next state depends only on its state:
// constant memory, and a loop of length L entered after T steps is noticed within about T + 2L
// steps after the loop's start.
#pragma once

#include <cstdint>

namespace contournav {

template <typename State>
class CycleFinder {
 public:
  explicit CycleFinder(const State& start) : mark_(start) {}

  // Feeds the state after one more step. Returns the loop's length when the walk has just come
  // back to an earlier state, having gone exactly once round the loop from it; else 0.
  int32_t Step(const State& state) {
    ++sinceMark_;
    if (state == mark_) return sinceMark_;
    if (sinceMark_ == power_) {  // the mark moves on after 1, 2, 4, ... steps
      mark_ = state;
      power_ *= 2;
      sinceMark_ = 0;
    }
    return 0;
  }

 private:
  State mark_;  // a state held earlier; coming back to it proves a loop
  int32_t power_ = 1;
  int32_t sinceMark_ = 0;
};

}  // namespace contournav
