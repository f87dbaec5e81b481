// A walk's visitor that keeps every decision and the loop report: the whole walk as data.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "nav/route.h"

namespace contournav::testing {

struct RouteRecorder {
  void OnDecision(const RouteDecision& d) { Decisions.push_back(d); }
  void OnLoop(const RouteLoop& found) {
    Loop = found;
    LoopAt = Decisions.size();
  }

  // The decisions of the walk that walked every lap: the reported lap inserted LapsSkipped more
  // times where it was found.
  std::vector<RouteDecision> FullWalk() const {
    if (!Loop) return Decisions;
    const std::size_t at = LoopAt;
    std::vector<RouteDecision> full(Decisions.begin(),
                                    Decisions.begin() + static_cast<std::ptrdiff_t>(at));
    const std::size_t lapStart = at - static_cast<std::size_t>(Loop->Length);
    for (int32_t lap = 0; lap < Loop->LapsSkipped; ++lap) {
      full.insert(full.end(), Decisions.begin() + static_cast<std::ptrdiff_t>(lapStart),
                  Decisions.begin() + static_cast<std::ptrdiff_t>(at));
    }
    full.insert(full.end(), Decisions.begin() + static_cast<std::ptrdiff_t>(at), Decisions.end());
    return full;
  }

  std::vector<RouteDecision> Decisions;
  std::optional<RouteLoop> Loop;
  std::size_t LoopAt = 0;  // index of the first decision handed out after the report
};

}  // namespace contournav::testing
