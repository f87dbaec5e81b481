// What the session tests share: the window's background, a new session, the picture a full redraw
// gives, and client pixels of cells.
#pragma once

#include <memory>
#include <string>

#include "canvas/map_render.h"
#include "canvas/raster_canvas.h"
#include "session/client_area.h"
#include "session/editing_session.h"
#include "support/ascii_map.h"

namespace contournav::testing {

inline constexpr TColor kBackground = 0xEFEFEF;

// Client pixel of the middle of cell c.
inline int CellPixel(int c) {
  return MapOrigin + CellPx * c + 4;
}

inline std::unique_ptr<EditingSession> NewSession() {
  return std::make_unique<EditingSession>(kBackground);
}

// The image a full redraw of `map` gives: background, then the map.
inline RasterCanvas FullPicture(const GridMap& map) {
  RasterCanvas picture(EditingSession::kClientWidth, EditingSession::kClientHeight, kBackground);
  DrawMap(map, picture, MapOrigin, MapOrigin);
  return picture;
}

// The free cells of the map, as text, for comparing painted maps.
inline std::string FreeCells(const GridMap& map) {
  return MapToText(map);
}

}  // namespace contournav::testing
