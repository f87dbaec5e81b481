// Generators of maps of several kinds for tests, benchmarks, fuzz corpora and evaluations.
//
// Every generator returns a fresh map (ResetMap, then free cells painted in) that passes
// CheckSimplyConnected: one 4-connected free area, every wall 4-connected to the outer ring, no
// crosswise 2 x 2 block. The map holds no marks and its records are not computed (fields 0..11
// are -1, as after ResetMap). Arguments out of their stated limits are clamped into them.
#pragma once

#include <cstdint>

#include "map/grid_map.h"

namespace contournav::maps {

// The whole interior 1..66 x 1..66 free: the longest plain contour (264 edges), no convex corner.
GridMap OpenRoom();
// The same on a side x side grid. [Limit: side in 4..kMaxGridSide]
GridMap OpenRoom(int side);

// One free cell at (x, y). The largest wall flood: 4623 wall cells. [Limit: x, y in 1..66]
GridMap SingleCell(int x, int y);

// An open interior with one-cell-wide wall columns at x = spacing, 2 * spacing, ... (up to 65).
// The first column hangs from the top ring, the next stands on the bottom ring, and so on; each
// leaves `opening` free rows between its free end and the opposite ring, so the free area is one
// winding corridor spacing - 1 cells wide. [Limit: spacing in 2..33, opening in 1..33]
GridMap Comb(int spacing = 4, int opening = 2);

// Comb(2, 1): one-cell corridors in a single serpentine path through the whole interior; the
// deepest free flood a depth-first search can meet.
GridMap Serpentine();

// A perfect maze of one-cell corridors: rooms on the cells with both coordinates odd (1..65),
// joined by a random spanning tree (iterative depth-first carving seeded with `seed`). Row and
// column 66 stay wall. The free area is a tree, so every wall touches the ring.
GridMap Maze(uint32_t seed);
// The same on a side x side grid (rooms at the odd cells up to side - 3).
GridMap Maze(uint32_t seed, int side);

// A one-cell corridor wound as a square spiral from (1, 1) clockwise towards the centre; the
// walls between its turns form one spiral wall hanging from the west ring at (1, 2).
GridMap Spiral();

// The worst case known for the corner fans: pillars one cell wide and `length` cells long stand
// on all four sides of the ring, every `spacing` cells, clear of the ring's corners. Each pillar
// has two convex corners whose fans open onto the large free middle, so almost every fan covers a
// whole quadrant of the map. [Limit: length in 1..30, spacing in 2..33]
GridMap PillarField(int length = 1, int spacing = 2);
// The same on a side x side grid: pillars along the whole ring.
GridMap PillarField(int length, int spacing, int side);

}  // namespace contournav::maps
