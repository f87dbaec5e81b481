#include "session/player_host.h"

#include "nav/route_trace.h"

namespace contournav {

RouteResult PlayerHost::Walk(const GridMap& map, int32_t x, int32_t y, const RouteStyle& style,
                             RasterCanvas& image, TColor background) {
  lastWalk_ = LastWalk{x, y, style};
  if (!open_) return DrawRoute(map, x, y, image, style, drawn_);
  race_.Drop();
  player_.Load(map, image, background, RecordRoute(map, x, y), style);
  image_ = &image;
  StartRace(map);
  return player_.Trace().Result();
}

bool PlayerHost::SetOpen(bool open) {
  if (open == open_) return false;
  open_ = open;
  if (!open) {
    race_.Stop(player_);
    player_.Finish();
    return false;
  }
  return lastWalk_.has_value();
}

void PlayerHost::PlayLastWalk(const GridMap& map, RasterCanvas& image, TColor background) {
  if (!lastWalk_) return;
  race_.Drop();
  player_.Load(map, image, background, RecordRoute(map, lastWalk_->X, lastWalk_->Y),
               lastWalk_->Style);
  image_ = &image;
  StartRace(map);
}

void PlayerHost::SetRival(Walker rival, const GridMap& map) {
  if (rival == rival_) return;
  race_.Stop(player_);
  rival_ = rival;
  if (player_.Loaded()) StartRace(map);
}

void PlayerHost::StartRace(const GridMap& map) {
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
  Forget();
}

}  // namespace contournav
