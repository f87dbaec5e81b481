/*
 * Gives the inline probe rule out-of-line entry points.
 */
#include "nav/probe.h"

#include "nav/probe_fill.h"

namespace contournav {

TProbeResult ProbePlace(const GridMap& map, int32_t px, int32_t py) {
  // Fill never writes entries from Count on; this zeroes them.
  TProbeResult r = EmptyProbeResult();
  probe_rules::Fill<ProbeFill::Full>(map, px, py, r);
  return r;
}

template <ProbeFill kFill>
void ProbePlace(const GridMap& map, int32_t px, int32_t py, TProbeResult& r) {
  probe_rules::Fill<kFill>(map, px, py, r);
}

// probe.h only declares the template; other sources link to these.
template void ProbePlace<ProbeFill::Step>(const GridMap&, int32_t, int32_t, TProbeResult&);
template void ProbePlace<ProbeFill::Full>(const GridMap&, int32_t, int32_t, TProbeResult&);

}  // namespace contournav
