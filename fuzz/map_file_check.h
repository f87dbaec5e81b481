// Feeds any bytes to the map-file loader, as a Load of a file with those bytes would, and checks
// that a refused image leaves the state exactly as it was and that an accepted one saves back
// byte for byte; an accepted map is then drawn and taken into move mode as the window would.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace contournav::fuzz {

// Returns an empty string when every check held, else the first violation.
std::string CheckMapImage(std::span<const uint8_t> data);

}  // namespace contournav::fuzz
