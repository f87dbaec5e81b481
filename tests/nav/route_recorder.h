// A walk's visitor that keeps every decision and the loop report: the whole walk as data.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "nav/route.h"

namespace contournav::testing {

struct RouteRecorder {
  void OnDecision(const RouteDecision& d) { decisions.push_back(d); }
  void OnLoop(const RouteLoop& found) {
    loop = found;
    loopAt = decisions.size();
  }

  // The decisions of the walk that walked every lap: the reported lap inserted LapsSkipped more
  // times where it was found.
  std::vector<RouteDecision> FullWalk() const {
    if (!loop) return decisions;
    const std::size_t at = loopAt;
    std::vector<RouteDecision> full(decisions.begin(),
                                    decisions.begin() + static_cast<std::ptrdiff_t>(at));
    const std::size_t lapStart = at - static_cast<std::size_t>(loop->Length);
    for (int32_t lap = 0; lap < loop->LapsSkipped; ++lap) {
      full.insert(full.end(), decisions.begin() + static_cast<std::ptrdiff_t>(lapStart),
                  decisions.begin() + static_cast<std::ptrdiff_t>(at));
    }
    full.insert(full.end(), decisions.begin() + static_cast<std::ptrdiff_t>(at), decisions.end());
    return full;
  }

  std::vector<RouteDecision> decisions;
  std::optional<RouteLoop> loop;
  std::size_t loopAt = 0;  // index of the first decision handed out after the report
};

}  // namespace contournav::testing
