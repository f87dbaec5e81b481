// The pre-calculation that entering move mode runs: the connectivity check, then, when the map
// passes, the contour walk that gives every boundary edge its angles and fills the slice records.
// Every caller that needs a navigable map (the session, the tools, the benchmarks, the fuzzers and
// the tests) goes through this one entry point.
#pragma once

#include "map/grid_map.h"
#include "precalc/connectivity.h"

namespace contournav {

// Runs CheckSimplyConnected; when it passes, sets ContourLength to 0 and runs TraceContour, which
// clears the marks (MarksPending ends clear) and leaves ContourLength at the number of boundary
// edges. On AllWalls the map is
// as it was but for old marks; on NotSimplyConnected the flood marks stay in Map and MarksPending
// is set, so that the caller can show them once (see ClearPendingMarks). Cost: O(cells) for the
// check plus the contour walks and slice casts (see contour.h).
Connectivity Precalculate(GridMap& map);

// After the paint that showed the flood marks of a refused check: when MarksPending is set, clears
// it and every mark, so the map again holds only walls and free cells.
void ClearPendingMarks(GridMap& map);

}  // namespace contournav
