// A race in the route player: the walk and one rival walker from the same start, drawn at once on
// the same map and advanced on the same step clock.
//
// The player keeps the clock and draws the walk as it always does (with the shortest route under
// it and the cursor's decision over it); the race draws the rival's trail over that picture, up to
// the rival's position at the clock's step: step n of each, the one that has arrived waiting at
// its last position. The clock runs to the later of the two ends. The picture at step n is the
// player's picture at step n with the rival's trail 0..n over it, whatever moves led there: after
// every move of the player the race takes the part the player drew, draws the trail again inside
// it, then draws the trail on to the cursor, or has the player draw again what lay under the part
// of the trail a move back takes away. Walked alone (StartAlone), the rival is all the player
// shows: the player keeps the clock and draws the map (and the shortest route on request) with
// the walk hidden, and the race explains the rival's decision at the cursor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "canvas/pixel_rect.h"
#include "canvas/raster_canvas.h"
#include "canvas/route_drawing.h"
#include "session/rival_walk.h"
#include "session/route_player.h"

namespace contournav {

class Race {
 public:
  // Starts a race of the player's loaded walk against `rival`, on `picture`, where the player
  // draws: the clock is run on to the rival's end, the shortest route shown, the trail drawn to
  // the cursor. `picture` must outlive the race.
  void Start(RoutePlayer& player, RasterCanvas& picture, RivalWalk rival);
  // The rival walked alone: the player, loaded with its walk hidden, keeps only the clock, which
  // ends with the rival's walk; the trail is drawn to the cursor and each position's decision
  // explained (Explanation). `rival` carries its decisions; `map` must outlive the walk.
  void StartAlone(RoutePlayer& player, RasterCanvas& picture, const GridMap& map, RivalWalk rival);
  // Walked alone: true from StartAlone until the race is stopped or dropped.
  bool Alone() const { return running_ && map_ != nullptr; }
  // Walked alone: the decision at the cursor explained, as the last Follow left it.
  const std::optional<BugExplanation>& Explanation() const { return explanation_; }
  // Draws the whole trail, as a walk drawn at once leaves it; returns the pixels touched.
  PixelRect DrawWholeTrail();
  // Ends the race: the player draws again what lay under the trail, and its clock ends with the
  // walk again (the cursor no later than the walk's last step).
  void Stop(RoutePlayer& player);
  // Forgets the race without drawing (the player was emptied or the picture drawn anew).
  void Drop();
  bool Running() const { return running_; }

  const RivalWalk& Walk() const { return rival_; }
  // The walk's length, diagonals sqrt 2 [Units: px].
  double WalkLength() const { return walkLength_; }
  double RivalLength() const { return rivalLength_; }
  int32_t WalkSteps() const { return walkSteps_; }
  // Where the rival stands at clock step n: n, or its last step once it is past it.
  int32_t RivalStep(int32_t n) const;

  // After every move of the player (and after a load): the trail again over what the player drew,
  // then on to the player's cursor.
  void Follow(RoutePlayer& player);

  // The part of the picture [Units: client px] changed since the last call, what the player drew
  // included once Follow took it.
  PixelRect TakeChangedRect();

 private:
  // Positions per stretch of the trail whose rectangle is kept, so that drawing the trail again
  // inside a part of the picture passes over the stretches that lie elsewhere.
  static constexpr std::size_t kStretch = 256;

  // Takes the rival and runs the player's clock on to its end; draws nothing.
  void Begin(RoutePlayer& player, RasterCanvas& picture, RivalWalk rival);
  // The pixels of the trail's positions [from, to).
  PixelRect TrailRect(std::size_t from, std::size_t to) const;
  // The trail's positions [0, drawn_) again inside `part`.
  void RedrawTrail(const PixelRect& part);

  bool running_ = false;
  RasterCanvas* picture_ = nullptr;
  RouteStyle style_;
  RivalWalk rival_;
  double walkLength_ = 0.0;
  int32_t walkSteps_ = 0;
  double rivalLength_ = 0.0;
  std::size_t drawn_ = 0;             // positions of the trail drawn: 0..drawn_ - 1
  std::vector<PixelRect> stretches_;  // the pixels of positions [k kStretch, (k + 1) kStretch)
  PixelRect changed_;
  const GridMap* map_ = nullptr;  // walked alone: the map its decisions are explained on
  std::optional<BugExplanation> explanation_;
};

}  // namespace contournav
