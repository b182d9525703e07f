// Checks the typed-minutes parser against a plain model of the same rules built on regular
// expressions, and that confirming any text leaves the clock and the menu consistent.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include "DurationChoices.h"

namespace {
std::string WithoutLeadingZeros(const std::string& digits) {
  const auto first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

// Leading spaces, then a whole decimal in the 32-bit range or up to eight significant hex digits
// after one of the prefixes; anything else is 0.
std::int32_t Model(const std::string& text) {
  static const std::regex decimal("^ *([+-]?)([0-9]+)$");
  static const std::regex hex("^ *(?:0x|0X|\\$|x|X)([0-9A-Fa-f]+)$");
  std::smatch match;
  if (std::regex_match(text, match, decimal)) {
    const std::string digits = WithoutLeadingZeros(match[2]);
    if (digits.size() > 10) return 0;
    const long long magnitude = std::stoll(digits);
    const long long value = match[1] == "-" ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return 0;
    return static_cast<std::int32_t>(value);
  }
  if (std::regex_match(text, match, hex)) {
    const std::string digits = WithoutLeadingZeros(match[1]);
    if (digits.size() > 8) return 0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16)));
  }
  return 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::int32_t parsed = ParseMinutes(text);
  if (parsed != Model(text)) std::abort();

  DurationTable table;
  CountdownClock clock;
  const CustomOutcome outcome = ApplyCustomMinutes(table, clock, text);
  const bool consistent =
      clock.SelectedMinutes == parsed && outcome.Caption == CustomCaption(parsed) &&
      outcome.Warn == (clock.RemainingSeconds <= 0) && outcome.Warn == (parsed <= 0) &&
      CustomInitialText(clock) == std::to_string(parsed);
  if (!consistent) std::abort();
  clock.Tick();
  return 0;
}
