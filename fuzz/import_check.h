// Feeds a map text to the importer with options taken from the input's first bytes, and checks
// that the answer is either a map the program can walk on or a refusal with a reason that leaves
// the map as it was; never a crash, never a hang.
//
// An input is kImportHeaderBytes of options, then the map text (a shorter input has zero
// options and no text):
//   byte 0  flags: 1 a source window, 2 up-sampling, 4 allow a small result, 8 a given target,
//           16 import from a file (the text written to a scratch file and read back by the reader)
//   byte 1  scale: byte % 9 (0: the smallest down-sampling that fits)
//   byte 2  free fraction: (byte + 1) / 256
//   byte 3-6  window x, y, width, height: x and y byte % 64, width and height 1 + byte % 64
//   byte 7-8  target x, y: byte * 543 / 255 map pixels
// The importer's cost is linear in the text, and the text is at most libFuzzer's input length, so
// every input runs in bounded time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace contournav::fuzz {

inline constexpr std::size_t kImportHeaderBytes = 9;
inline constexpr uint8_t kImportWindow = 1;
inline constexpr uint8_t kImportUpsample = 2;
inline constexpr uint8_t kImportAllowSmall = 4;
inline constexpr uint8_t kImportTarget = 8;
inline constexpr uint8_t kImportFromFile = 16;

// Returns an empty string when every check held, else the first violation.
std::string CheckImport(std::span<const uint8_t> input);

// Seed inputs: named inputs over small maps, well-formed and not, with several sets of options.
std::vector<std::pair<std::string, std::vector<uint8_t>>> ImportSeeds();

}  // namespace contournav::fuzz
