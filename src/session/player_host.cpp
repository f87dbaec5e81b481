/*
 * Decides whether a walk is drawn whole at once or loaded into the player, and keeps the race in
 * step with what the player holds. Load is the one way into the player: it drops the old race,
 * loads the recorded route and starts the race that fits the chosen walkers. SetOpen and SetWalked
 * return true when the caller has to draw the map again and then call PlayLastWalk.
 */
#include "session/player_host.h"

#include "nav/route_trace.h"

namespace contournav {

RouteResult PlayerHost::Walk(const GridMap& map, int32_t x, int32_t y, const RouteStyle& style,
                             RasterCanvas& image, TColor background) {
  lastWalk_ = LastWalk{x, y, style};
  if (!open_) return DrawRoute(map, x, y, image, style, drawn_);
  Load(map, x, y, style, image, background);
  return player_.Trace().Result();
}

void PlayerHost::Load(const GridMap& map, int32_t x, int32_t y, const RouteStyle& style,
                      RasterCanvas& image, TColor background) {
  // Dropped rather than stopped: the image holds the map alone by now, so there is no trail to
  // take off.
  race_.Drop();
  player_.SetWalkHidden(walked_ != Walker::Contour);
  player_.Load(map, image, background, RecordRoute(map, x, y), style);
  image_ = &image;
  StartRace(map);
}

bool PlayerHost::SetOpen(bool open) {
  if (open == open_) return false;
  open_ = open;
  if (!open) {
    if (race_.Alone()) {
      // The rival's whole walk stays drawn, as the walk's does.
      player_.Finish();
      // The trail is drawn before the drop, since DrawWholeTrail draws nothing once the race is no
      // longer running.
      drawn_ = BoundingUnion(drawn_, race_.DrawWholeTrail());
      race_.Drop();
      return false;
    }
    // The rival's trail comes off and the clock returns to the walk's own end before the walk is
    // finished.
    race_.Stop(player_);
    player_.Finish();
    return false;
  }
  return lastWalk_.has_value();
}

void PlayerHost::PlayLastWalk(const GridMap& map, RasterCanvas& image, TColor background) {
  if (!lastWalk_) return;
  Load(map, lastWalk_->X, lastWalk_->Y, lastWalk_->Style, image, background);
}

bool PlayerHost::SetWalked(Walker walked) {
  if (walked == walked_) return false;
  walked_ = walked;
  if (!player_.Loaded()) return false;
  race_.Drop();
  player_.Unload();
  return lastWalk_.has_value();
}

void PlayerHost::SetRival(Walker rival, const GridMap& map) {
  if (rival == rival_) return;
  if (walked_ != Walker::Contour) {
    rival_ = rival;  // raced once ContourNav's walk is walked again
    return;
  }
  // Takes the old rival's trail off the image before another is drawn; without a race it does
  // nothing.
  race_.Stop(player_);
  rival_ = rival;
  if (player_.Loaded()) StartRace(map);
}

void PlayerHost::StartRace(const GridMap& map) {
  if (walked_ != Walker::Contour) {
    race_.StartAlone(player_, *image_, map,
                     WalkRival(map, walked_, player_.Trace().Start(), /*keepDecisions=*/true));
    return;
  }
  // Walker::Contour stands for no rival here, and WalkRival does not accept it.
  if (rival_ == Walker::Contour) return;
  race_.Start(player_, *image_, WalkRival(map, rival_, player_.Trace().Start()));
}

void PlayerHost::Forget() {
  race_.Drop();
  player_.Unload();
  lastWalk_.reset();
}

void PlayerHost::Reset() {
  open_ = false;
  rival_ = Walker::Contour;
  walked_ = Walker::Contour;
  Forget();
}

}  // namespace contournav
