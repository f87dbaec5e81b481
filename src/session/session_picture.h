// The editing session's retained picture of the client area: the image the window shows, the
// window's background it is drawn on, the part drawn since the window last took it, and whether
// the image is the map's picture alone.
//
// A whole redraw paints the background around the map's square and then the map. While nothing
// else is drawn over it (no route, analysis or flood marks: the picture is plain), redrawing a
// part of the map gives the pixels a whole redraw would, so a stroke redraws only the cells it
// changed. A redraw of the map's changes (PaintMapChanges) repaints only what was drawn over the
// map since its last paint, and the map's square besides when the map differs from the one last
// painted: the frame around the map is painted once, and a walk shows as the rectangles of the
// route it takes away and of the one it draws.
#pragma once

#include <memory>

#include "canvas/pixel_rect.h"
#include "canvas/raster_canvas.h"
#include "map/grid_map.h"

namespace contournav {

class SessionPicture {
 public:
  // An image `width` x `height` [Units: px] of `background`.
  SessionPicture(int width, int height, TColor background);
  ~SessionPicture();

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
  // The picture of PaintMap, drawn where it may differ from the image: the parts noted as drawn
  // over since the map was last painted, and the map's square with the reach of the target
  // cross when `map` is not the map last painted (its cells, records or target), or all of the
  // image's map square before the first paint. Marks as changed only what it repaints.
  void PaintMapChanges(const GridMap& map);
  // Redraws the cells of `box` [Units: cells] and their grid lines: in a plain picture, the
  // pixels a whole redraw gives. Nothing for an empty box.
  void PaintCells(const GridMap& map, const CellBox& box);
  // Notes that `part` [Units: client px] of the image was drawn over the map's picture.
  void NoteChanged(const PixelRect& part) {
    changed_ = BoundingUnion(changed_, part);
    over_ = BoundingUnion(over_, part);
  }
  // The part drawn since the last call (empty when none); the next call starts afresh.
  PixelRect TakeChangedRect();

 private:
  // The cells, records and target that DrawMap reads, as last painted.
  struct PaintedMap;

  // Paints the background and the map inside `part` only.
  void Restore(const PixelRect& part, const GridMap& map);
  // Fills the parts of `part` outside the map's square with the background.
  void FillAroundSquare(const PixelRect& part);
  // Keeps what DrawMap read of `map` as the map last painted.
  void KeepPainted(const GridMap& map);

  TColor background_;
  RasterCanvas image_;
  bool plain_ = false;
  PixelRect changed_;  // drawn since the last TakeChangedRect
  PixelRect over_;     // drawn over the map's picture since the map was last painted
  std::unique_ptr<PaintedMap> painted_;  // allocated at the first paint
  bool paintedKept_ = false;             // painted_ holds the map the picture shows
};

}  // namespace contournav
