/*
 * Keeps a signed count of seconds and turns it into text and a colour. SelectDuration and Restart
 * load the count through MinutesToSeconds; Tick lowers it before building the face, so 45 minutes
 * first shows as 44:59.
 */
#include "CountdownClock.h"

#include <cstdlib>
#include <limits>

namespace {
// |v| without overflow for the lowest 32-bit value.
std::uint32_t Magnitude(std::int32_t v) {
  // Unsigned subtraction is defined for -2147483648 and gives 2147483648, where negating the
  // signed value would overflow.
  return v < 0 ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
}
}  // namespace

std::int32_t MinutesToSeconds(std::int32_t minutes) {
  // The 64-bit product can be compared before narrowing: 35791394 minutes still fit as 2147483640
  // seconds, one minute more is clamped.
  const std::int64_t seconds = std::int64_t{minutes} * 60;
  constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(seconds < lowest    ? lowest
                                   : seconds > highest ? highest
                                                       : seconds);
}

ClockFace CountdownClock::Tick() {
  // The overrun stops growing at the lowest count instead of wrapping back to a full duration.
  if (RemainingSeconds != std::numeric_limits<std::int32_t>::min()) --RemainingSeconds;
  return {DisplayText(RemainingSeconds), DisplayColour(RemainingSeconds)};
}

void CountdownClock::Restart() {
  RemainingSeconds = MinutesToSeconds(SelectedMinutes);
}

void CountdownClock::SelectDuration(std::int32_t minutes) {
  RemainingSeconds = MinutesToSeconds(minutes);
  // The minutes are kept unclamped, so Restart repeats the same conversion and reaches the same
  // count.
  SelectedMinutes = minutes;
}

std::string CountdownClock::DisplayText(std::int32_t seconds) {
  const std::uint32_t magnitude = Magnitude(seconds);
  return std::to_string(magnitude / 60) + ":" + std::to_string(magnitude % 60);
}

TColor CountdownClock::DisplayColour(std::int32_t seconds) {
  if (seconds > 60) return clBlue;
  if (seconds <= 0) return clRed;
  return clGreen;
}
