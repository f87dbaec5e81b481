// The route player: goes back and forth through the decisions of one recorded walk and shows
// each one, toolkit-free, for the window's player panel.
//
// The player holds the trace of the last walk, the map it was walked on and the picture of the
// map under the route, and on request the shortest route from the walk's start, which it then
// draws under the walk. Its cursor is a step of the full walk, 0..Steps(): the position after that
// many steps. It keeps two pictures of its own: the route drawn up to and including the cursor's
// decision, exactly as the walk draws it, and the picture shown, which is that route with the
// cursor's decision drawn over it (DrawDecisionOverlay). Neither is the session's retained image:
// closing the player leaves that image as the walk left it. A move forward draws only the new
// steps and the overlay; a move backward draws the route again from the map picture (a looping
// walk costs its kept decisions, not its laps). The part of the shown picture that changed is
// collected until the window takes it.
//
// Playback runs on a clock the caller supplies: Advance(elapsed) moves the cursor by the steps
// due at the current speed, carrying the fraction of a step over to the next call, so tests can
// drive it with any times they like.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "canvas/pixel_rect.h"
#include "canvas/raster_canvas.h"
#include "canvas/route_drawing.h"
#include "map/grid_map.h"
#include "nav/probe.h"
#include "nav/route_trace.h"
#include "nav/shortest_route.h"
#include "nav/step_explanation.h"

namespace contournav {

class RoutePlayer {
 public:
  static constexpr double kMinSpeed = 1.0;       // [Units: steps/s]
  static constexpr double kMaxSpeed = 10'000.0;  // [Units: steps/s]

  RoutePlayer();
  ~RoutePlayer();
  RoutePlayer(const RoutePlayer&) = delete;
  RoutePlayer& operator=(const RoutePlayer&) = delete;

  // Takes a walk: the map it was walked on, the picture of the map before the walk was drawn on
  // it, its trace and the style it was drawn in. The cursor goes to step 0; playback pauses.
  void Load(const GridMap& map, const RasterCanvas& mapPicture, RouteTrace trace,
            const RouteStyle& style);
  // Drops the walk; nothing is shown.
  void Unload();
  bool Loaded() const { return loaded_; }

  const RouteTrace& Trace() const { return trace_; }
  int32_t Step() const { return step_; }
  int32_t LastStep() const { return trace_.Steps(); }
  // The cursor's decision explained; empty at the last position of a walk that gave up (the
  // limit cut the walk there before any decision) and when nothing is loaded.
  const std::optional<StepExplanation>& Explanation() const { return explanation_; }

  // Moves the cursor to step n, clamped to 0..LastStep(). Returns whether it moved.
  bool SeekTo(int32_t n);
  bool StepBy(int32_t delta) { return SeekTo(step_ + delta); }
  // To the start of the next (direction > 0) or previous (direction < 0) run of one decision
  // kind (KindRunStart): forward to the last step when no run starts after the cursor, backward
  // to step 0 at the latest. Returns whether it moved.
  bool SeekKindChange(int direction);

  // Draws the shortest route from the walk's start under the walk, in its own colour, or takes it
  // away; it stays shown for the walks loaded later. The route is found when first shown for a
  // walk (ShortestRoute: a few milliseconds).
  void SetShowShortest(bool show);
  bool ShowShortest() const { return showShortest_; }
  // The shortest route from the walk's start, once found; empty while nothing is loaded or it
  // has not been shown for this walk.
  const std::optional<ShortestRoute>& Shortest() const { return shortest_; }

  // Playback. Speed is clamped to kMinSpeed..kMaxSpeed. Play at the last step starts again from 0.
  void SetSpeed(double stepsPerSecond);
  double Speed() const { return speed_; }
  void Play();
  void Pause();
  bool Playing() const { return playing_; }
  // Moves on by the steps due after `elapsedUs` more microseconds of playback; pauses at the last
  // step. Returns whether the cursor moved.
  bool Advance(int64_t elapsedUs);

  // The picture shown: the route up to the cursor with the decision drawn over it.
  const RasterCanvas& Image() const { return shown_; }
  // The part of Image() [Units: client px] that changed since the last call.
  PixelRect TakeChangedRect();

 private:
  // Brings the route up to the cursor and draws the cursor's overlay.
  void Show();
  // The decisions the route picture holds at cursor n: 0..n, or all when the last has none.
  int32_t DrawnTo(int32_t n) const;
  // base_: the map picture, with the shortest route over it while shown.
  void DrawBase();

  bool loaded_ = false;
  std::unique_ptr<GridMap> map_;
  TProbeResult target_{};
  RouteTrace trace_;
  RouteStyle style_;
  RasterCanvas mapPicture_{0, 0};  // the map picture before the walk
  RasterCanvas base_{0, 0};        // mapPicture_, with the shortest route while shown
  RasterCanvas route_{0, 0};       // base_ with the route up to the cursor
  RasterCanvas shown_{0, 0};       // route_ with the overlay
  int32_t drawn_ = 0;              // decisions drawn in route_: steps 0..drawn_ - 1
  PixelRect routeBounds_;          // everything drawn in route_ over base_ since the last redraw
  PixelRect overlay_;              // where the overlay lies in shown_
  PixelRect changed_;
  int32_t step_ = 0;
  std::optional<StepExplanation> explanation_;
  bool showShortest_ = false;
  std::optional<ShortestRoute> shortest_;

  bool playing_ = false;
  double speed_ = 100.0;
  double dueSteps_ = 0.0;  // the fraction of a step already due
};

}  // namespace contournav
