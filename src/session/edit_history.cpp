#include "session/edit_history.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace contournav {

namespace {

template <typename T>
void SwapBytes(T& a, T& b) {
  auto* pa = reinterpret_cast<unsigned char*>(&a);
  auto* pb = reinterpret_cast<unsigned char*>(&b);
  std::swap_ranges(pa, pa + sizeof(T), pb);
}

}  // namespace

EditHistory::Snapshot EditHistory::Take(const GridMap& map, bool withRecords) {
  Snapshot s;
  std::memcpy(s.Map, map.Map, sizeof s.Map);
  s.TargetX = map.TargetX;
  s.TargetY = map.TargetY;
  if (withRecords) {
    s.Cells = std::make_unique<TCellSlices[][MapSize]>(MapSize);
    std::memcpy(s.Cells.get(), map.Cells, sizeof map.Cells);
  }
  return s;
}

bool EditHistory::Same(const Snapshot& before, const GridMap& map) {
  if (before.TargetX != map.TargetX || before.TargetY != map.TargetY) return false;
  if (std::memcmp(before.Map, map.Map, sizeof map.Map) != 0) return false;
  return !before.Cells || std::memcmp(before.Cells.get(), map.Cells, sizeof map.Cells) == 0;
}

void EditHistory::Record(Snapshot before) {
  redo_.clear();
  undo_.push_back(std::move(before));
  while (undo_.size() > kMaxSteps) undo_.pop_front();
}

void EditHistory::Swap(Snapshot& step, GridMap& map) {
  SwapBytes(step.Map, map.Map);
  std::swap(step.TargetX, map.TargetX);
  std::swap(step.TargetY, map.TargetY);
  if (step.Cells) {
    auto* records = reinterpret_cast<unsigned char*>(step.Cells.get());
    auto* mapRecords = reinterpret_cast<unsigned char*>(map.Cells);
    std::swap_ranges(records, records + sizeof map.Cells, mapRecords);
  }
}

bool EditHistory::Undo(GridMap& map) {
  if (undo_.empty()) return false;
  Snapshot step = std::move(undo_.back());
  undo_.pop_back();
  Swap(step, map);
  redo_.push_back(std::move(step));
  return true;
}

bool EditHistory::Redo(GridMap& map) {
  if (redo_.empty()) return false;
  Snapshot step = std::move(redo_.back());
  redo_.pop_back();
  Swap(step, map);
  undo_.push_back(std::move(step));
  return true;
}

void EditHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

}  // namespace contournav
