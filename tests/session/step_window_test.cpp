// The zoomed scrubber's window of steps: narrow enough for a few steps a pixel, holding still
// while the step stays inside, following the step outside it, always within the walk.
#include "session/step_window.h"

#include <gtest/gtest.h>

#include <string>

namespace contournav::testing {
namespace {

struct WindowCase {
  std::string Name;
  StepWindow Shown;
  int32_t Step;
  int32_t LastStep;
  int32_t Pixels;
  StepWindow Expected;
};

class StepWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(StepWindowTest, FollowsTheStep) {
  const WindowCase& c = GetParam();
  const StepWindow window = FollowStep(c.Shown, c.Step, c.LastStep, c.Pixels);
  EXPECT_EQ(window.First, c.Expected.First);
  EXPECT_EQ(window.Last, c.Expected.Last);
  EXPECT_LE(window.First, c.Step);
  EXPECT_GE(window.Last, std::min(c.Step, c.LastStep));
  EXPECT_LE(window.Last - window.First, kStepsPerPixel * c.Pixels);
}

const WindowCase kWindowCases[] = {
    {"LongestWalkCentredOnTheStep", {}, 30000, 65535, 200, {29800, 30200}},
    {"KeptWhileTheStepIsInside", {29800, 30200}, 30150, 65535, 200, {29800, 30200}},
    {"MovedWhenTheStepLeaves", {29800, 30200}, 30201, 65535, 200, {30001, 30401}},
    {"ClampedAtTheStart", {}, 10, 65535, 200, {0, 400}},
    {"ClampedAtTheEnd", {}, 65535, 65535, 200, {65135, 65535}},
    {"ShortWalkWhole", {5, 9}, 3, 120, 200, {0, 120}},
    {"ResizedScrubberTakesItsNewWidth", {29800, 30200}, 30000, 65535, 100, {29900, 30100}},
    {"EmptyWalk", {}, 0, 0, 200, {0, 0}},
    {"StepPastTheEndClamped", {}, 900, 500, 10, {480, 500}},
};

INSTANTIATE_TEST_SUITE_P(Cases, StepWindowTest, ::testing::ValuesIn(kWindowCases),
                         [](const ::testing::TestParamInfo<WindowCase>& param) {
                           return param.param.Name;
                         });

}  // namespace
}  // namespace contournav::testing
