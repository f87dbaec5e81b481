// The part of the image each action reports as changed: it holds every pixel the action changed,
// and it is no larger than what the action drew or took away (a route's box, the brush's cells)
// plus a small margin, or the map's square for actions that change the map's own picture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvas/map_render.h"
#include "canvas/raster_canvas.h"
#include "precalc/precalc.h"
#include "session/client_area.h"
#include "session/editing_session.h"
#include "session/route_player.h"
#include "support/ascii_map.h"

namespace contournav::testing {
namespace {

constexpr TColor kBackground = 0xF0F0F0;
constexpr int kMargin = 2;  // [Units: px] what a reported rectangle may add around the pixels drawn

// A room of 24 x 14 cells at cell (20, 30), two walls reaching into it: walks in it are short and
// stay far from the rest of the map.
GridMap Room() {
  GridMap map = MapFromRows(
      {
          "....##..................",
          "....##..................",
          "....##..................",
          "....##..................",
          "........................",
          "........................",
          "........................",
          "........................",
          "........................",
          "..............###.......",
          "..............###.......",
          "..............###.......",
          "..............###.......",
          "..............###.......",
      },
      20, 30);
  map.TargetX = CellPx * 40 + 4;
  map.TargetY = CellPx * 40 + 4;
  return map;
}

// Client pixel of the centre of cell (x, y).
int At(int cell) {
  return MapOrigin + CellPx * cell + 4;
}

// The image of a whole redraw of `map`: background, then the map.
RasterCanvas MapPicture(const GridMap& map) {
  RasterCanvas picture(EditingSession::kClientWidth, EditingSession::kClientHeight, kBackground);
  DrawMap(map, picture, MapOrigin, MapOrigin);
  return picture;
}

// The bounding rectangle of the pixels in which a and b differ.
PixelRect Differing(const RasterCanvas& a, const RasterCanvas& b) {
  PixelRect box;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.Pixel(x, y) != b.Pixel(x, y)) box = BoundingUnion(box, {x, y, x + 1, y + 1});
    }
  }
  return box;
}

PixelRect Grown(const PixelRect& r, int by) {
  if (r.Empty()) return r;
  return {r.Left - by, r.Top - by, r.Right + by, r.Bottom + by};
}

bool Inside(const PixelRect& inner, const PixelRect& outer) {
  return inner.Empty() || Intersection(inner, outer) == inner;
}

std::string Describe(const PixelRect& r) {
  return "[" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ") .. [" +
         std::to_string(r.Right) + ", " + std::to_string(r.Bottom) + ")";
}

// A session in move mode on the room, its records computed, slice lines shown.
std::unique_ptr<EditingSession> RoomSession(bool playerOpen) {
  auto session = std::make_unique<EditingSession>(kBackground);
  EXPECT_EQ(session->ReplaceMap(Room()), LoadResult::Loaded);
  EXPECT_EQ(session->EnterMoveMode().Check, Connectivity::Passes);
  session->SetShowSlices(true);
  session->SetPlayerOpen(playerOpen);
  return session;
}

void Walk(EditingSession& session, int cellX, int cellY) {
  ASSERT_EQ(session.Press(MouseButton::Left, At(cellX), At(cellY)).What, PressResult::Kind::Walked);
}

struct ActionCase {
  std::string Name;
  bool PlayerOpen;
  std::function<void(EditingSession&)> Before;  // brings the session to the state acted on
  std::function<void(EditingSession&)> Act;
  // The action changes the map's own picture beyond a few cells: the map's square (and the
  // target cross around it) may be reported.
  bool MapSquare = false;
  bool ChangesPixels = true;  // false: the picture after is the one before
};

std::vector<ActionCase> Cases() {
  const auto walked = [](EditingSession& s) { Walk(s, 22, 32); };
  return {
      {"FirstWalk", false, [](EditingSession&) {}, walked},
      {"WalkAfterWalk", false, walked, [](EditingSession& s) { Walk(s, 42, 42); }},
      {"SameWalkAgain", false, walked, walked, false, false},
      {"AnalysisAfterWalk", false, walked,
       [](EditingSession& s) {
         s.SetAnalyzeMode(true);
         s.Press(MouseButton::Left, At(30), At(36));
       }},
      {"DrawModeAfterWalk", false, walked, [](EditingSession& s) { s.EnterDrawMode(); }},
      {"MoveMode", false,
       [](EditingSession& s) {
         s.EnterDrawMode();
         s.SetBrush(1, false);  // a wall cell beside the room becomes free
         s.Press(MouseButton::Left, At(19), At(35));
         s.Release();
       },
       [](EditingSession& s) { s.EnterMoveMode(); }, true},
      {"TargetAfterWalk", false, walked,
       [](EditingSession& s) { s.Press(MouseButton::Right, At(30), At(40)); }, true},
      {"Stroke", false, [](EditingSession& s) { s.EnterDrawMode(); },
       [](EditingSession& s) {
         s.SetBrush(3, true);
         s.Press(MouseButton::Left, At(30), At(34));
         s.Move(true, At(33), At(35));
         s.Release();
       }},
      {"PlayerWalk", true, walked, [](EditingSession& s) { Walk(s, 42, 42); }},
      {"PlayerSeekForward", true, walked, [](EditingSession& s) { s.PlayerSeekTo(12); }},
      {"PlayerSeekBack", true,
       [](EditingSession& s) {
         Walk(s, 22, 32);
         s.PlayerSeekTo(s.Player().LastStep());
       },
       [](EditingSession& s) { s.PlayerSeekTo(s.Player().LastStep() - 3); }},
      {"PlayerFrame", true,
       [](EditingSession& s) {
         Walk(s, 22, 32);
         s.SetPlayerSpeed(1000.0);
         s.PlayerPlay();
       },
       [](EditingSession& s) { s.PlayerAdvance(1'000'000 / 60); }},
      {"PlayerClosed", true, walked, [](EditingSession& s) { s.SetPlayerOpen(false); }},
  };
}

// For each action: the pixels it changed all lie in the reported rectangle, and the rectangle
// lies within what was drawn over the map before or after it (or the map's square where the
// map's picture changed) plus the margin.
TEST(ChangedRectTest, EachActionReportsWhatItChangedAndLittleMore) {
  for (const ActionCase& c : Cases()) {
    SCOPED_TRACE(c.Name);
    auto session = RoomSession(c.PlayerOpen);
    c.Before(*session);
    session->TakeChangedRect();
    const RasterCanvas before = session->Image();
    const RasterCanvas mapBefore = MapPicture(session->Map());
    c.Act(*session);
    const PixelRect changed = session->TakeChangedRect();
    const RasterCanvas& after = session->Image();

    const PixelRect differing = Differing(before, after);
    EXPECT_EQ(!differing.Empty(), c.ChangesPixels);
    EXPECT_TRUE(Inside(differing, changed))
        << "changed " << Describe(differing) << ", reported " << Describe(changed);

    const RasterCanvas mapAfter = MapPicture(session->Map());
    PixelRect allowed = BoundingUnion(Differing(before, mapBefore), Differing(after, mapAfter));
    allowed = BoundingUnion(allowed, Differing(mapBefore, mapAfter));
    allowed = Grown(allowed, kMargin);
    if (c.MapSquare) {
      allowed = BoundingUnion(allowed, {MapOrigin - 8, MapOrigin - 8, kMapEnd + 9, kMapEnd + 9});
    }
    EXPECT_TRUE(Inside(changed, allowed))
        << "reported " << Describe(changed) << ", allowed " << Describe(allowed);
  }
}

}  // namespace
}  // namespace contournav::testing
