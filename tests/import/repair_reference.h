// A plain reference of MakeSimplyConnected (map_repair.h) for cross-checking it.
#pragma once

#include "import/map_repair.h"

namespace contournav::testing {

// What MakeSimplyConnected does, relabelling every piece of the grid after each change.
RepairCounts ReferenceMakeSimplyConnected(GridMap& map);

}  // namespace contournav::testing
