// The example maps that both faces offer (kMenuExamples), each with the walks a benchmark makes on
// it: from the centre of every seventh free cell in column order toward the example's target.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "maps/example_maps.h"
#include "nav/route.h"

namespace contournav::bench {

inline constexpr int kExampleCount = static_cast<int>(std::size(maps::kMenuExamples));

struct ExampleWalks {
  std::unique_ptr<GridMap> Map;  // pre-calculated, with the example's target
  std::vector<RouteStart> Starts;
};

// Example `index` (0..kExampleCount - 1) and its starts.
inline ExampleWalks MakeExampleWalks(int index) {
  const maps::MenuExample& example = maps::kMenuExamples[index];
  ExampleWalks walks{std::make_unique<GridMap>(), {}};
  maps::MakeExampleMap(example.Kind, example.Seed, *walks.Map);
  int n = 0;
  for (int x = 0; x < MapSize; ++x) {
    for (int y = 0; y < MapSize; ++y) {
      if (walks.Map->CellStates[x][y] == csWall || n++ % 7 != 0) continue;
      walks.Starts.push_back({CellPx * x + CellPx / 2, CellPx * y + CellPx / 2});
    }
  }
  return walks;
}

// Counts the decisions a walk makes (the laps it skips make none).
struct DecisionCounter {
  int64_t Decisions = 0;
  void OnDecision(const RouteDecision&) { ++Decisions; }
  void OnLoop(const RouteLoop&) {}
};

}  // namespace contournav::bench
