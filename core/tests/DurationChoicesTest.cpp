/*
 * Checks the duration table together with the clock it drives: the fixed rows, the presets, typed
 * entries and minutes given at start. Tests that follow one clock through several choices use the
 * fixture's table and clock, while the case tables build a new pair for each entry so that no
 * caption or count carries over. Results are compared both in the returned outcome and in the
 * clock's own fields.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DurationChoices.h"

namespace {
// GoogleTest builds a new fixture for each test, so each begins with the original captions and a
// clock that has not been started.
class DurationChoices : public testing::Test {
 protected:
  // An unknown name makes value() throw std::bad_optional_access, so a misspelt row fails the test
  // instead of picking another row.
  std::size_t Row(const char* name) const { return table.Find(name).value(); }

  DurationTable table;
  CountdownClock clock;
};

TEST_F(DurationChoices, TableStartsWithTenRowsAndFortyFiveMarked) {
  const std::vector<std::string> names = {"N601", "N501", "N451", "N401", "N301",
                                          "N201", "N151", "N101", "N51",  "Customtime1"};
  // Nine entries for ten rows: the size check in the loop leaves out the custom row, which is
  // examined separately below it.
  const std::vector<std::int32_t> minutes = {60, 50, 45, 40, 30, 20, 15, 10, 5};
  for (std::size_t row = 0; row < DurationTable::kRows; ++row) {
    EXPECT_EQ(table[row].Name, names[row]);
    if (row < minutes.size()) {
      EXPECT_EQ(table[row].Minutes, minutes[row]);
      EXPECT_EQ(table[row].Caption, std::to_string(minutes[row]) + " Minutes");
    }
  }
  EXPECT_EQ(table[DurationTable::kCustomRow].Caption, "Custom time");
  EXPECT_FALSE(table[DurationTable::kCustomRow].Minutes.has_value());
  EXPECT_EQ(table.StartRow(), Row("N451"));
  // Ties the marked row to the clock's own default, so changing 45 in one place alone is caught.
  EXPECT_EQ(*table[table.StartRow()].Minutes, clock.SelectedMinutes);
  EXPECT_FALSE(table.Find("Exit1").has_value());
}

TEST_F(DurationChoices, EveryPresetSetsTheClock) {
  for (std::size_t row = 0; row < DurationTable::kCustomRow; ++row) {
    // Disturbs the count first, so the check shows that the preset sets it outright and does not
    // depend on where it stood.
    clock.Tick();
    ChoosePreset(table, row, clock);
    EXPECT_EQ(clock.SelectedMinutes, *table[row].Minutes);
    EXPECT_EQ(clock.RemainingSeconds, *table[row].Minutes * 60);
  }
}

TEST_F(DurationChoices, ChoosingTheMarkedPresetAgainRestartsItsCountdown) {
  ChoosePreset(table, Row("N451"), clock);
  // Ten ticks leave 2690 seconds; choosing the same row again must bring back 2700.
  for (int i = 0; i < 10; ++i) clock.Tick();
  ChoosePreset(table, Row("N451"), clock);
  EXPECT_EQ(clock.RemainingSeconds, 2700);
}

TEST_F(DurationChoices, TheCustomRowIsNoPreset) {
  // The two bad rows fail differently: the custom row exists but has no minutes, while index 10
  // lies outside the array and is stopped by at(). The clock keeps its 45 minutes.
  EXPECT_THROW(ChoosePreset(table, DurationTable::kCustomRow, clock), std::invalid_argument);
  EXPECT_EQ(clock.SelectedMinutes, 45);
  EXPECT_THROW(ChoosePreset(table, DurationTable::kRows, clock), std::out_of_range);
}

// The cases run from text to first tick, so parsing, clamping, caption, warning and display are
// checked as one path. "soon" is no number and ends up exactly like "0", warning included.
TEST_F(DurationChoices, ConfirmedCustomEntries) {
  struct Case {
    std::string text;
    std::int32_t minutes;
    std::int32_t seconds;
    std::string caption;
    bool warn;
    std::string firstTick;
    TColor colour;
  };
  const std::vector<Case> cases = {
      {"25", 25, 1500, "Custom time (25)", false, "24:59", clBlue},
      {"1", 1, 60, "Custom time (1)", false, "0:59", clGreen},
      {"0", 0, 0, "Custom time (0)", true, "0:1", clRed},
      {"soon", 0, 0, "Custom time (0)", true, "0:1", clRed},
      {"-5", -5, -300, "Custom time (-5)", true, "5:1", clRed},
      {"$1E", 30, 1800, "Custom time (30)", false, "29:59", clBlue},
      // Beyond the count's range the seconds are clamped and the warning follows the clamp.
      {"2147483647", 2147483647, 2147483647, "Custom time (2147483647)", false, "35791394:6",
       clBlue},
      {"$FFFFFFFF", -1, -60, "Custom time (-1)", true, "1:1", clRed},
      {"-2147483648", INT32_MIN, INT32_MIN, "Custom time (-2147483648)", true, "35791394:8", clRed},
  };
  for (const auto& c : cases) {
    DurationTable fresh;
    CountdownClock counting;
    const CustomOutcome outcome = ApplyCustomMinutes(fresh, counting, c.text);
    EXPECT_EQ(outcome.Caption, c.caption) << c.text;
    EXPECT_EQ(outcome.Warn, c.warn) << c.text;
    EXPECT_EQ(fresh[DurationTable::kCustomRow].Caption, c.caption);
    EXPECT_EQ(counting.SelectedMinutes, c.minutes);
    EXPECT_EQ(counting.RemainingSeconds, c.seconds);
    // Ticking comes after the checks on the count because it changes it: 2147483647 becomes
    // 2147483646, which reads "35791394:6".
    const ClockFace face = counting.Tick();
    EXPECT_EQ(face.Text, c.firstTick) << c.text;
    EXPECT_EQ(face.Colour, c.colour) << c.text;
  }
  EXPECT_EQ(kNonPositiveWarning, "You should input a >0Countdown minutes!");
}

TEST_F(DurationChoices, CustomCaptionStaysAfterAPresetAndInitialTextFollowsTheSelection) {
  EXPECT_EQ(CustomInitialText(clock), "45");
  ApplyCustomMinutes(table, clock, "25");
  // Choosing a preset changes the clock only, so the custom row goes on showing 25 while the entry
  // would open with 10.
  ChoosePreset(table, Row("N101"), clock);
  EXPECT_EQ(table[DurationTable::kCustomRow].Caption, "Custom time (25)");
  EXPECT_EQ(CustomInitialText(clock), "10");

  ChoosePreset(table, Row("N301"), clock);
  EXPECT_EQ(CustomInitialText(clock), "30");
  // The entry opens with the value in decimal, not with the text as typed: "$1E" comes back as
  // "30".
  ApplyCustomMinutes(table, clock, "$1E");
  EXPECT_EQ(CustomInitialText(clock), "30");
  // A value that earns a warning is still the selected one, so it is offered again.
  ApplyCustomMinutes(table, clock, "-5");
  EXPECT_EQ(CustomInitialText(clock), "-5");
}

// The custom caption reveals which path was taken: it stays "Custom time" when a preset matched
// and carries the number otherwise. 0 and -5 match no preset and are accepted with a warning.
TEST_F(DurationChoices, MinutesGivenAtStartTakeThePresetRowOrElseTheCustomRow) {
  struct Case {
    std::int32_t minutes;
    const char* row;
    const char* customCaption;
    bool warn;
  };
  const std::vector<Case> cases = {
      {30, "N301", "Custom time", false},          {5, "N51", "Custom time", false},
      {60, "N601", "Custom time", false},          {25, "Customtime1", "Custom time (25)", false},
      {0, "Customtime1", "Custom time (0)", true}, {-5, "Customtime1", "Custom time (-5)", true},
  };
  for (const Case& c : cases) {
    DurationTable fresh;
    CountdownClock counting;
    const StartChoice choice = ChooseMinutes(fresh, counting, c.minutes);
    // Row looks in the fixture's table, not in fresh; the indices agree because the constructor
    // gives both the same rows.
    EXPECT_EQ(choice.Row, Row(c.row)) << c.minutes;
    EXPECT_EQ(choice.Warn, c.warn) << c.minutes;
    EXPECT_EQ(fresh[DurationTable::kCustomRow].Caption, c.customCaption) << c.minutes;
    EXPECT_EQ(counting.SelectedMinutes, c.minutes);
    EXPECT_EQ(counting.RemainingSeconds, MinutesToSeconds(c.minutes));
  }
}

// Called without a table or clock, to fix the format itself: a minus sign is kept and 0 is written
// out.
TEST(CustomCaption, IsTheSignedDecimalInParentheses) {
  EXPECT_EQ(CustomCaption(25), "Custom time (25)");
  EXPECT_EQ(CustomCaption(-5), "Custom time (-5)");
  EXPECT_EQ(CustomCaption(0), "Custom time (0)");
}
}  // namespace
