/*
 * Pins the clock's arithmetic and its display, from single seconds up to the ends of the 32-bit
 * range. The static display functions are checked on their own first; later tests drive a clock
 * through Tick, Restart and SelectDuration and compare both its fields and the returned face. Some
 * tests write RemainingSeconds directly to reach a boundary without thousands of ticks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "CountdownClock.h"

namespace {
constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

// Serves both the display table and the test of ticks across the last minute.
struct FaceCase {
  std::int32_t seconds;
  const char* text;
  TColor colour;
};

// Pairs such as 61 and 60, or 1 and 0, sit on either side of a colour change. The lowest value has
// the magnitude 2147483648, which is 35791394 times 60 plus 8, hence "35791394:8".
TEST(CountdownClockFace, TextAndColourForEveryBand) {
  const std::vector<FaceCase> cases = {
      {2699, "44:59", clBlue},
      {2649, "44:9", clBlue},
      {61, "1:1", clBlue},
      {60, "1:0", clGreen},
      {59, "0:59", clGreen},
      {1, "0:1", clGreen},
      {0, "0:0", clRed},
      {-1, "0:1", clRed},
      {-60, "1:0", clRed},
      {-61, "1:1", clRed},
      {-5400, "90:0", clRed},
      {5400, "90:0", clBlue},
      {kHighest, "35791394:7", clBlue},
      {kLowest, "35791394:8", clRed},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountdownClock::DisplayText(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(CountdownClock::DisplayColour(c.seconds), c.colour) << c.seconds;
  }
}

TEST(CountdownClockFace, ColourValuesAreBlueGreenRedInBgrLayout) {
  EXPECT_EQ(clBlue, 0x00FF0000u);
  EXPECT_EQ(clGreen, 0x00008000u);
  EXPECT_EQ(clRed, 0x000000FFu);
}

// A new clock has 45 minutes selected but a count of 0, so the first tick goes to -1 and shows
// "0:1" in red until a duration is started.
TEST(CountdownClock, FreshClockCountsTheOverrunUpInRed) {
  CountdownClock clock;
  const std::vector<const char*> expected = {"0:1", "0:2", "0:3"};
  for (const char* text : expected) {
    const ClockFace face = clock.Tick();
    EXPECT_EQ(face.Text, text);
    EXPECT_EQ(face.Colour, clRed);
  }
  EXPECT_EQ(clock.RemainingSeconds, -3);
  EXPECT_EQ(clock.SelectedMinutes, 45);
}

TEST(CountdownClock, RestartOnAFreshClockStartsFortyFiveMinutes) {
  CountdownClock clock;
  // Moves the count to -1, so that Restart is seen to replace the count and not to add to it.
  clock.Tick();
  clock.Restart();
  EXPECT_EQ(clock.RemainingSeconds, 2700);
  const ClockFace face = clock.Tick();
  EXPECT_EQ(face.Text, "44:59");
  EXPECT_EQ(face.Colour, clBlue);
}

TEST(CountdownClock, AChosenDurationShowsFromTheNextTickAndNeverAtFullValue) {
  struct Case {
    std::int32_t minutes;
    const char* first;
    TColor colour;
  };
  // The face shows the count after one tick: -5 minutes is -300 seconds, the tick makes it -301,
  // and its magnitude reads "5:1".
  for (const Case& c : std::vector<Case>{
           {45, "44:59", clBlue}, {1, "0:59", clGreen}, {0, "0:1", clRed}, {-5, "5:1", clRed}}) {
    CountdownClock clock;
    clock.SelectDuration(c.minutes);
    EXPECT_EQ(clock.SelectedMinutes, c.minutes);
    EXPECT_EQ(clock.RemainingSeconds, c.minutes * 60);
    const ClockFace face = clock.Tick();
    EXPECT_EQ(face.Text, c.first) << c.minutes;
    EXPECT_EQ(face.Colour, c.colour) << c.minutes;
  }
}

TEST(CountdownClock, LastMinuteAndZeroBoundariesAcrossTicks) {
  CountdownClock clock;
  // One above the first expected count, because Tick lowers before it reports.
  clock.RemainingSeconds = 62;
  const std::vector<FaceCase> expected = {
      {61, "1:1", clBlue}, {60, "1:0", clGreen}, {59, "0:59", clGreen}};
  for (const auto& e : expected) {
    const ClockFace face = clock.Tick();
    EXPECT_EQ(clock.RemainingSeconds, e.seconds);
    EXPECT_EQ(face.Text, e.text);
    EXPECT_EQ(face.Colour, e.colour);
  }
  clock.RemainingSeconds = 2;
  EXPECT_EQ(clock.Tick().Colour, clGreen);  // 0:1
  ClockFace face = clock.Tick();
  EXPECT_EQ(face.Text, "0:0");
  EXPECT_EQ(face.Colour, clRed);
  // Past zero the text climbs again, so "0:1" appears on both sides of it and only the colour
  // tells them apart.
  face = clock.Tick();
  EXPECT_EQ(face.Text, "0:1");
  EXPECT_EQ(face.Colour, clRed);
}

TEST(CountdownClock, RestartReturnsToTheSelectedDurationWithoutChangingIt) {
  CountdownClock clock;
  clock.SelectDuration(30);
  // Brings the count from 1800 down to 1700, so that the full value afterwards can only come from
  // Restart.
  for (int i = 0; i < 100; ++i) clock.Tick();
  clock.Restart();
  EXPECT_EQ(clock.RemainingSeconds, 1800);
  EXPECT_EQ(clock.SelectedMinutes, 30);
}

// Each limit is tested from both sides: 35791394 minutes fit exactly, 35791395 would be 2147483700
// seconds and is clamped to 2147483647. The selected minutes must keep the value that was given.
TEST(CountdownClock, DurationsBeyondTheCountRangeAreClampedNotWrapped) {
  struct Case {
    std::int32_t minutes;
    std::int32_t seconds;
  };
  for (const Case& c : std::vector<Case>{{35791394, 2147483640},
                                         {35791395, kHighest},
                                         {kHighest, kHighest},
                                         {-35791394, -2147483640},
                                         {-35791395, kLowest},
                                         {kLowest, kLowest}}) {
    CountdownClock clock;
    clock.SelectDuration(c.minutes);
    EXPECT_EQ(clock.RemainingSeconds, c.seconds) << c.minutes;
    EXPECT_EQ(clock.SelectedMinutes, c.minutes);
    // Clearing the count first proves that Restart computes the clamped value again from the
    // minutes.
    clock.RemainingSeconds = 0;
    clock.Restart();
    EXPECT_EQ(clock.RemainingSeconds, c.seconds) << c.minutes;
  }
}

TEST(CountdownClock, OverrunStopsAtTheLowestCountInsteadOfWrapping) {
  CountdownClock clock;
  // One tick above the floor: the first tick reaches the lowest count and the second must stay
  // there, still red, where a wrap would jump to a large blue value.
  clock.RemainingSeconds = kLowest + 1;
  EXPECT_EQ(clock.Tick().Colour, clRed);
  EXPECT_EQ(clock.RemainingSeconds, kLowest);
  const ClockFace face = clock.Tick();
  EXPECT_EQ(clock.RemainingSeconds, kLowest);
  EXPECT_EQ(face.Colour, clRed);
  EXPECT_EQ(face.Text, "35791394:8");
}
}  // namespace
