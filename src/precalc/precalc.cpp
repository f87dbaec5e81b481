/*
 * Gives only a passing map its contour; a map that is not simply connected keeps its flood marks
 * until ClearPendingMarks wipes them.
 */
#include "precalc/precalc.h"

#include "precalc/contour.h"

namespace contournav {

Connectivity Precalculate(GridMap& map) {
  const Connectivity result = CheckSimplyConnected(map);
  if (result == Connectivity::Passes) {
    map.ContourLength = 0;
    TraceContour(map);  // also clears the marks the check made
    map.MarksPending = false;
  }
  return result;
}

void ClearPendingMarks(GridMap& map) {
  if (!map.MarksPending) return;
  map.MarksPending = false;
  ClearMarks(map);
}

}  // namespace contournav
