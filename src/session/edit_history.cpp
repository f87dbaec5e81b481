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

EditHistory::Snapshot EditHistory::Take(const GridMap& map) {
  auto s = std::make_unique<State>();
  std::memcpy(s->Map, map.Map, sizeof s->Map);
  std::memcpy(s->Cells, map.Cells, sizeof s->Cells);
  s->TargetX = map.TargetX;
  s->TargetY = map.TargetY;
  return s;
}

bool EditHistory::Same(const State& before, const GridMap& map) {
  return before.TargetX == map.TargetX && before.TargetY == map.TargetY &&
         std::memcmp(before.Map, map.Map, sizeof map.Map) == 0 &&
         std::memcmp(before.Cells, map.Cells, sizeof map.Cells) == 0;
}

void EditHistory::Record(Snapshot before) {
  redo_.clear();
  undo_.push_back(std::move(before));
  while (undo_.size() > kMaxSteps) undo_.pop_front();
}

void EditHistory::Swap(State& step, GridMap& map) {
  SwapBytes(step.Map, map.Map);
  SwapBytes(step.Cells, map.Cells);
  std::swap(step.TargetX, map.TargetX);
  std::swap(step.TargetY, map.TargetY);
}

bool EditHistory::Undo(GridMap& map) {
  if (undo_.empty()) return false;
  Snapshot step = std::move(undo_.back());
  undo_.pop_back();
  Swap(*step, map);
  redo_.push_back(std::move(step));
  return true;
}

bool EditHistory::Redo(GridMap& map) {
  if (redo_.empty()) return false;
  Snapshot step = std::move(redo_.back());
  redo_.pop_back();
  Swap(*step, map);
  undo_.push_back(std::move(step));
  return true;
}

void EditHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

}  // namespace contournav
