/*
 * Reads and runs the route player events of a fuzzed session. ReadPlayerOperand takes an action's
 * operand from the input, then RunPlayerAction applies it to the session and checks the player's
 * state afterwards. Run also predicts where a seek must end, so the cursor is compared with a
 * value worked out apart from the player. An empty string means no check failed, other text
 * describes the failure.
 */
#include "fuzz/session_player.h"

#include <algorithm>

#include "fuzz/invariants.h"
#include "session/route_player.h"

namespace contournav::fuzz {
namespace {

constexpr int32_t kSeekOffset = 8;  // SeekTo: v - 8

// Runs the action; returns the step a seek must reach (-1 when the action seeks nowhere known).
int32_t Run(const RoutePlayer& player, EditingSession& session, PlayerAction action,
            int32_t value) {
  // Must be at least 0, since std::clamp below needs its lower bound not to exceed its upper one.
  const int32_t last = player.LastStep();
  switch (action) {
    case PlayerAction::Open:
    case PlayerAction::Close:
      session.SetPlayerOpen(action == PlayerAction::Open);
      return -1;
    case PlayerAction::SeekTo:
      session.PlayerSeekTo(value - kSeekOffset);
      // With a last step of 20, operand 3 asks for step -5 and must end at 0, operand 50 asks for
      // 42 and must end at 20.
      return std::clamp(value - kSeekOffset, 0, last);
    case PlayerAction::StepBy: {
      // Read before the move, because `player` refers to the session's own player and shows the
      // new step afterwards.
      const int32_t from = player.Step();
      session.PlayerStepBy(value);
      return std::clamp(from + value, 0, last);
    }
    case PlayerAction::NextChange:
    case PlayerAction::PrevChange:
      session.PlayerSeekKindChange(action == PlayerAction::NextChange ? 1 : -1);
      return -1;
    case PlayerAction::Play:
      session.PlayerPlay();
      return -1;
    case PlayerAction::Pause:
      session.PlayerPause();
      return -1;
    case PlayerAction::Advance:
      session.PlayerAdvance(int64_t{value} * 1000);
      return -1;
    case PlayerAction::SetSpeed:
      session.SetPlayerSpeed(value);
      return -1;
    case PlayerAction::SeekToEnd:
      session.PlayerSeekTo(last);
      return last;
  }
  return -1;
}

}  // namespace

bool ReadPlayerOperand(PlayerAction action, SessionReader& in, int32_t& value) {
  switch (action) {
    case PlayerAction::SeekTo:
    case PlayerAction::Advance:
    case PlayerAction::SetSpeed: {
      uint16_t v = 0;
      if (!in.ReadU16(v)) return false;
      value = v;
      return true;
    }
    case PlayerAction::StepBy: {
      uint8_t v = 0;
      if (!in.ReadU8(v)) return false;
      // The cast gives the byte its sign: 0xFF becomes -1, a step back, where the plain value
      // would be 255 steps on.
      value = static_cast<int8_t>(v);
      return true;
    }
    // These actions use up no input, and `value` stays as the caller set it.
    default:
      return true;
  }
}

std::string RunPlayerAction(EditingSession& session, PlayerAction action, int32_t value,
                            LastStepCheck& lastStep) {
  const RoutePlayer& player = session.Player();
  // Both states are taken before Run, which may change them through the session.
  const bool loaded = player.Loaded();
  const bool wasPlaying = player.Playing();
  const int32_t reach = Run(player, session, action, value);
  // Opening loads the last walk again, closing draws it whole: the moves do not change the walk.
  if (action == PlayerAction::Open || action == PlayerAction::Close) lastStep.Forget();
  if (action == PlayerAction::Close && player.Loaded()) return "a closed player holds a walk";
  if (!player.Loaded()) {
    if (loaded && action != PlayerAction::Close) return "a player action dropped the walk";
    return {};
  }
  if (player.Step() < 0 || player.Step() > player.LastStep()) return "the cursor left the walk";
  if (reach >= 0 && player.Step() != reach) {
    return "a seek ended at step " + std::to_string(player.Step()) + " instead of " +
           std::to_string(reach);
  }
  // Play pressed at the last step must move the cursor off it; a walk whose last step is 0 has
  // nowhere to go and is exempt.
  if (action == PlayerAction::Play && (!player.Playing() || player.Step() == player.LastStep()) &&
      player.LastStep() > 0) {
    return "Play did not start before the last step";
  }
  if (action == PlayerAction::Advance && wasPlaying && player.Step() == player.LastStep() &&
      player.Playing()) {
    return "still playing at the last step";
  }
  return lastStep.Check(session);
}

}  // namespace contournav::fuzz
