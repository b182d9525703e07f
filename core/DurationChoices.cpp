/*
 * Holds the table of durations and applies a choice from it to a CountdownClock. A typed text goes
 * through ParseMinutes and then ApplyCustom, which sets the clock and rewrites the custom row's
 * caption; a number given at start goes through ChooseMinutes, which prefers a matching preset.
 * The parsers report unusable text as nullopt, and only ParseMinutes turns that into 0.
 */
#include "DurationChoices.h"

#include <stdexcept>

// The custom row must stay last: kCustomRow is the final index, and the preset loops stop just
// before it.
DurationTable::DurationTable()
    : rows_{{
          {"N601", "60 Minutes", 60},
          {"N501", "50 Minutes", 50},
          {"N451", "45 Minutes", 45},
          {"N401", "40 Minutes", 40},
          {"N301", "30 Minutes", 30},
          {"N201", "20 Minutes", 20},
          {"N151", "15 Minutes", 15},
          {"N101", "10 Minutes", 10},
          {"N51", "5 Minutes", 5},
          {"Customtime1", "Custom time", std::nullopt},
      }} {}

std::optional<std::size_t> DurationTable::Find(std::string_view name) const {
  for (std::size_t row = 0; row < kRows; ++row)
    if (rows_[row].Name == name) return row;
  return std::nullopt;
}

std::size_t DurationTable::StartRow() const {
  // Reading the default from a fresh clock keeps the marked row in step with it: 45 gives row 2.
  const std::int32_t start = CountdownClock().SelectedMinutes;
  for (std::size_t row = 0; row < kCustomRow; ++row)
    if (rows_[row].Minutes == start) return row;
  return kCustomRow;
}

void DurationTable::SetCustomCaption(std::string caption) {
  rows_[kCustomRow].Caption = std::move(caption);
}

void ChoosePreset(const DurationTable& table, std::size_t row, CountdownClock& clock) {
  const auto minutes = table[row].Minutes;
  // Thrown before the clock is touched, so a wrong row leaves the countdown as it was. A row past
  // the table already threw std::out_of_range in the line above.
  if (!minutes) throw std::invalid_argument("the custom row is not a preset");
  clock.SelectDuration(*minutes);
}

std::string CustomInitialText(const CountdownClock& clock) {
  return std::to_string(clock.SelectedMinutes);
}

namespace {
CustomOutcome ApplyCustom(DurationTable& table, CountdownClock& clock, std::int32_t minutes) {
  clock.SelectDuration(minutes);
  table.SetCustomCaption(CustomCaption(clock.SelectedMinutes));
  // Clamping keeps the sign, so testing the seconds is the same as testing the minutes: 0 and -5
  // warn, 2147483647 does not.
  return {table[DurationTable::kCustomRow].Caption, clock.RemainingSeconds <= 0};
}
}  // namespace

CustomOutcome ApplyCustomMinutes(DurationTable& table, CountdownClock& clock,
                                 std::string_view text) {
  return ApplyCustom(table, clock, ParseMinutes(text));
}

// 30 matches row 4 and leaves the custom caption alone; 25 matches no preset, so it becomes the
// custom row's value and caption.
StartChoice ChooseMinutes(DurationTable& table, CountdownClock& clock, std::int32_t minutes) {
  for (std::size_t row = 0; row < DurationTable::kCustomRow; ++row) {
    if (table[row].Minutes == minutes) {
      ChoosePreset(table, row, clock);
      return {row, false};
    }
  }
  return {DurationTable::kCustomRow, ApplyCustom(table, clock, minutes).Warn};
}

std::string CustomCaption(std::int32_t minutes) {
  return "Custom time (" + std::to_string(minutes) + ")";
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::uint32_t> ParseHex(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    const int digit = HexDigit(c);
    // Tested before multiplying: 0x0FFFFFFF is the largest value that can take another digit
    // within 32 bits. Leading zeros therefore don't count against the length.
    if (digit < 0 || value > 0x0FFFFFFFu) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // 2^31 is the largest magnitude any 32-bit value has; stop before the product could overflow.
  constexpr std::int64_t limit = std::int64_t{1} << 31;
  std::int64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  // The loop lets 2147483648 through for the sake of -2147483648; without the minus sign it is one
  // too large and is refused here.
  if (value > limit - 1) return std::nullopt;
  return static_cast<std::int32_t>(value);
}
}  // namespace

std::optional<std::int32_t> ReadMinutes(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (text.substr(0, prefix.size()) == prefix) {
      // A matched prefix settles the reading: "$" alone or "x-5" is refused, not retried as
      // decimal. A sign before the prefix, as in "-$1E", matches none and fails in ParseDecimal.
      const auto value = ParseHex(text.substr(prefix.size()));
      // The 32-bit pattern is read as signed: $FFFFFFFF is -1.
      if (!value) return std::nullopt;
      return static_cast<std::int32_t>(*value);
    }
  }
  return ParseDecimal(text);
}

std::int32_t ParseMinutes(std::string_view text) {
  return ReadMinutes(text).value_or(0);
}
