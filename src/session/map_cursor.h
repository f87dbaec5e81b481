// The map's keyboard cursor: one cell of the grid that the keys move and act on, as the mouse
// acts on the pixel under it.
//
// Both faces drive the same cursor and draw it themselves over the session's picture (the picture
// never holds it, so saved and compared pictures are the same with or without it). The cursor's
// actions are the session's mouse calls at the client pixel in the middle of its cell, so a key
// does exactly what a click there does:
//   - in draw mode, PaintDown presses the left button there (one stamp of the brush) and, until
//     PaintUp, every move of the cursor drags the stroke along, as a held button does;
//   - in move mode, SetTarget is a right click and Walk a left click (a walk, or an analysis of
//     the place when the session is in analysis mode).
// A move stays on the grid: a step past its edge keeps the cursor on the edge.
#pragma once

#include "canvas/pixel_rect.h"
#include "session/editing_session.h"

namespace contournav {

class MapCursor {
 public:
  static constexpr int kStartCell = MapSize / 2;  // [Units: cells] where a new cursor stands

  // Acts on `session`, which must outlive the cursor.
  explicit MapCursor(EditingSession& session) : session_(session) {}

  int CellX() const { return cellX_; }  // [Limit: 0..MapSize - 1]
  int CellY() const { return cellY_; }
  // The client pixel the cursor's actions press at: the middle of its cell. [Units: client px]
  int ClientX() const;
  int ClientY() const;
  // The cell's square in client pixels, for a face to draw the cursor on.
  PixelRect CellRect() const;
  // True between PaintDown and PaintUp, while the stroke lasts.
  bool Painting() const { return painting_ && session_.Painting(); }

  // Moves the cursor by (dx, dy) cells, clamped to the grid; a stroke in progress follows it.
  // False when the cursor stayed where it was.
  bool MoveBy(int dx, int dy);
  // Puts the cursor on cell (x, y), clamped to the grid (a click on the map moves it there).
  void MoveTo(int cellX, int cellY);
  // Draw mode: the left button pressed at the cursor. Nothing in move mode.
  PressResult PaintDown();
  // The end of the stroke PaintDown began.
  void PaintUp();
  // Move mode: the right button at the cursor.
  PressResult SetTarget();
  // Move mode: the left button at the cursor, released at once.
  PressResult Walk();

 private:
  EditingSession& session_;
  int cellX_ = kStartCell;
  int cellY_ = kStartCell;
  bool painting_ = false;
};

}  // namespace contournav
