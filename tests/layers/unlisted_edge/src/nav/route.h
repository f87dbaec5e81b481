// A walk that reads the pre-calculation's own header: the two halves of the algorithm know nothing
// of each other, so the layer check refuses the edge.
#pragma once

#include "precalc/precalc.h"
