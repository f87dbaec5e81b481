#include "session/route_player.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "canvas/decision_overlay.h"
#include "canvas/trace_drawing.h"

namespace contournav {
namespace {

// Copies the pixels of `part` from one raster to another of the same size.
void CopyPart(const RasterCanvas& from, RasterCanvas& to, const PixelRect& part) {
  const PixelRect r = Intersection(part, from.Bounds());
  const TColor* pixels = from.Pixels().data();
  for (int y = r.Top; y < r.Bottom; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(from.Width());
    to.PutRow(r.Left, y, pixels + row + static_cast<std::size_t>(r.Left), r.Width());
  }
}

}  // namespace

RoutePlayer::RoutePlayer() = default;
RoutePlayer::~RoutePlayer() = default;

void RoutePlayer::Load(const GridMap& map, const RasterCanvas& mapPicture, RouteTrace trace,
                       const RouteStyle& style) {
  if (!map_) map_ = std::make_unique<GridMap>();
  *map_ = map;
  target_ = ProbePlace(*map_, map_->TargetX, map_->TargetY);
  trace_ = std::move(trace);
  style_ = style;
  mapPicture_ = mapPicture;
  shortest_.reset();
  DrawBase();
  route_ = base_;
  shown_ = base_;
  overlay_ = {};
  loaded_ = true;
  playing_ = false;
  dueSteps_ = 0.0;
  drawn_ = 0;
  step_ = 0;
  changed_ = shown_.Bounds();
  Show();
}

void RoutePlayer::Unload() {
  loaded_ = false;
  playing_ = false;
  explanation_.reset();
  shortest_.reset();
  trace_ = {};
}

int32_t RoutePlayer::DrawnTo(int32_t n) const {
  return std::min(n + 1, trace_.DecisionCount());
}

bool RoutePlayer::SeekTo(int32_t n) {
  if (!loaded_) return false;
  n = std::clamp(n, 0, LastStep());
  if (n == step_) return false;
  step_ = n;
  Show();
  return true;
}

bool RoutePlayer::SeekKindChange(int direction) {
  return loaded_ && SeekTo(KindRunStart(trace_, step_, direction));
}

void RoutePlayer::DrawBase() {
  base_ = mapPicture_;
  if (!showShortest_) return;
  if (!shortest_) shortest_ = FindShortestRoute(*map_, trace_.Start().X, trace_.Start().Y);
  DrawShortestRoute(base_, style_.OriginX, style_.OriginY, shortest_->Positions);
}

void RoutePlayer::SetShowShortest(bool show) {
  if (show == showShortest_) return;
  showShortest_ = show;
  if (!loaded_) return;
  // The route again over the new base, then the overlay as after any move.
  DrawBase();
  route_ = base_;
  drawn_ = DrawnTo(step_);
  routeBounds_ = DrawTraceSteps(trace_, route_, style_, 0, drawn_);
  shown_ = route_;
  overlay_ = {};
  changed_ = shown_.Bounds();
  Show();
}

void RoutePlayer::Show() {
  const int32_t drawnNow = DrawnTo(step_);
  PixelRect changed = overlay_;  // the old overlay goes
  if (drawnNow >= drawn_) {
    changed = BoundingUnion(changed, DrawTraceSteps(trace_, route_, style_, drawn_, drawnNow));
  } else {
    route_ = base_;
    changed = BoundingUnion(changed, DrawTraceSteps(trace_, route_, style_, 0, drawnNow));
    // Whatever the later steps had drawn goes as well.
    changed = BoundingUnion(changed, routeBounds_);
  }
  routeBounds_ = BoundingUnion(drawnNow >= drawn_ ? routeBounds_ : PixelRect{}, changed);
  drawn_ = drawnNow;
  CopyPart(route_, shown_, changed);

  const TracePoint p = trace_.PositionAt(step_);
  if (step_ < trace_.DecisionCount()) {
    explanation_ = ExplainStep(*map_, target_, p.X, p.Y);
    overlay_ = DrawDecisionOverlay(shown_, style_.OriginX, style_.OriginY, *explanation_);
  } else {
    // The walk was cut here: only the position is marked.
    explanation_.reset();
    StepExplanation marker;
    marker.X = p.X;
    marker.Y = p.Y;
    overlay_ = DrawDecisionOverlay(shown_, style_.OriginX, style_.OriginY, marker);
  }
  changed_ = BoundingUnion(changed_, BoundingUnion(changed, overlay_));
}

void RoutePlayer::SetSpeed(double stepsPerSecond) {
  speed_ = std::clamp(stepsPerSecond, kMinSpeed, kMaxSpeed);
}

void RoutePlayer::Play() {
  if (!loaded_) return;
  if (step_ == LastStep()) SeekTo(0);
  playing_ = true;
  dueSteps_ = 0.0;
}

void RoutePlayer::Pause() {
  playing_ = false;
}

bool RoutePlayer::Advance(int64_t elapsedUs) {
  if (!playing_) return false;
  dueSteps_ += static_cast<double>(std::max<int64_t>(elapsedUs, 0)) * speed_ / 1e6;
  const double whole = std::floor(dueSteps_);
  dueSteps_ -= whole;
  const int32_t steps = static_cast<int32_t>(std::min(whole, static_cast<double>(LastStep())));
  const bool moved = steps > 0 && StepBy(steps);
  if (step_ == LastStep()) playing_ = false;
  return moved;
}

PixelRect RoutePlayer::TakeChangedRect() {
  const PixelRect changed = changed_;
  changed_ = {};
  return changed;
}

}  // namespace contournav
