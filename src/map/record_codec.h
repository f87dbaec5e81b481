// The records block of a map file: Cells, record after record in Map's [x][y] order, each record
// its 24 fields in declaration order as 16-bit little-endian words (kCellRecordSize bytes).
//
// A fixed-size copy with no decisions in it: the map file's checks (size, cell states, ring,
// target) stay in map_file.cpp, and a build that instruments code for coverage leaves this loop
// of a hundred thousand fields per file uninstrumented.
#pragma once

#include <cstdint>

#include "map/grid_map.h"
#include "map/map_file.h"

namespace contournav {

// Writes every record of `map` to `out`. [Limit: out holds kCellCount * kCellRecordSize bytes]
void EncodeRecords(const GridMap& map, uint8_t* out);

// Reads every record of `map` from `in`. [Limit: in holds kCellCount * kCellRecordSize bytes]
void DecodeRecords(const uint8_t* in, GridMap& map);

}  // namespace contournav
