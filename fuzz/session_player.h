// The route player's actions in a fuzzed session: a ModeDraw event with flags 1..15 (see
// session_input.h) is action (flags - 1) % kPlayerActions, with the operands listed below, all
// little-endian, read whether or not a walk is loaded.
#pragma once

#include <cstdint>
#include <string>

#include "fuzz/invariants.h"
#include "fuzz/session_input.h"
#include "session/editing_session.h"

namespace contournav::fuzz {

enum class PlayerAction : uint8_t {
  Open,        // the player panel opened
  Close,       // closed
  SeekTo,      // u16 v: the cursor to step v - 8 (a few before step 0 as well)
  StepBy,      // i8 d: d steps on (back when negative)
  NextChange,  // the next change of decision
  PrevChange,  // the previous change of decision
  Play,
  Pause,
  Advance,    // u16 v: the clock moves on by v ms
  SetSpeed,   // u16 v: v steps per second
  SeekToEnd,  // the cursor to the last step
};
inline constexpr int kPlayerActions = 11;

// Reads the action's operand into `value` (nothing for an action without one); false when the
// input ends first.
bool ReadPlayerOperand(PlayerAction action, SessionReader& in, int32_t& value);

// Runs the action on the session's player, then checks the cursor (in 0..LastStep(), where a seek
// puts it, playing after Play, not playing at the last step after a clock tick) and, at the last
// step, the picture (`lastStep`, which forgets its picture when the player opens or closes).
std::string RunPlayerAction(EditingSession& session, PlayerAction action, int32_t value,
                            LastStepCheck& lastStep);

}  // namespace contournav::fuzz
