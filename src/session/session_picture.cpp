#include "session/session_picture.h"

#include <algorithm>

#include "canvas/map_render.h"
#include "session/client_area.h"

namespace contournav {

struct SessionPicture::PaintedMap {
  CellGrid<uint8_t> CellStates{MapSize, MapSize};
  CellGrid<TCellSlices> CellSlices{MapSize, MapSize};
  int32_t TargetX = -1;
  int32_t TargetY = -1;

  bool Same(const GridMap& map) const {
    return TargetX == map.TargetX && TargetY == map.TargetY && CellStates == map.CellStates &&
           CellSlices == map.CellSlices;
  }
};

namespace {

// The target cross reaches 8 pixels past its map pixel, so past the map's square into the frame.
constexpr int kCrossReach = 8;

// Every pixel a picture of a map may draw: its square with the last grid line, and the cross
// around any target.
constexpr PixelRect kMapReach = {MapOrigin - kCrossReach, MapOrigin - kCrossReach,
                                 kMapEnd + 1 + kCrossReach, kMapEnd + 1 + kCrossReach};

}  // namespace

SessionPicture::SessionPicture(int width, int height, TColor background)
    : background_(background), image_(width, height, background) {}

SessionPicture::~SessionPicture() = default;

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
  over_ = {};
  KeepPainted(map);
}

void SessionPicture::PaintMapChanges(const GridMap& map) {
  PixelRect part = over_;
  if (!paintedKept_ || !painted_->Same(map)) part = BoundingUnion(part, kMapReach);
  part = Intersection(part, image_.Bounds());
  Restore(part, map);
  plain_ = !map.MarksPending;
  changed_ = BoundingUnion(changed_, part);
  over_ = {};
  KeepPainted(map);
}

void SessionPicture::Restore(const PixelRect& part, const GridMap& map) {
  if (part.Empty()) return;
  image_.SetBrushColor(background_);
  if (map.Width() == MapSize && map.Height() == MapSize) {
    FillAroundSquare(part);
  } else {
    image_.FillRect(part.Left, part.Top, part.Right, part.Bottom);
  }
  DrawMapRegion(map, image_, MapOrigin, MapOrigin, part);
}

// The map of the window's grid covers every pixel of its square, so only the bands of `part`
// around the square need the background first.
void SessionPicture::FillAroundSquare(const PixelRect& part) {
  const PixelRect square = {MapOrigin, MapOrigin, kMapEnd + 1, kMapEnd + 1};
  const int top = std::max(part.Top, square.Top);
  const int bottom = std::min(part.Bottom, square.Bottom);
  image_.FillRect(part.Left, part.Top, part.Right, std::min(part.Bottom, square.Top));
  image_.FillRect(part.Left, std::max(part.Top, square.Bottom), part.Right, part.Bottom);
  image_.FillRect(part.Left, top, std::min(part.Right, square.Left), bottom);
  image_.FillRect(std::max(part.Left, square.Right), top, part.Right, bottom);
}

void SessionPicture::KeepPainted(const GridMap& map) {
  if (!painted_) painted_ = std::make_unique<PaintedMap>();
  painted_->CellStates = map.CellStates;
  painted_->CellSlices = map.CellSlices;
  painted_->TargetX = map.TargetX;
  painted_->TargetY = map.TargetY;
  paintedKept_ = true;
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
  changed_ = BoundingUnion(changed_, region);
  // The map painted is no longer the one kept; the cells stay in step with the picture, so the
  // next PaintMapChanges repaints the map's square.
  paintedKept_ = false;
}

PixelRect SessionPicture::TakeChangedRect() {
  const PixelRect changed = changed_;
  changed_ = {};
  return changed;
}

}  // namespace contournav
