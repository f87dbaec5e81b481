// The route player: goes back and forth through the decisions of one recorded walk and shows
// each one, toolkit-free, for the window's player panel.
//
// The player holds the trace of the last walk and reads the map it was walked on, which stays as
// it is while the walk is loaded (the session's map in move mode). It draws on the picture it is
// given, the session's retained image, so a walk copies neither the map nor a picture. Its cursor
// is a step of the full walk, 0..Steps(): the position after that many steps. The picture then
// shows the route drawn up to and including the cursor's decision, exactly as the walk draws it,
// with the cursor's decision drawn over it (DrawDecisionOverlay). A move takes the overlay away by
// drawing the map and the route again inside the overlay's rectangle only; forward it then draws
// the new steps, backward it draws the route again from the map picture (a looping walk costs its
// kept decisions, not its laps; a walk that keeps many decisions, from pictures of its route kept
// every RouteCheckpoints::kInterval decisions, so a move replays at most that many). Finish leaves
// the picture as the whole walk draws it. The part of the picture that changed is collected until
// the session takes it. On request it finds the shortest route from the walk's start and draws it
// under the walk, in its own colour, until the walk is finished or the request is taken back.
//
// Playback runs on a clock the caller supplies: Advance(elapsed) moves the cursor by the steps
// due at the current speed, carrying the fraction of a step over to the next call, so tests can
// drive it with any times they like.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "canvas/pixel_rect.h"
#include "canvas/raster_canvas.h"
#include "canvas/route_drawing.h"
#include "map/grid_map.h"
#include "nav/probe.h"
#include "nav/route_trace.h"
#include "nav/shortest_route.h"
#include "nav/step_explanation.h"
#include "session/route_checkpoints.h"

namespace contournav {

class RoutePlayer {
 public:
  static constexpr double kMinSpeed = 1.0;       // [Units: steps/s]
  static constexpr double kMaxSpeed = 10'000.0;  // [Units: steps/s]

  RoutePlayer();
  ~RoutePlayer();
  RoutePlayer(const RoutePlayer&) = delete;
  RoutePlayer& operator=(const RoutePlayer&) = delete;

  // Takes a walk: the map it was walked on, the picture to draw on, which holds the map's picture
  // on `background` (the window's colour) and nothing over it, the walk's trace and the style it
  // was drawn in. `map` and `picture` must outlive the walk's stay, and the map must not change
  // while it is loaded. The cursor goes to step 0; playback pauses.
  void Load(const GridMap& map, RasterCanvas& picture, TColor background, RouteTrace trace,
            const RouteStyle& style);
  // Takes the overlay away and draws the rest of the route: the picture becomes the whole walk's,
  // as the walk draws it with the player closed. Then drops the walk.
  void Finish();
  // Drops the walk and leaves the picture as it is (the caller draws it anew).
  void Unload();
  bool Loaded() const { return loaded_; }
  // True when the loaded walk starts inside a wall cell: it has no step to play.
  bool StartsInWall() const;

  const RouteTrace& Trace() const { return trace_; }
  // The style the loaded walk was drawn in.
  const RouteStyle& Style() const { return style_; }
  int32_t Step() const { return step_; }
  // The clock's last step: the walk's last step, or later when a race runs the clock on
  // (SetClockEnd).
  int32_t LastStep() const { return walkHidden_ ? clockEnd_ : std::max(trace_.Steps(), clockEnd_); }
  // Where the walk stands at the cursor: the cursor, or the walk's last step once it is past it
  // (the walk waits there).
  int32_t WalkStep() const { return std::min(step_, trace_.Steps()); }
  // Runs the step clock on to at least `lastStep` (a race whose rival walks longer); Load sets it
  // back to the walk's own end.
  void SetClockEnd(int32_t lastStep) { clockEnd_ = lastStep; }
  // Hides the walk for the walks loaded from now on: the player draws the map and the shortest
  // route only, explains nothing, and its clock is the one SetClockEnd sets (a rival walked alone
  // on it). Set while nothing is loaded.
  void SetWalkHidden(bool hidden) { walkHidden_ = hidden; }
  bool WalkHidden() const { return walkHidden_; }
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

  // Draws the map, the shortest route while shown, the route up to the cursor and the cursor's
  // decision again inside `part` (a race's rival drew over them there).
  void DrawAgain(const PixelRect& part);

  // The part of the picture [Units: client px] that the player changed since the last call.
  PixelRect TakeChangedRect();
  // The pictures of the route kept for seeking in a long walk, and the bytes they hold.
  const RouteCheckpoints& Checkpoints() const { return checkpoints_; }

 private:
  // Brings the route up to the cursor and draws the cursor's overlay.
  void Show();
  // Finds the shortest route once per walk and draws it under the route drawn so far.
  void DrawShortest();
  // Draws the map, the shortest route while shown and the route up to drawn_ again inside `part`
  // only; returns `part`.
  PixelRect Restore(const PixelRect& part);
  // The decisions the route picture holds at cursor n: 0..n, or all when the last has none.
  int32_t DrawnTo(int32_t n) const;
  // Keeps the route's pictures, once per walk, when drawing decisions from..to-1 would replay more
  // than RouteCheckpoints::kInterval of them: a walk played a little, or one that keeps few
  // decisions, never pays for them.
  void KeepCheckpointsFor(int32_t from, int32_t to);
  // Draws decisions 0..to-1 inside the clip over a picture that holds none of them there: the
  // last picture kept before `to`, then the decisions after it.
  void DrawRouteFromScratch(int32_t to);
  // Brings the route drawn up to decision `to` [Limit: drawn_..DecisionCount()], laying a kept
  // picture over it when one lies between; returns the rectangle drawn.
  PixelRect DrawForward(int32_t to);

  bool loaded_ = false;
  const GridMap* map_ = nullptr;
  RasterCanvas* picture_ = nullptr;
  TColor background_ = 0;
  TProbeResult target_{};
  RouteTrace trace_;
  RouteStyle style_;
  RouteCheckpoints checkpoints_;  // the route's picture every kInterval decisions, once needed
  int32_t drawn_ = 0;             // decisions drawn: steps 0..drawn_ - 1
  PixelRect routeBounds_;     // everything the route drew over the map picture since it was drawn
  PixelRect overlay_;         // where the overlay lies
  PixelRect shortestBounds_;  // where the shortest route lies, while it is drawn
  PixelRect changed_;
  int32_t step_ = 0;
  int32_t clockEnd_ = 0;  // the clock's last step when a race runs it past the walk's end
  bool walkHidden_ = false;
  std::optional<StepExplanation> explanation_;
  bool showShortest_ = false;
  std::optional<ShortestRoute> shortest_;

  bool playing_ = false;
  double speed_ = 100.0;
  double dueSteps_ = 0.0;  // the fraction of a step already due
};

}  // namespace contournav
