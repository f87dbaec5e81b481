#include "ui/zoom_scrubber.h"

#include <QResizeEvent>
#include <QSignalBlocker>

namespace contournav {

ZoomScrubber::ZoomScrubber(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setObjectName(QStringLiteral("PlayerZoomScrubber"));
  setFocusPolicy(Qt::StrongFocus);
  setRange(0, 0);
}

void ZoomScrubber::ShowStep(int32_t step, int32_t lastStep) {
  lastStep_ = lastStep;
  window_ = FollowStep(window_, step, lastStep, width());
  const QSignalBlocker block(this);
  setRange(window_.First, window_.Last);
  setValue(step);
}

void ZoomScrubber::resizeEvent(QResizeEvent* event) {
  QSlider::resizeEvent(event);
  // A new width allows another window: the handle stays on the step.
  ShowStep(value(), lastStep_);
}

}  // namespace contournav
