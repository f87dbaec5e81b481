// The mouse path of the benchmarks that drag the brush across the map.
#pragma once

#include "map/grid_map.h"
#include "session/client_area.h"

namespace contournav::bench {

// The mouse path: rows of positions `stepCells` cells apart across the map, one row of cells
// below the other 11 cells apart; at the end of the path the brush turns from space to wall or
// back, so that every event paints over cells that change.
class DragPath {
 public:
  explicit DragPath(int stepCells) : step_(stepCells) {}
  int X() const { return MapOrigin + CellPx * cellX_ + 3; }
  int Y() const { return MapOrigin + CellPx * cellY_ + 3; }
  // Moves on; true when the path starts again.
  bool Advance() {
    cellX_ += step_;
    if (cellX_ <= 66) return false;
    cellX_ = 1;
    cellY_ += 11;
    if (cellY_ <= 66) return false;
    cellY_ = 6;
    return true;
  }

 private:
  int step_;
  int cellX_ = 1;
  int cellY_ = 6;
};

}  // namespace contournav::bench
