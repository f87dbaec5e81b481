#include "session/player_host.h"

#include "nav/route_trace.h"

namespace contournav {

RouteResult PlayerHost::Walk(const GridMap& map, int32_t x, int32_t y, const RouteStyle& style,
                             RasterCanvas& image, TColor background) {
  lastWalk_ = LastWalk{x, y, style};
  if (!open_) return DrawRoute(map, x, y, image, style, drawn_);
  player_.Load(map, image, background, RecordRoute(map, x, y), style);
  return player_.Trace().Result();
}

bool PlayerHost::SetOpen(bool open) {
  if (open == open_) return false;
  open_ = open;
  if (!open) {
    player_.Finish();
    return false;
  }
  return lastWalk_.has_value();
}

void PlayerHost::PlayLastWalk(const GridMap& map, RasterCanvas& image, TColor background) {
  if (!lastWalk_) return;
  player_.Load(map, image, background, RecordRoute(map, lastWalk_->X, lastWalk_->Y),
               lastWalk_->Style);
}

void PlayerHost::Forget() {
  player_.Unload();
  lastWalk_.reset();
}

void PlayerHost::Reset() {
  open_ = false;
  Forget();
}

}  // namespace contournav
