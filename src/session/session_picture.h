// The editing session's retained picture of the client area: the image the window shows, the
// window's background it is drawn on, the part drawn since the window last took it, and whether
// the image is the map's picture alone.
//
// A whole redraw paints the background around the map's square and then the map. While nothing
// else is drawn over it (no route, analysis or flood marks: the picture is plain), redrawing a
// part of the map gives the pixels a whole redraw would, so a stroke redraws only the cells it
// changed.
#pragma once

#include "canvas/pixel_rect.h"
#include "canvas/raster_canvas.h"
#include "map/grid_map.h"

namespace contournav {

class SessionPicture {
 public:
  // An image `width` x `height` [Units: px] of `background`.
  SessionPicture(int width, int height, TColor background);

  const RasterCanvas& Image() const { return image_; }
  TColor Background() const { return background_; }
  // The image, for the session's drawing over the map; whatever is drawn there makes the
  // picture no longer plain, and the caller notes what it changed (NoteChanged).
  RasterCanvas& DrawOver() {
    plain_ = false;
    return image_;
  }
  // The image is DrawMap's picture of the map on the background and nothing else.
  bool Plain() const { return plain_; }

  // Paints the background around the map's square, then the map with its target cross: all of
  // the image changed. Plain unless the map holds marks to show once.
  void PaintMap(const GridMap& map);
  // Redraws the cells of `box` [Units: cells] and their grid lines: in a plain picture, the
  // pixels a whole redraw gives. Nothing for an empty box.
  void PaintCells(const GridMap& map, const CellBox& box);
  // Notes that `part` [Units: client px] of the image was drawn.
  void NoteChanged(const PixelRect& part) { changed_ = BoundingUnion(changed_, part); }
  // The part drawn since the last call (empty when none); the next call starts afresh.
  PixelRect TakeChangedRect();

 private:
  TColor background_;
  RasterCanvas image_;
  bool plain_ = false;
  PixelRect changed_;  // drawn since the last TakeChangedRect
};

}  // namespace contournav
