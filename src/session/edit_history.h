// The undo and redo history of the map's edits: whole strokes, New map, and loads.
//
// A step keeps the map state from the other side of its edit: the cell states and the target
// always, the slice records when they differ there. New map and loads change the records, so
// their steps keep them; a stroke never does. The records also change between edits when move
// mode is entered: KeepRecords, called just before, gives the last step the records as they were,
// so undoing it restores them too. Undoing a step swaps its state with the map's, so the same step
// then holds what redo needs, and back.
//
// Memory: at most kMaxSteps steps are kept, undo and redo together; when a new step would exceed
// that, the oldest undo step is dropped. A step holds at most one map image (kMaxStepBytes: cell
// states, records and target), a stroke's step only the cell states and target (4.6 KB). Up to
// kSpareRecords copies of the records that dropped steps held are kept for reuse, so an edit does
// not allocate 222 KB anew each time. The whole history stays below
// (kMaxSteps + kSpareRecords) * kMaxStepBytes, about 23 MB.
//
// Every state the map reaches through recorded edits has a number of its own (StateId), never
// given to another state of this history: a document remembers the number of the state it saved
// and knows in constant time whether the map is still that state. Undo and redo go back to the
// numbers their states had; dropping the oldest step keeps the numbers of the states still
// reachable; Clear starts a new number. Records rewritten between edits (KeepRecords) keep the
// number: they follow from the cells and are not part of the work. A change that is work but no
// step (Renumber) gives the current state a new number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "map/grid_map.h"

namespace contournav {

class EditHistory {
 public:
  static constexpr std::size_t kMaxSteps = 100;
  static constexpr std::size_t kSpareRecords = 2;

  struct Records {
    TCellSlices CellSlices[MapSize][MapSize];
  };
  // The part of a map state that one edit may change.
  struct Snapshot {
    uint8_t CellStates[MapSize][MapSize] = {};
    int32_t TargetX = -1;
    int32_t TargetY = -1;
    std::unique_ptr<Records>
        CellSlices;      // empty: the same records as on the other side of the edit
    uint64_t After = 0;  // the StateId of the state this step leads to (set when recorded)
  };
  using StateId = uint64_t;
  static constexpr std::size_t kMaxStepBytes = sizeof(Snapshot) + sizeof(Records);

  // The map's cell states and target, and its records when `withRecords`.
  Snapshot Take(const GridMap& map, bool withRecords);
  // True when `before` holds exactly what the map holds in the parts it covers.
  static bool Same(const Snapshot& before, const GridMap& map);

  // Records an edit, given the state from before it and the map after it, when the edit changed
  // the map; that drops every redo step. An edit that changed nothing is no step.
  void Record(Snapshot before, const GridMap& after);
  // The map's records are about to change outside an edit: the last step, unless it keeps records
  // already, keeps the current ones.
  void KeepRecords(const GridMap& map);
  // Swaps the last edit's part of the state back into the map. False when there is none.
  bool Undo(GridMap& map);
  // Swaps the last undone edit's part into the map again. False when there is none.
  bool Redo(GridMap& map);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  std::size_t UndoSteps() const { return undo_.size(); }
  std::size_t RedoSteps() const { return redo_.size(); }
  // The number of the map's current state: the state the last undo step leads to, or the state
  // the history starts from. Constant time.
  StateId State() const { return undo_.empty() ? start_ : undo_.back().After; }
  // Drops every step; the map's state gets a new number.
  void Clear();
  // The map changed outside an edit in a way that counts as work (the target set in move mode):
  // the current state gets a new number, no step is recorded.
  void Renumber() { (undo_.empty() ? start_ : undo_.back().After) = ++lastId_; }

 private:
  void Swap(Snapshot& step, GridMap& map);
  // Swaps the last step of `from` into the map and puts it last on `to`.
  bool MoveStep(std::deque<Snapshot>& from, std::deque<Snapshot>& to, GridMap& map);
  std::unique_ptr<Records> CopyRecords(const GridMap& map);
  // Keeps the records of a step that is dropped, for reuse.
  void Recycle(Snapshot& step);

  std::deque<Snapshot> undo_;                    // oldest first
  std::deque<Snapshot> redo_;                    // next to redo last
  std::unique_ptr<Records> scratch_;             // swap space for records, allocated once
  std::vector<std::unique_ptr<Records>> spare_;  // at most kSpareRecords
  StateId lastId_ = 1;                           // the last number given to a state
  StateId start_ = 1;  // the number of the state before the oldest undo step
};

}  // namespace contournav
