#include "session/step_window.h"

#include <algorithm>

namespace contournav {

StepWindow FollowStep(const StepWindow& shown, int32_t step, int32_t lastStep, int32_t pixels) {
  lastStep = std::max(lastStep, 0);
  step = std::clamp(step, 0, lastStep);
  // The widest window the scrubber allows, or the whole walk when it is shorter.
  const int64_t allowed = int64_t{kStepsPerPixel} * std::max(pixels, 1);
  const int32_t span = static_cast<int32_t>(std::min<int64_t>(allowed, lastStep));
  const bool fits = shown.First >= 0 && shown.Last <= lastStep && shown.Last - shown.First == span;
  if (fits && shown.First <= step && step <= shown.Last) return shown;
  const int32_t first = std::clamp(step - span / 2, 0, lastStep - span);
  return {first, first + span};
}

}  // namespace contournav
