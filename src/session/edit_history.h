// The undo and redo history of the map's edits: whole strokes, New map, and loads.
//
// A step keeps the map state from the other side of its edit: cell states, slice records and
// target, all of what the map file holds. The records are kept for strokes too: entering move
// mode rewrites them between edits, and undo brings back the records as they were before the
// step. Undoing a step swaps its state with the map's, so the same step then holds what redo
// needs, and back.
//
// Memory: at most kMaxSteps steps are kept, undo and redo together; when a new step would exceed
// that, the oldest undo step is dropped. A step holds one map image, kStepBytes, so the whole
// history stays below kMaxSteps * kStepBytes, about 22.7 MB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "map/grid_map.h"

namespace contournav {

class EditHistory {
 public:
  static constexpr std::size_t kMaxSteps = 100;

  // What one edit may change: everything the map file holds.
  struct State {
    uint8_t Map[MapSize][MapSize];
    TCellSlices Cells[MapSize][MapSize];
    int32_t TargetX;
    int32_t TargetY;
  };
  static constexpr std::size_t kStepBytes = sizeof(State);
  using Snapshot = std::unique_ptr<State>;

  static Snapshot Take(const GridMap& map);
  // True when the snapshot holds exactly what the map holds.
  static bool Same(const State& before, const GridMap& map);

  // Records an edit given the state from before it; drops every redo step.
  void Record(Snapshot before);
  // Swaps the last edit's state back into the map. False when there is none.
  bool Undo(GridMap& map);
  // Swaps the last undone edit's state into the map again. False when there is none.
  bool Redo(GridMap& map);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  std::size_t UndoSteps() const { return undo_.size(); }
  std::size_t RedoSteps() const { return redo_.size(); }
  void Clear();

 private:
  static void Swap(State& step, GridMap& map);

  std::deque<Snapshot> undo_;  // oldest first
  std::deque<Snapshot> redo_;  // next to redo last
};

}  // namespace contournav
