#include "session/route_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "canvas/decision_overlay.h"
#include "canvas/map_render.h"
#include "canvas/trace_drawing.h"

namespace contournav {

bool RoutePlayer::StartsInWall() const {
  return loaded_ && !IsFree(*map_, trace_.Start().X / CellPx, trace_.Start().Y / CellPx);
}

RoutePlayer::RoutePlayer() = default;
RoutePlayer::~RoutePlayer() = default;

void RoutePlayer::Load(const GridMap& map, RasterCanvas& picture, TColor background,
                       RouteTrace trace, const RouteStyle& style) {
  map_ = &map;
  picture_ = &picture;
  background_ = background;
  target_ = ProbePlace(map, map.TargetX, map.TargetY);
  trace_ = std::move(trace);
  style_ = style;
  checkpoints_.Clear();  // kept once a move first has many decisions to replay
  routeBounds_ = {};
  overlay_ = {};
  loaded_ = true;
  playing_ = false;
  dueSteps_ = 0.0;
  drawn_ = 0;
  step_ = 0;
  clockEnd_ = 0;
  shortest_.reset();
  shortestBounds_ = {};
  if (showShortest_) DrawShortest();
  Show();
}

void RoutePlayer::Finish() {
  if (!loaded_) return;
  if (!walkHidden_) changed_ = BoundingUnion(changed_, DrawForward(trace_.DecisionCount()));
  // The overlay and the shortest route go: what lay under them is drawn again without them.
  const PixelRect under = BoundingUnion(overlay_, shortestBounds_);
  shortestBounds_ = {};
  changed_ = BoundingUnion(changed_, Restore(under));
  overlay_ = {};
  Unload();
}

void RoutePlayer::Unload() {
  loaded_ = false;
  clockEnd_ = 0;
  playing_ = false;
  explanation_.reset();
  shortest_.reset();
  shortestBounds_ = {};
  trace_ = {};
  checkpoints_.Clear();
  map_ = nullptr;
  picture_ = nullptr;
}

PixelRect RoutePlayer::Restore(const PixelRect& part) {
  if (part.Empty()) return {};
  const PixelRect clip = picture_->Clip();
  picture_->SetClip(part);
  picture_->SetBrushColor(background_);
  picture_->FillRect(part.Left, part.Top, part.Right, part.Bottom);
  DrawMapRegion(*map_, *picture_, style_.OriginX, style_.OriginY, part);
  if (!shortestBounds_.Empty()) {
    DrawShortestRoute(*picture_, style_.OriginX, style_.OriginY, shortest_->Positions);
  }
  DrawRouteFromScratch(drawn_);
  picture_->SetClip(clip);
  return part;
}

void RoutePlayer::KeepCheckpointsFor(int32_t from, int32_t to) {
  if (checkpoints_.Built()) return;
  if (to - std::max(from, checkpoints_.Before(to)) <= RouteCheckpoints::kInterval) return;
  checkpoints_.Build(trace_, style_, picture_->Width(), picture_->Height());
}

void RoutePlayer::DrawRouteFromScratch(int32_t to) {
  KeepCheckpointsFor(0, to);
  const int32_t kept = checkpoints_.Before(to);
  if (kept > 0) checkpoints_.LayOver(kept, *picture_, picture_->Clip());
  DrawTraceSteps(trace_, *picture_, style_, kept, to);
}

PixelRect RoutePlayer::DrawForward(int32_t to) {
  KeepCheckpointsFor(drawn_, to);
  PixelRect drawn;
  const int32_t kept = checkpoints_.Before(to);
  if (kept > drawn_) {
    // The kept picture holds every pixel the decisions up to it set, those drawn already too.
    drawn = checkpoints_.LayOver(kept, *picture_, picture_->Bounds());
    drawn_ = kept;
  }
  drawn = BoundingUnion(drawn, DrawTraceSteps(trace_, *picture_, style_, drawn_, to));
  drawn_ = to;
  return drawn;
}

int32_t RoutePlayer::DrawnTo(int32_t n) const {
  if (walkHidden_) return 0;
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
  if (!loaded_) return false;
  const int32_t n = KindRunStart(trace_, WalkStep(), direction);
  // Past the walk's runs the clock may go on to its own end.
  return SeekTo(direction > 0 && n == trace_.Steps() ? LastStep() : n);
}

void RoutePlayer::DrawShortest() {
  if (!shortest_) shortest_ = FindShortestRoute(*map_, trace_.Start().X, trace_.Start().Y);
  // Under the route: the route's pixels inside its rectangle are drawn again over it.
  shortestBounds_ =
      DrawShortestRoute(*picture_, style_.OriginX, style_.OriginY, shortest_->Positions);
  const PixelRect clip = picture_->Clip();
  picture_->SetClip(shortestBounds_);
  DrawRouteFromScratch(drawn_);
  picture_->SetClip(clip);
  changed_ = BoundingUnion(changed_, shortestBounds_);
}

void RoutePlayer::SetShowShortest(bool show) {
  if (show == showShortest_) return;
  showShortest_ = show;
  if (!loaded_) return;
  if (show) {
    DrawShortest();
  } else {
    const PixelRect under = shortestBounds_;
    shortestBounds_ = {};
    changed_ = BoundingUnion(changed_, Restore(under));
  }
  // The overlay again over whatever was drawn under it.
  changed_ = BoundingUnion(changed_, Restore(overlay_));
  overlay_ = {};
  Show();
}

void RoutePlayer::Show() {
  const int32_t at = WalkStep();
  const int32_t drawnNow = DrawnTo(at);
  PixelRect changed = Restore(overlay_);  // the old overlay goes
  overlay_ = {};
  if (drawnNow >= drawn_) {
    const PixelRect steps = DrawForward(drawnNow);
    routeBounds_ = BoundingUnion(routeBounds_, steps);
    changed = BoundingUnion(changed, steps);
  } else {
    // Whatever the later steps had drawn goes: the route's rectangle is drawn again up to the
    // cursor. It still holds everything drawn over the map picture.
    drawn_ = drawnNow;
    changed = BoundingUnion(changed, Restore(routeBounds_));
  }

  if (walkHidden_) {
    explanation_.reset();
    changed_ = BoundingUnion(changed_, changed);
    return;
  }
  const TracePoint p = trace_.PositionAt(at);
  if (at < trace_.DecisionCount()) {
    explanation_ = ExplainStep(*map_, target_, p.X, p.Y);
    overlay_ = DrawDecisionOverlay(*picture_, style_.OriginX, style_.OriginY, *explanation_);
  } else {
    // The walk was cut here: only the position is marked.
    explanation_.reset();
    StepExplanation marker;
    marker.X = p.X;
    marker.Y = p.Y;
    overlay_ = DrawDecisionOverlay(*picture_, style_.OriginX, style_.OriginY, marker);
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

void RoutePlayer::DrawAgain(const PixelRect& part) {
  if (!loaded_) return;
  changed_ = BoundingUnion(changed_, Restore(part));
  Show();  // the overlay again over what was drawn under it
}

PixelRect RoutePlayer::TakeChangedRect() {
  const PixelRect changed = changed_;
  changed_ = {};
  return changed;
}

}  // namespace contournav
