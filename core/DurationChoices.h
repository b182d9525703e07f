#pragma once
// The ten durations the user can choose from (nine presets and one typed custom value), the one
// row that carries the check mark, and what confirming a typed value does to the clock.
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
  bool Checked = false;
};

class DurationTable {
 public:
  static constexpr std::size_t kRows = 10;
  static constexpr std::size_t kCustomRow = kRows - 1;

  DurationTable();

  const DurationItem& operator[](std::size_t row) const { return rows_.at(row); }
  // The row of the given component name, or nullopt.
  std::optional<std::size_t> Find(std::string_view name) const;
  std::size_t CheckedRow() const;

  // The only way the mark moves: the given row gets it, every other row loses it.
  void Check(std::size_t row);
  void SetCustomCaption(std::string caption);

 private:
  std::array<DurationItem, kRows> rows_;
};

struct CustomOutcome {
  std::string Caption;  // the custom row's new caption
  bool Warn;            // the duration is not above zero: show kNonPositiveWarning
};

// A preset row: the mark moves to it and the clock starts its duration (again, if it had the mark).
void ChoosePreset(DurationTable& table, std::size_t row, CountdownClock& clock);
// The text the custom entry opens with: the selected minutes in decimal.
std::string CustomInitialText(const CountdownClock& clock);
// A confirmed custom entry. The value stays in force even when it earns a warning.
CustomOutcome ApplyCustomMinutes(DurationTable& table, CountdownClock& clock,
                                 std::string_view text);
std::string CustomCaption(std::int32_t minutes);

struct StartChoice {
  std::size_t Row;  // the row that now carries the mark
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
