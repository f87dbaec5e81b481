/*
 * Answers step queries by passing the rules in step_rules.h a note object that keeps nothing, and
 * supplies the ring arithmetic those rules use. The overloads differ only in which probes the
 * caller has already made.
 */
#include "nav/step.h"

#include "nav/step_rules.h"

namespace contournav {

// From 65000 to 500 one way round is -64500 + 65536 = 1036 and the other is 64500, so the gap is
// 1036.
int32_t AngleGap(int32_t a, int32_t b) {
  int32_t d1 = b - a;
  if (d1 < 0) d1 += 65536;
  int32_t d2 = a - b;
  if (d2 < 0) d2 += 65536;
  return d1 < d2 ? d1 : d2;
}

// Equal angles give d = 0 and count as ahead; a distance of 32767 or more counts as behind.
bool AngleAhead(int32_t a, int32_t b) {
  int32_t d = b - a;
  if (d < 0) d += 65536;
  return d < 32767;
}

StepDecision NavigateStep(const GridMap& map, int32_t px, int32_t py) {
  return NavigateStep(map, ProbePlace(map, map.TargetX, map.TargetY), px, py);
}

StepDecision NavigateStep(const GridMap& map, const TProbeResult& target, int32_t px, int32_t py) {
  step_rules::NoNotes notes;
  return step_rules::Decide(map, target, px, py, notes);
}

StepDecision NavigateStep(const GridMap& map, const TProbeResult& target, const TProbeResult& here,
                          int32_t px, int32_t py) {
  if (step_rules::NeedsNoProbe(map, px, py)) return {};
  step_rules::NoNotes notes;
  return step_rules::DecideFromProbes(map, target, here, px, py, notes);
}

}  // namespace contournav
