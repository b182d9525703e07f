// The program started with words after its name, as built and as packaged: a number starts that
// countdown at once, --help and --version answer, anything else is refused with exit status 2 and
// no clock.
#include <gtest/gtest.h>

// After GoogleTest: Xlib defines macros (None, Bool) that its names would clash with.
#include <X11/Xlib.h>

#include <optional>
#include <string>

#include "CommandLineCases.h"
#include "OnTheDesktop.h"
#include "Scenario.h"

namespace {
using namespace e2e;

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// What a package can get wrong: a box titled Dorvane though the Linux file is lower case.
SCENARIOS("CommandLineTest.*").Packaged();

class CommandLineTest : public OnTheDesktop {};

TEST_F(CommandLineTest, ANumberStartsThatCountdownAtOnceWithTheMarkOnItsRow) {
  Program& program = desktop.TheProgram();
  for (const cases::StartCase& c : cases::kStartCases) {
    SCOPED_TRACE(c.word);
    Process& started = desktop.Launch({c.word});
    if (c.warns) {
      const ::Window warning = desktop.WaitForWindowNamed(kBoxTitle);
      ASSERT_TRUE(desktop.WaitForFocus(warning));
      input.Key(XK_Return);
      ASSERT_TRUE(desktop.WaitUntilGone(warning));
    }
    const ::Window clock = desktop.WaitForClock();
    // Counting down from minutes away in blue; after the warning, the overrun in red.
    const Rgb colour = c.warns ? kRed : kBlue;
    EXPECT_TRUE(desktop.WaitUntilShows(clock, colour));
    EXPECT_TRUE(desktop.WaitForTick(clock));
    EXPECT_TRUE(desktop.Shows(clock, colour));
    const ::Window menu = OpenMenu(clock);
    EXPECT_EQ(desktop.MarkedRow(menu), c.markedRow);
    desktop.CloseMenu(menu);
    EXPECT_FALSE(started.Poll().has_value()) << "still running";
    started.Stop();
    ASSERT_TRUE(WaitFor([&] { return program.Clocks().empty(); }));
  }
}

TEST_F(CommandLineTest, HelpVersionAndRefusalsAnswerAndEndWithoutAClock) {
  Program& program = desktop.TheProgram();
  const std::string name = program.File().filename().string();
  for (const cases::AnswerCase& c : cases::kAnswerCases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    const Program::Answer answer = program.AnswerTo(c.words);
    EXPECT_EQ(answer.status, std::optional<int>(c.status));
    EXPECT_EQ(FirstLine(answer.text), cases::Named(c.firstLine, name));
    EXPECT_EQ(answer.stray, "");
    if (c.status != 0) {
      EXPECT_EQ(FirstLine(answer.text.substr(answer.text.find('\n') + 1)),
                cases::Named(cases::kUsageAfterRefusal, name));
    }
  }
}

}  // namespace
