// Eight 16-bit lanes, the width of one tile row of the corner fans' keys, as one vector where the
// target has vectors (SSE2 on x86, SIMD128 in the page when enabled) and as plain scalar code
// where it has none. Comparisons give -1 in a lane where they hold and 0 where not, so a mask
// blends by AND / OR.
#pragma once

#include <cstdint>
#include <cstring>

namespace contournav {

inline constexpr int32_t kLanes = 8;
using KeyLanes = int16_t __attribute__((vector_size(2 * kLanes)));

inline KeyLanes LoadLanes(const int16_t* at) {
  KeyLanes lanes;
  std::memcpy(&lanes, at, sizeof lanes);
  return lanes;
}

inline void StoreLanes(int16_t* at, KeyLanes lanes) {
  std::memcpy(at, &lanes, sizeof lanes);
}

inline KeyLanes SameLanes(int32_t value) {
  return KeyLanes{} + static_cast<int16_t>(value);
}

// 0, 1, ..., 7 plus `first`.
inline KeyLanes CountingLanes(int32_t first) {
  return KeyLanes{0, 1, 2, 3, 4, 5, 6, 7} + static_cast<int16_t>(first);
}

// `yes` where the mask is set, `no` elsewhere.
inline KeyLanes Blend(KeyLanes mask, KeyLanes yes, KeyLanes no) {
  return (yes & mask) | (no & ~mask);
}

inline KeyLanes AbsLanes(KeyLanes a) {
  return Blend(a < KeyLanes{}, -a, a);
}

inline KeyLanes LeastLanes(KeyLanes a, KeyLanes b) {
  return Blend(a < b, a, b);
}

inline int16_t LeastLane(KeyLanes lanes) {
  int16_t least = lanes[0];
  for (int32_t j = 1; j < kLanes; ++j) {
    if (lanes[j] < least) least = lanes[j];
  }
  return least;
}

// Eight 32-bit lanes, for the fan indices of a tile row.
using IndexLanes = int32_t __attribute__((vector_size(4 * kLanes)));

// `index` where the 16-bit mask is set, the eight indices at `at` elsewhere, stored back.
inline void BlendIndices(int32_t* at, KeyLanes mask, int32_t index) {
  IndexLanes lanes;
  std::memcpy(&lanes, at, sizeof lanes);
  const IndexLanes wide = __builtin_convertvector(mask, IndexLanes);
  lanes = ((IndexLanes{} + index) & wide) | (lanes & ~wide);
  std::memcpy(at, &lanes, sizeof lanes);
}

inline bool AnyLane(KeyLanes mask) {
  uint64_t words[sizeof mask / sizeof(uint64_t)];
  std::memcpy(words, &mask, sizeof mask);
  uint64_t any = 0;
  for (const uint64_t w : words) any |= w;
  return any != 0;
}

}  // namespace contournav
