// Feeds a map file to the map-file loader, as a Load of that file would, and checks that a refused
// image leaves the state exactly as it was and that an accepted one saves back byte for byte; an
// accepted map is then drawn and taken into move mode as the window would (once per process for
// each target and set of cell states: nothing else decides the outcome).
//
// The file an input stands for: byte 0 chooses. 0: the rest of the input is the file as it is.
// k > 0: the rest is laid over the start of base file k (see BaseFile), so a few kilobytes make a
// whole 226584-byte file with their own target, cell states and first records. An empty input is
// the empty file. Inputs stay short, and libFuzzer's copying and mutating of each input stays
// cheap, while every decision of the loader (size, states, ring, target) is reachable.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "map/grid_map.h"

namespace contournav::fuzz {

inline constexpr uint8_t kRawFile = 0;

// Base file k > 0: example map (k - 1) % kExampleMaps (see session_input.h) pre-calculated when
// it passes, without a target; kMapFileSize bytes.
const std::vector<uint8_t>& BaseFile(uint8_t k);

// The state a load (or an import) replaces: a traced comb with a target, so that every part of it
// differs from a fresh map and a partial load would show.
const GridMap& StateBeforeLoad();

// Returns an empty string when every check held, else the first violation.
std::string CheckMapImage(std::span<const uint8_t> input);

}  // namespace contournav::fuzz
