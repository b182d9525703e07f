#pragma once
// Colour values as the desktop platform lays them out: 0x00BBGGRR. The component layer's colours
// (ui/Types.h) are of this type too.
#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clGreen = 0x00008000;
inline constexpr TColor clRed = 0x000000FF;
