#pragma once
// The countdown rules: a count of seconds left and the duration last chosen, the ticks that lower
// the count, and the text and colour shown for any count. No window system here.
#include <cstdint>
#include <string>

#include "TColor.h"

struct ClockFace {
  std::string Text;
  TColor Colour;
};

// minutes × 60, clamped to the 32-bit signed range instead of overflowing.
std::int32_t MinutesToSeconds(std::int32_t minutes);

class CountdownClock {
 public:
  // Seconds left; zero and below mean the time is up, and -n is an overrun of n seconds.
  std::int32_t RemainingSeconds = 0;
  // The duration last chosen, in minutes; Restart returns to it.
  std::int32_t SelectedMinutes = 45;

  // Lowers the count by one second and returns what to show for the new count.
  ClockFace Tick();
  void Restart();
  void SelectDuration(std::int32_t minutes);

  // "m:s" of the magnitude, plain decimal, no padding and no hours: 44:9, 90:0, 0:1.
  static std::string DisplayText(std::int32_t seconds);
  // Blue above a minute, green for the last minute (60 included), red from zero on.
  static TColor DisplayColour(std::int32_t seconds);
};
