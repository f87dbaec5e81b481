// The boundary probe as it was before it learned to fill only what its caller reads: it clears the
// whole 220-byte record on every call, then fills every field. Kept as the reference that the
// benchmarks measure the probe against; it must give the same record on every field that the
// probe fills.
#pragma once

#include <cstdint>

#include "map/grid_map.h"
#include "nav/probe.h"

namespace contournav::bench {

TProbeResult ReferenceProbePlace(const GridMap& map, int32_t px, int32_t py);

}  // namespace contournav::bench
