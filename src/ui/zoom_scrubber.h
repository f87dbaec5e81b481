// The route player's zoomed scrubber: a slider over a window of the walk's steps around the
// player's step (session/step_window.h), so that one of its pixels is at most kStepsPerPixel
// steps, however long the walk; the full scrubber above it reaches every step at once.
#pragma once

#include <QSlider>
#include <cstdint>

#include "session/step_window.h"

namespace contournav {

class ZoomScrubber : public QSlider {
  Q_OBJECT

 public:
  explicit ZoomScrubber(QWidget* parent = nullptr);

  // Shows the player at `step` of a walk of `lastStep` steps: the window follows the step, the
  // handle is on it. Emits no valueChanged.
  void ShowStep(int32_t step, int32_t lastStep);
  const StepWindow& Window() const { return window_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  StepWindow window_;
  int32_t lastStep_ = 0;
};

}  // namespace contournav
