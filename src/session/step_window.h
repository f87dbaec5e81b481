// The steps a zoomed scrubber shows: a window of a walk's steps narrow enough that one pixel of
// the scrubber is at most kStepsPerPixel steps, on any walk however long.
//
// The window holds still while the player's step stays inside it, so that dragging the zoomed
// scrubber never moves the steps under the pointer; a step outside it (a play, a jump, the full
// scrubber) brings the window to it, the step in its middle. Both faces place their zoomed
// scrubber over the window this gives.
#pragma once

#include <cstdint>

namespace contournav {

struct StepWindow {
  int32_t First = 0;  // [Units: steps] inclusive
  int32_t Last = 0;   // [Units: steps] inclusive, First <= Last
  friend bool operator==(const StepWindow&, const StepWindow&) = default;
};

inline constexpr int32_t kStepsPerPixel = 2;

// The window for a scrubber `pixels` wide [Units: px, at least 1] over steps 0..lastStep, with
// the player at `step`, given the window shown before (`shown`): kept when it still holds the
// step and has the width this scrubber allows, else centred on the step, clamped to the walk.
StepWindow FollowStep(const StepWindow& shown, int32_t step, int32_t lastStep, int32_t pixels);

}  // namespace contournav
