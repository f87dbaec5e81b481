// A stroke of the brush in draw mode: from a left press inside the map until the left button is
// released or a move comes without it. It keeps the map as it found it (cell states and target,
// the undo step it becomes), its last position and the brush it stamps with.
#pragma once

#include <optional>

#include "map/grid_map.h"
#include "session/edit_history.h"

namespace contournav {

class Stroke {
 public:
  static constexpr int kMinBrushSize = 1;  // [Units: cells]
  static constexpr int kMaxBrushSize = 11;

  // The brush of later stamps. [Limit: size 1..11, clamped]
  void SetBrush(int size, bool wall);
  int BrushSize() const { return brushSize_; }
  bool BrushPaintsWall() const { return brushWall_; }

  bool InProgress() const { return before_.has_value(); }
  // Starts a stroke at client (x, y) [Units: px] with `map` as it is now, taken from `history`;
  // a stroke already in progress goes on from (x, y) instead.
  void Begin(EditHistory& history, const GridMap& map, int x, int y);
  // Stamps the brush at every pixel of the line from the last position to client (x, y) (see
  // StrokeLine), which becomes the last position. Returns the box around the cells it changed.
  CellBox StampTo(GridMap& map, int x, int y);
  // Ends a stroke in progress and records it in `history` as one step, when it changed `map`.
  void End(EditHistory& history, const GridMap& map);
  // Forgets the stroke in progress without an undo step (its cells go with the map).
  void Drop() { before_.reset(); }
  // No stroke, and the brush as at start.
  void Reset();

 private:
  std::optional<EditHistory::Snapshot> before_;
  int x_ = 0;  // [Units: client px] the last position of the stroke in progress
  int y_ = 0;
  int brushSize_ = kMinBrushSize;
  bool brushWall_ = false;
};

}  // namespace contournav
