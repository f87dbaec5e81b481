/*
 * The presence of the snapshot marks a stroke as in progress: Begin takes it, StampTo edits the
 * map from the last position on, and End turns it into an undo step.
 */
#include "session/stroke.h"

#include <algorithm>
#include <utility>

#include "session/stroke_line.h"

namespace contournav {

void Stroke::SetBrush(int size, bool wall) {
  brushSize_ = std::clamp(size, kMinBrushSize, kMaxBrushSize);
  brushWall_ = wall;
}

void Stroke::Begin(EditHistory& history, const GridMap& map, int x, int y) {
  if (!before_) before_ = history.Take(map, /*withRecords=*/false);
  x_ = x;  // a press stamps at its own position alone
  y_ = y;
}

CellBox Stroke::StampTo(GridMap& map, int x, int y) {
  // StrokeLine clamps centres to 11 / 2 = 5 cells past the inner cells; a larger brush would reach
  // further, so both limits change together.
  static_assert(StrokeLine::kMaxBrushReach == kMaxBrushSize / 2);
  StrokeLine line(x_, y_, x, y);
  x_ = x;
  y_ = y;
  CellBox changed;
  for (int32_t cellX = 0, cellY = 0; line.Next(cellX, cellY);) {
    changed = changed | StampBrush(map, cellX, cellY, brushSize_, !brushWall_);
  }
  return changed;
}

void Stroke::End(EditHistory& history, const GridMap& map) {
  if (!before_) return;
  history.Record(std::move(*before_), map);  // a stroke that changed nothing records no step
  // A moved-from optional still has a value, so only this ends the stroke.
  before_.reset();
}

void Stroke::Reset() {
  before_.reset();
  brushSize_ = kMinBrushSize;
  brushWall_ = false;
}

}  // namespace contournav
