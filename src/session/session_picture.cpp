#include "session/session_picture.h"

#include "canvas/map_render.h"
#include "session/client_area.h"

namespace contournav {

SessionPicture::SessionPicture(int width, int height, TColor background)
    : background_(background), image_(width, height, background) {}

void SessionPicture::PaintMap(const GridMap& map) {
  // The frame around the map: overlays (the target cross, dots at the map's edge) may reach into
  // it, and nothing of an earlier picture may survive a redraw. DrawMap covers the map's square.
  image_.SetBrushColor(background_);
  const int mapEnd = kMapEnd + 1;  // the last grid line lies on client pixel 560
  image_.FillRect(0, 0, image_.Width(), MapOrigin);
  image_.FillRect(0, mapEnd, image_.Width(), image_.Height());
  image_.FillRect(0, MapOrigin, MapOrigin, mapEnd);
  image_.FillRect(mapEnd, MapOrigin, image_.Width(), mapEnd);
  DrawMap(map, image_, MapOrigin, MapOrigin);
  plain_ = !map.MarksPending;  // marks are shown once, then cleared from the map
  changed_ = image_.Bounds();
}

// A cell's state shows in its 7 x 7 inside and decides the lines on its four grid segments, all
// inside its 9 x 9 square; records, target and the other cells stay. So the pictures before and
// after differ only inside the changed cells' squares, and redrawing their bounding rectangle
// gives the picture of a whole redraw.
void SessionPicture::PaintCells(const GridMap& map, const CellBox& box) {
  if (box.Empty()) return;  // the brush lay on cells already in its state
  const PixelRect region = {MapOrigin + CellPx * box.X0, MapOrigin + CellPx * box.Y0,
                            MapOrigin + CellPx * box.X1 + CellPx + 1,
                            MapOrigin + CellPx * box.Y1 + CellPx + 1};
  DrawMapRegion(map, image_, MapOrigin, MapOrigin, region);
  NoteChanged(region);
}

PixelRect SessionPicture::TakeChangedRect() {
  const PixelRect changed = changed_;
  changed_ = {};
  return changed;
}

}  // namespace contournav
