// One second of the route player's playback as the window plays it, for the benchmarks of the
// player and of a race: 60 timer ticks at 1,000 steps a second, each handed to the view.
#pragma once

#include <cstdint>
#include <vector>

#include "session/editing_session.h"
#include "view_frame.h"

namespace contournav::bench {

// Plays one second from step `from`; `frame` is the view's shown frame.
inline void PlayOneSecondAt1000(EditingSession& session, int32_t from,
                                std::vector<uint32_t>& frame) {
  session.SetPlayerSpeed(1000.0);
  session.PlayerSeekTo(from);
  session.TakeChangedRect();
  session.PlayerPlay();
  for (int tick = 0; tick < 60; ++tick) {
    session.PlayerAdvance(1'000'000 / 60);
    HandToView(session.Image(), session.TakeChangedRect(), frame);
  }
}

}  // namespace contournav::bench
