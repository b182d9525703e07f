// The Linux program started with words after its name: a number starts that countdown at once,
// --help and --version answer on standard output, anything else is refused on standard error
// with exit status 2 and no window.
#include <gtest/gtest.h>

// After GoogleTest: Xlib defines macros (None, Bool) that its names would clash with.
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <memory>
#include <optional>

#include "ClockDriver.h"
#include "XSession.h"

namespace {
using namespace e2e;

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

struct StartCase {
  std::string minutes;
  bool warns;     // the box "You should input a >0Countdown minutes!" comes first
  Rgb colour;     // of the first ticks: blue counting down, red counting the overrun
  int markedRow;  // in the menu, from 0 for its title
};

TEST(CommandLineDesktopTest, ANumberStartsThatCountdownAtOnceWithTheMarkOnItsRow) {
  const std::vector<StartCase> cases = {
      {"25", false, kClockBlue, kCustomTimeRow},
      {"$1E", false, kClockBlue, k30MinutesRow},
      {"0", true, kClockRed, kCustomTimeRow},
      {"-5", true, kClockRed, kCustomTimeRow},
  };
  XSession session;
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.minutes);
    ClockDriver driver(session);
    driver.Launch({DORVANE_PROGRAM, c.minutes});
    if (c.warns) {
      const auto warning = driver.WaitForWindowNamed("Dorvane");
      ASSERT_TRUE(warning) << "no warning box";
      session.Key(XK_Return);
      ASSERT_TRUE(WaitFor([&] { return !session.Viewable(*warning); }));
    }
    const auto clock = driver.WaitForClock();
    ASSERT_TRUE(clock);
    EXPECT_TRUE(driver.WaitUntilShows(*clock, c.colour));
    EXPECT_TRUE(driver.WaitForTick(*clock));
    EXPECT_TRUE(driver.Shows(*clock, c.colour));
    const auto menu = driver.OpenMenu(*clock);
    ASSERT_TRUE(menu);
    EXPECT_EQ(driver.MarkedRow(*menu), c.markedRow);
    session.Key(XK_Escape);
    EXPECT_FALSE(driver.Program().Poll().has_value()) << "still running";
    driver.Program().Stop();
    ASSERT_TRUE(WaitFor([&] { return !session.ClientNamed("Form1"); }));
  }
}

struct AnswerCase {
  std::vector<std::string> words;
  int status;
  std::string out, err;  // first lines
};

TEST(CommandLineDesktopTest, HelpVersionAndRefusalsAnswerOnTheTerminalWithoutAWindow) {
  const std::vector<AnswerCase> cases = {
      {{"--help"}, 0, "Usage: Dorvane [MINUTES]", ""},
      {{"--version"}, 0, "Dorvane 1.3", ""},
      {{"--bogus"}, 2, "", "Dorvane: unknown option '--bogus'"},
      {{"abc"}, 2, "", "Dorvane: not a number of minutes: 'abc'"},
      {{"25", "30"}, 2, "", "Dorvane: only one number of minutes, not also '30'"},
  };
  for (const AnswerCase& c : cases) {
    std::vector<std::string> argv = {DORVANE_PROGRAM};
    argv.insert(argv.end(), c.words.begin(), c.words.end());
    // No display at all: a program that tried to open a window would fail with that instead.
    const Finished run = RunToEnd(argv);
    const std::string shown = testing::PrintToString(c.words);
    EXPECT_EQ(run.status, std::optional<int>(c.status)) << shown;
    EXPECT_EQ(FirstLine(run.out), c.out) << shown;
    EXPECT_EQ(FirstLine(run.err), c.err) << shown;
    if (c.status == 2) {
      EXPECT_EQ(run.err.substr(run.err.find('\n') + 1, 24), "Usage: Dorvane [MINUTES]") << shown;
    }
  }
}
}  // namespace
