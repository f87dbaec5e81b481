// Boundary probe: which boundary points a place sees along the slices of its cell, their contour
// angles and distances, and which one is nearest. Reads one TCellSlices record; constant time.
#pragma once

#include <cstdint>

#include "map/grid_map.h"

namespace contournav {

// 55 signed 32-bit integers, in this order. (The step decision has a record of its own,
// StepDecision.)
struct TProbeResult {
  int32_t Angle;  // contour angle of the nearest candidate, 0..65535; -1: nothing seen
  int32_t FwdX;   // unit step along the boundary at the nearest candidate, angle increasing
  int32_t FwdY;
  int32_t BackX;    // -FwdX
  int32_t BackY;    // -FwdY
  int32_t Count;    // candidates found, 0..8
  int32_t Nearest;  // index of the nearest candidate, 0..Count-1
  // Candidates in the order W, NW, N, NE, E, SE, S, SW, compacted: entries from Count on are
  // unused.
  int32_t PointX[8];  // [Units: map px] boundary point
  int32_t PointY[8];
  int32_t TowardX[8];  // unit direction from the place toward the candidate
  int32_t TowardY[8];
  int32_t CandAngle[8];  // 0..65535
  int32_t CandDist[8];   // [Units: px] Chebyshev distance from the place
};
static_assert(sizeof(TProbeResult) == 55 * sizeof(int32_t));

// Angle -1, FwdX 0, FwdY 0, Count 0; every other field 0.
constexpr TProbeResult EmptyProbeResult() {
  TProbeResult r{};
  r.Angle = -1;
  return r;
}

// Probes the place at map pixel (px, py). Its cell is (px / 8, py / 8), truncating toward zero, so
// pixels -7..543 probe a cell on each axis; any other place gives the empty record. Every field is
// set: the entries from Count on hold 0.
TProbeResult ProbePlace(const GridMap& map, int32_t px, int32_t py);

// How much of the record a probe into a caller's record fills. Both give the same values in the
// fields they fill; neither touches the entries from Count on, which no caller reads.
enum class ProbeFill : uint8_t {
  // What the step decision reads: the header (Angle to Nearest) and, in the entries below Count,
  // PointX, PointY, TowardX, TowardY and CandAngle. CandDist keeps what the record held.
  Step,
  // The header and all six arrays below Count.
  Full,
};

// The same probe into `r`, filling what `kFill` says: a step decision probes on every step, and
// clearing the whole 220-byte record each time cost a third of the probe.
template <ProbeFill kFill>
void ProbePlace(const GridMap& map, int32_t px, int32_t py, TProbeResult& r);

}  // namespace contournav
