/*
 * Places the keyboard cursor on the grid and turns its actions into the session's mouse calls.
 * Each action presses at the pixel ClientX and ClientY work out from the cell, so the cell is the
 * only position kept. A stroke spans several calls, from PaintDown through the moves to PaintUp,
 * while SetTarget and Walk press and release at once.
 */
#include "session/map_cursor.h"

#include <algorithm>

#include "session/client_area.h"

namespace contournav {

int MapCursor::ClientX() const {
  return MapOrigin + cellX_ * CellPx + CellPx / 2;
}

int MapCursor::ClientY() const {
  return MapOrigin + cellY_ * CellPx + CellPx / 2;
}

PixelRect MapCursor::CellRect() const {
  const int left = MapOrigin + cellX_ * CellPx;
  const int top = MapOrigin + cellY_ * CellPx;
  return PixelRect{left, top, left + CellPx, top + CellPx};
}

void MapCursor::MoveTo(int cellX, int cellY) {
  cellX_ = std::clamp(cellX, 0, MapSize - 1);
  cellY_ = std::clamp(cellY, 0, MapSize - 1);
}

bool MapCursor::MoveBy(int dx, int dy) {
  const int oldX = cellX_;
  const int oldY = cellY_;
  MoveTo(cellX_ + dx, cellY_ + dy);
  // Compared after the clamp: a step against the edge reports no move and drags nothing.
  if (cellX_ == oldX && cellY_ == oldY) return false;
  if (Painting()) session_.Move(true, ClientX(), ClientY());
  return true;
}

PressResult MapCursor::PaintDown() {
  if (!session_.DrawMode()) return {};
  const PressResult result = session_.Press(MouseButton::Left, ClientX(), ClientY());
  // Only a press that painted begins a stroke, so PaintUp sends no release for any other press.
  painting_ = result.What == PressResult::Kind::Painted;
  return result;
}

void MapCursor::PaintUp() {
  if (!painting_) return;
  painting_ = false;
  session_.Release();
}

PressResult MapCursor::SetTarget() {
  if (session_.DrawMode()) return {};
  const PressResult result = session_.Press(MouseButton::Right, ClientX(), ClientY());
  session_.Release();
  return result;
}

PressResult MapCursor::Walk() {
  if (session_.DrawMode()) return {};
  const PressResult result = session_.Press(MouseButton::Left, ClientX(), ClientY());
  session_.Release();
  return result;
}

}  // namespace contournav
