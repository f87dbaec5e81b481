// A plain reference of the pre-calculation, to cross-check the fast one: the literal loops of the
// algorithm's description, one cell at a time, with no shortcut. The connectivity check floods
// cell by cell from a queue; the contour walk runs twice and casts, on its second walk, every
// axis ray and every corner fan in walk order, each offer comparing the stored distance with the
// cell distance. Slow (a fan costs the cells of its quadrant), and only for tests. Sizes from the
// map's Width() and Height().
#pragma once

#include <string>

#include "map/grid_map.h"
#include "precalc/connectivity.h"

namespace contournav::testing {

// What CheckSimplyConnected does: clears the marks, sets MarksPending, floods the walls from the
// first wall cell and the free space from the first free cell (x outer, y inner), and passes when
// every cell is marked.
Connectivity ReferenceCheck(GridMap& map);

// Empties the corner slots (the angle fields stay), then casts every corner fan of the contour
// walk in walk order.
void ReferenceCorners(GridMap& map);

// What TraceContour does to a map that passed the check: clears the marks, empties every slot
// (the angle fields stay), sets ContourLength and casts every axis ray and corner fan.
void ReferenceRecords(GridMap& map);

// The first cell, x outer and y inner, whose record differs, with every field of both records;
// empty when all 24 fields of every record agree.
std::string RecordDifference(const GridMap& fast, const GridMap& reference);

}  // namespace contournav::testing
