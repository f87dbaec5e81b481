// The route player as the editing session hosts it: open or closed, and the last walk.
//
// While the player is open, every walk is loaded into it and played on the session's image from
// its start; closed, a walk is drawn whole at once. The last walk (where it started, how it is
// drawn) is kept until the next redraw of the map, so opening the player after a walk plays that
// walk. Walking it again gives the same walk: the map cannot change in move mode. With a rival
// chosen, every walk loaded into the player is raced against the rival's walk from its start;
// with a rival chosen as what is walked, the player plays that rival's walk alone instead. A walk
// drawn whole with the player closed is always ContourNav's.
#pragma once

#include <cstdint>
#include <optional>

#include "canvas/pixel_rect.h"
#include "canvas/raster_canvas.h"
#include "canvas/route_drawing.h"
#include "map/grid_map.h"
#include "nav/bug_walk.h"
#include "nav/route.h"
#include "session/race.h"
#include "session/route_player.h"

namespace contournav {

class PlayerHost {
 public:
  bool IsOpen() const { return open_; }
  const RoutePlayer& Player() const { return player_; }
  // The player itself, for the session to drive; never handed further.
  RoutePlayer& Player() { return player_; }

  // The walk from map pixel (x, y) drawn with `style` [Units: map px], kept as the last walk.
  // Open, it is loaded into the player on `image`, which holds the map alone, and played from its
  // start; closed, it is drawn whole on `image`. Returns the walk.
  RouteResult Walk(const GridMap& map, int32_t x, int32_t y, const RouteStyle& style,
                   RasterCanvas& image, TColor background);
  // Opens or closes the player. Closing leaves the image as the whole walk draws it and empties
  // the player. True when it was opened with a last walk to play: the session draws the map
  // again, then calls PlayLastWalk.
  bool SetOpen(bool open);
  // Loads the last walk into the player, on `image` freshly drawn with the map.
  void PlayLastWalk(const GridMap& map, RasterCanvas& image, TColor background);
  // A redraw of the map: the player empty and the last walk forgotten; the player stays open or
  // closed.
  void Forget();
  // Closed and empty, as in a new session.
  void Reset();
  // The walker raced against the loaded walk and every later one (Walker::Contour: none). A walk
  // loaded now is raced from the cursor on the image it plays on, or its race ended.
  void SetRival(Walker rival, const GridMap& map);
  Walker Rival() const { return rival_; }
  // What the player walks: ContourNav's walk (Walker::Contour) or one rival walked alone, its
  // trail drawn step by step and each decision explained, no race beside it. The walks loaded
  // from now on are that walker's from their start. True when a loaded walk was dropped for it:
  // the session draws the map again, then calls PlayLastWalk.
  bool SetWalked(Walker walked);
  Walker Walked() const { return walked_; }
  const Race& CurrentRace() const { return race_; }
  // After every move of the player: the race follows it.
  void Follow() { race_.Follow(player_); }

  // The part of the image the player, its race, or a walk drawn whole drew since the last call
  // [Units: client px].
  PixelRect TakeChangedRect() {
    const PixelRect drawn =
        BoundingUnion(drawn_, BoundingUnion(race_.TakeChangedRect(), player_.TakeChangedRect()));
    drawn_ = {};
    return drawn;
  }

 private:
  struct LastWalk {
    int32_t X = 0;  // [Units: map px]
    int32_t Y = 0;
    RouteStyle Style;
  };

  // Loads the walk from map pixel (x, y) into the player, hidden when a rival is walked alone,
  // and starts its race.
  void Load(const GridMap& map, int32_t x, int32_t y, const RouteStyle& style, RasterCanvas& image,
            TColor background);
  // Races the loaded walk against the rival, when one is chosen, or walks the rival alone.
  void StartRace(const GridMap& map);

  bool open_ = false;
  RoutePlayer player_;
  RasterCanvas* image_ = nullptr;  // the image the loaded walk plays on
  Walker rival_ = Walker::Contour;
  Walker walked_ = Walker::Contour;
  Race race_;
  std::optional<LastWalk> lastWalk_;
  PixelRect drawn_;  // drawn by walks with the player closed, since the last TakeChangedRect
};

}  // namespace contournav
