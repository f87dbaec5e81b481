/*
 * Keeps the map's past and undone states on two stacks and moves between them by swapping. An edit
 * takes a Snapshot first and hands it to Record afterwards, which alone adds steps. Undo and Redo
 * only pass a step from one stack to the other, so the total does not grow there.
 */
#include "session/edit_history.h"

#include <cassert>
#include <cstring>
#include <utility>

namespace contournav {

namespace {

// Swaps two blocks of plain bytes through `scratch`, one whole copy at a time.
void SwapThrough(void* a, void* b, void* scratch, std::size_t size) {
  std::memcpy(scratch, a, size);
  std::memcpy(a, b, size);
  std::memcpy(b, scratch, size);
}

}  // namespace

std::unique_ptr<EditHistory::Records> EditHistory::CopyRecords(const GridMap& map) {
  std::unique_ptr<Records> records;
  // A spare's old contents do not matter, since the copy below overwrites every byte.
  if (spare_.empty()) {
    records = std::unique_ptr<Records>(new Records);
  } else {
    records = std::move(spare_.back());
    spare_.pop_back();
  }
  assert(map.CellSlices.Bytes() == sizeof(Records));
  std::memcpy(records->CellSlices, map.CellSlices.Data(), sizeof(Records));
  return records;
}

// When the spares are full the records stay in the step and are freed with it.
void EditHistory::Recycle(Snapshot& step) {
  if (step.CellSlices && spare_.size() < kSpareRecords)
    spare_.push_back(std::move(step.CellSlices));
}

EditHistory::Snapshot EditHistory::Take(const GridMap& map, bool withRecords) {
  Snapshot s;
  assert(map.CellStates.Bytes() == sizeof s.CellStates);
  std::memcpy(s.CellStates, map.CellStates.Data(), sizeof s.CellStates);
  s.TargetX = map.TargetX;
  s.TargetY = map.TargetY;
  if (withRecords) s.CellSlices = CopyRecords(map);
  return s;
}

bool EditHistory::Same(const Snapshot& before, const GridMap& map) {
  return before.TargetX == map.TargetX && before.TargetY == map.TargetY &&
         std::memcmp(before.CellStates, map.CellStates.Data(), sizeof before.CellStates) == 0 &&
         (!before.CellSlices ||
          std::memcmp(before.CellSlices->CellSlices, map.CellSlices.Data(), sizeof(Records)) == 0);
}

void EditHistory::Record(Snapshot before, const GridMap& after) {
  if (Same(before, after)) {
    Recycle(before);
    return;
  }
  for (Snapshot& step : redo_) Recycle(step);
  redo_.clear();
  // The number belongs to the state after the edit, not to the one the snapshot holds.
  before.After = ++lastId_;
  undo_.push_back(std::move(before));
  while (undo_.size() > kMaxSteps) {
    // The state after the dropped step is now the earliest one reachable. With steps numbered 2 to
    // 102, dropping the first leaves start_ at 2, which State returns once the other 100 are
    // undone.
    start_ = undo_.front().After;
    Recycle(undo_.front());
    undo_.pop_front();
  }
}

void EditHistory::KeepRecords(const GridMap& map) {
  if (!undo_.empty() && !undo_.back().CellSlices) undo_.back().CellSlices = CopyRecords(map);
}

// After is not swapped: the step leads to the same state whichever stack holds it.
void EditHistory::Swap(Snapshot& step, GridMap& map) {
  uint8_t cells[MapSize][MapSize];
  SwapThrough(step.CellStates, map.CellStates.Data(), cells, sizeof cells);
  std::swap(step.TargetX, map.TargetX);
  std::swap(step.TargetY, map.TargetY);
  if (step.CellSlices) {
    if (!scratch_) scratch_ = std::unique_ptr<Records>(new Records);
    SwapThrough(step.CellSlices->CellSlices, map.CellSlices.Data(), scratch_.get(),
                sizeof(Records));
  }
}

bool EditHistory::Undo(GridMap& map) {
  return MoveStep(undo_, redo_, map);
}

bool EditHistory::Redo(GridMap& map) {
  return MoveStep(redo_, undo_, map);
}

bool EditHistory::MoveStep(std::deque<Snapshot>& from, std::deque<Snapshot>& to, GridMap& map) {
  if (from.empty()) return false;
  Snapshot step = std::move(from.back());
  from.pop_back();
  Swap(step, map);
  to.push_back(std::move(step));
  return true;
}

void EditHistory::Clear() {
  for (Snapshot& step : undo_) Recycle(step);
  for (Snapshot& step : redo_) Recycle(step);
  undo_.clear();
  redo_.clear();
  // Counting on from lastId_ instead of restarting keeps a number remembered from before the clear
  // from matching a new state.
  start_ = ++lastId_;
}

}  // namespace contournav
