// Colours as the program stores and draws them.
#pragma once

#include <cstdint>

namespace contournav {

// A colour laid out 0x00BBGGRR (red in the low byte).
using TColor = uint32_t;

// The colour as 0x00RRGGBB, the channel order of image formats such as QImage's RGB32.
constexpr uint32_t TColorToRgb(TColor c) {
  return (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
}

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clLime = 0x00FF00;

}  // namespace contournav
