// Replays a fuzzed session (see session_input.h) the way the main window handles its events, on a
// fresh map and an 800 x 590 raster, and checks what must hold after every event.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "canvas/canvas.h"
#include "map/grid_map.h"

namespace contournav::fuzz {

// Per-input limits that keep one run in the milliseconds: a route or a trail takes up to 65535
// steps. Events past a limit are skipped.
inline constexpr int kMaxHeavyEvents = 16;  // mode switches, new maps, clicks, repaints
inline constexpr int kMaxWalks = 4;         // routes and analyses

// What checking "Ходим" in draw mode does to the map and the raster: the connectivity check
// (its verdict compared with a reference), on a pass the pre-calculation and its invariants, on a
// refusal the paint that shows and clears the marks, then the repaint. `entered` tells whether
// move mode was entered.
std::string SwitchToMoveMode(GridMap& map, Canvas& canvas, bool& entered);

// Runs the session. Returns an empty string when every check held, else the first violation.
// Reads and writes outside the grid or the raster are left to AddressSanitizer.
std::string RunSession(std::span<const uint8_t> data);

}  // namespace contournav::fuzz
