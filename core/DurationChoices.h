#pragma once
// The ten durations the user can choose from (nine presets and one typed custom value), and what
// choosing one does to the clock. Which row carries the check mark is the menu's to keep (its
// radio group); these functions say which row was chosen.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "CountdownClock.h"

inline constexpr std::string_view kNonPositiveWarning = "You should input a >0Countdown minutes!";

struct DurationItem {
  std::string Name;
  std::string Caption;
  std::optional<std::int32_t> Minutes;  // empty for the custom row
};

class DurationTable {
 public:
  static constexpr std::size_t kRows = 10;
  static constexpr std::size_t kCustomRow = kRows - 1;

  DurationTable();

  const DurationItem& operator[](std::size_t row) const { return rows_.at(row); }
  // The row of the given component name, or nullopt.
  std::optional<std::size_t> Find(std::string_view name) const;
  // The row of the duration the clock starts with, marked when the program starts.
  std::size_t StartRow() const;
  void SetCustomCaption(std::string caption);

 private:
  std::array<DurationItem, kRows> rows_;
};

struct CustomOutcome {
  std::string Caption;  // the custom row's new caption
  bool Warn;            // the duration is not above zero: show kNonPositiveWarning
};

// A preset row: the clock starts its duration (again, if it was the one chosen).
void ChoosePreset(const DurationTable& table, std::size_t row, CountdownClock& clock);
// The text the custom entry opens with: the selected minutes in decimal.
std::string CustomInitialText(const CountdownClock& clock);
// A confirmed custom entry, for the custom row. The value stays in force even when it earns a
// warning.
CustomOutcome ApplyCustomMinutes(DurationTable& table, CountdownClock& clock,
                                 std::string_view text);
std::string CustomCaption(std::int32_t minutes);

struct StartChoice {
  std::size_t Row;  // the row chosen
  bool Warn;        // the duration is not above zero: show kNonPositiveWarning
};
// A number of minutes given when the program starts: the preset row with that duration, or else
// the custom row with that value, exactly as if it had been chosen in the menu.
StartChoice ChooseMinutes(DurationTable& table, CountdownClock& clock, std::int32_t minutes);

// A whole 32-bit integer, decimal or hexadecimal ($, x, X, 0x, 0X), after leading spaces; nothing
// for any other text.
std::optional<std::int32_t> ReadMinutes(std::string_view text);
// ReadMinutes, with 0 for a text that holds no number (what the custom entry does with it).
std::int32_t ParseMinutes(std::string_view text);
