/*
 * Draws a rival's trail over the player's picture and keeps it level with the player's clock.
 * Begin takes the rival and measures the trail, then Follow, called at the start and after every
 * move, brings the picture to the current step. The count of positions drawn so far ties the
 * methods together: Follow moves it, Stop and RedrawTrail read it to know what lies on the
 * picture. Stop repairs the picture through the player, whereas Drop only forgets.
 */
#include "session/race.h"

#include <algorithm>
#include <utility>

#include "canvas/rival_drawing.h"

namespace contournav {

void Race::Start(RoutePlayer& player, RasterCanvas& picture, RivalWalk rival) {
  Begin(player, picture, std::move(rival));
  player.SetShowShortest(true);
  Follow(player);
}

void Race::Begin(RoutePlayer& player, RasterCanvas& picture, RivalWalk rival) {
  // A null map marks a race beside the walk; StartAlone sets it after Begin and before Follow,
  // which explains decisions only when it is there.
  map_ = nullptr;
  explanation_.reset();
  picture_ = &picture;
  style_ = player.Style();
  rival_ = std::move(rival);
  walkLength_ = EuclideanLength(player.Trace());
  walkSteps_ = player.Trace().Steps();
  rivalLength_ = rival_.Result.EuclideanLength;
  drawn_ = 0;
  stretches_.clear();
  // The last stretch may be short: 600 positions give 0 to 255, 256 to 511 and 512 to 599. While
  // the list is being filled, TrailRect finds no entry for the stretch asked for and measures it
  // position by position.
  for (std::size_t from = 0; from < rival_.Positions.size(); from += kStretch) {
    stretches_.push_back(TrailRect(from, std::min(from + kStretch, rival_.Positions.size())));
  }
  running_ = true;
  player.SetClockEnd(rival_.Steps());
}

void Race::StartAlone(RoutePlayer& player, RasterCanvas& picture, const GridMap& map,
                      RivalWalk rival) {
  Begin(player, picture, std::move(rival));
  map_ = &map;  // the shortest route only on request, as for the walk
  Follow(player);
}

PixelRect Race::DrawWholeTrail() {
  if (!running_) return {};
  drawn_ = rival_.Positions.size();
  return DrawRivalTrail(*picture_, style_.OriginX, style_.OriginY, rival_.Positions, 0, drawn_);
}

void Race::Stop(RoutePlayer& player) {
  if (!running_) return;
  running_ = false;
  map_ = nullptr;
  explanation_.reset();
  // Uses the count of drawn positions, so it has to come before that count is cleared.
  player.DrawAgain(TrailRect(0, drawn_));
  player.SetClockEnd(0);
  player.SeekTo(player.Step());  // back onto the walk's own clock
  drawn_ = 0;
}

void Race::Drop() {
  running_ = false;
  map_ = nullptr;
  explanation_.reset();
  drawn_ = 0;
  picture_ = nullptr;
}

int32_t Race::RivalStep(int32_t n) const {
  return std::min(n, rival_.Steps());
}

PixelRect Race::TrailRect(std::size_t from, std::size_t to) const {
  PixelRect r;
  for (std::size_t i = from; i < to;) {
    const std::size_t k = i / kStretch;
    // A stretch's rectangle serves only when the range covers it whole. For positions 200 to 599,
    // those up to 255 are added singly, 256 to 511 as one stretch, and 512 to 599 singly again.
    if (i % kStretch == 0 && i + kStretch <= to && k < stretches_.size()) {
      r = BoundingUnion(r, stretches_[k]);  // a whole stretch at once
      i += kStretch;
      continue;
    }
    const int x = style_.OriginX + rival_.Positions[i].X;
    const int y = style_.OriginY + rival_.Positions[i].Y;
    r = BoundingUnion(r, {x, y, x + 1, y + 1});
    ++i;
  }
  return r;
}

void Race::RedrawTrail(const PixelRect& part) {
  for (std::size_t k = 0; k * kStretch < drawn_; ++k) {
    const PixelRect where = Intersection(stretches_[k], part);
    if (where.Empty()) continue;
    RedrawRivalTrail(*picture_, style_.OriginX, style_.OriginY, rival_.Positions, k * kStretch,
                     std::min((k + 1) * kStretch, drawn_), where);
  }
}

void Race::Follow(RoutePlayer& player) {
  if (!running_ || rival_.Positions.empty()) return;
  // Step n shows n + 1 positions, as the start is drawn at step 0. Past the rival's end the count
  // stays at the whole trail.
  const auto wanted = static_cast<std::size_t>(RivalStep(player.Step())) + 1;
  if (wanted < drawn_) {
    // A move back: what lay under the positions it takes away is drawn again without them.
    player.DrawAgain(TrailRect(wanted, drawn_));
    // Lowered before RedrawTrail runs, or the positions just taken away would be drawn again. With
    // 11 drawn and a move back to step 7, 8 remain and positions 8 to 10 go.
    drawn_ = wanted;
  }
  // Taken after DrawAgain, so that the part repaired for a move back can be covered by the trail
  // again too.
  const PixelRect under = player.TakeChangedRect();
  RedrawTrail(under);
  changed_ = BoundingUnion(changed_, under);
  if (wanted > drawn_) {
    changed_ = BoundingUnion(changed_, DrawRivalTrail(*picture_, style_.OriginX, style_.OriginY,
                                                      rival_.Positions, drawn_, wanted));
    drawn_ = wanted;
  }
  if (map_ != nullptr && wanted - 1 < rival_.Decisions.size()) {
    explanation_ = ExplainBugDecision(*map_, rival_.Who, rival_.Decisions[wanted - 1]);
  }
}

PixelRect Race::TakeChangedRect() {
  const PixelRect changed = changed_;
  changed_ = {};
  return changed;
}

}  // namespace contournav
