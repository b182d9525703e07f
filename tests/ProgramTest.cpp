/*
 * Runs the whole program on a fake desktop and checks how it starts, fails and ends. A test first
 * queues steps in the desktop's script or arranges a failure, then calls RunDorvane, which carries
 * out the steps from inside its loop and returns when the loop is over. What is left in the
 * desktop and in the program's globals is checked after that. The desktop is shared, so it is
 * reset before another run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "Dorvane.h"
#include "Forms.h"
#include "HeadlessBackend.h"
#include "Unit1.h"

namespace {
class ProgramTest : public testing::Test {
 protected:
  void SetUp() override { desktop.Reset(); }
  headless::FakeDesktop& desktop = headless::TheFakeDesktop();
};

TEST_F(ProgramTest, ExitEndsTheRunningProgramWithStatusZero) {
  // Copied during the run, because the form is gone once RunDorvane has returned.
  std::string shownBeforeExit;
  desktop.script.push_back([&] {
    desktop.Advance(3000);
    const HWND form = desktop.FirstForm();
    EXPECT_TRUE(desktop.At(form).visible);
    shownBeforeExit = desktop.At(desktop.LabelOf(form)).label.Caption;
    desktop.ChooseFromContextMenu(1880, 1070, "Exit");
  });
  desktop.script.push_back([] { ADD_FAILURE() << "the loop went on after Exit"; });
  EXPECT_EQ(RunDorvane(), 0);
  EXPECT_EQ(shownBeforeExit, "0:3");
  EXPECT_TRUE(desktop.quitRequested);
  // False here means that Exit ended the loop, not that the loop stopped for want of further
  // steps.
  EXPECT_FALSE(desktop.scriptRanOut);
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(Form1, nullptr);
  // The desktop keeps its record of a destroyed window, so it can still be looked up after the
  // run.
  EXPECT_TRUE(desktop.At(desktop.FirstForm()).destroyed);
}

// Every way of closing the clock ends the program: its own Exit row, a close of its window by the
// system (its close button, Alt+F4, another program) and the system's request that the program end.
TEST_F(ProgramTest, EveryWayOfClosingEndsTheProgram) {
  const std::vector<std::pair<std::string, std::function<void(headless::FakeDesktop&)>>> ways = {
      {"Exit", [](headless::FakeDesktop& d) { d.ChooseFromContextMenu(1880, 1070, "Exit"); }},
      {"the window closed", [](headless::FakeDesktop& d) { d.CloseBySystem(d.FirstForm()); }},
      {"the program ended", [](headless::FakeDesktop& d) { d.EndProgramBySystem(); }},
  };
  for (const auto& [way, close] : ways) {
    // A run that ends as it should leaves its second step unrun and quitRequested set; carried
    // over, these would spoil the checks of the next way.
    desktop.Reset();
    desktop.script.push_back([&] { close(desktop); });
    desktop.script.push_back([&] { ADD_FAILURE() << "the loop went on after " << way; });
    EXPECT_EQ(RunDorvane(), 0) << way;
    EXPECT_TRUE(desktop.quitRequested) << way;
    EXPECT_TRUE(desktop.messages.empty()) << way;
  }
}

TEST_F(ProgramTest, TheApplicationWindowCarriesTheTitle) {
  // The file name is in lower case, so a title taken from this path would be "dorvane" and fail
  // the first check.
  desktop.executablePath = "/usr/bin/dorvane";
  desktop.script.push_back([&] {
    const HWND application = Application->Handle;
    EXPECT_EQ(desktop.At(application).title, "Dorvane") << "named by the program, not its file";
    Application->Title = "Countdown";
    EXPECT_EQ(desktop.At(application).title, "Countdown");
  });
  // No step closes the clock: the run ends because the script has no more steps.
  RunDorvane();
}

TEST_F(ProgramTest, EveryRunStartsInTheSameState) {
  desktop.script.push_back([&] {
    desktop.ChooseFromContextMenu(1880, 1070, "5 Minutes");
    desktop.ChooseFromContextMenu(1880, 1070, "Exit");
  });
  RunDorvane();
  // The choice outlives the run that made it, so the 45 expected below has to come from the second
  // start.
  EXPECT_EQ(Clock.SelectedMinutes, 5);
  desktop.Reset();
  desktop.script.push_back([&] {
    EXPECT_EQ(Clock.SelectedMinutes, 45);
    EXPECT_EQ(Clock.RemainingSeconds, 0);
    EXPECT_TRUE(Form1->N451->Checked());
    EXPECT_FALSE(Form1->N51->Checked());
  });
  RunDorvane();
  // Shows that the loop ran and used up its step; a run that failed while starting would otherwise
  // skip the checks in it and pass.
  EXPECT_TRUE(desktop.scriptRanOut);
}

struct StartFailure {
  std::function<void()> fault;
  // A full stop is added only to a text without closing punctuation; running out of memory still
  // opens a box, with an empty text.
  std::string shown;
};

TEST_F(ProgramTest, AFailureWhileStartingIsShownAndTheProgramEndsWithStatusZero) {
  const std::vector<StartFailure> cases = {
      {[] { throw Exception("Error creating window"); }, "Error creating window."},
      {[] { throw Exception("Already ends with a full stop."); }, "Already ends with a full stop."},
      {[] { throw Exception("Ends in a bang!"); }, "Ends in a bang!"},
      {[] { throw std::bad_alloc(); }, ""},
  };
  for (const StartFailure& c : cases) {
    desktop.Reset();
    desktop.beforeCreateForm = c.fault;
    EXPECT_EQ(RunDorvane(), 0);
    // Must hold before messages[0] is read; a failure here ends the whole test, including the
    // cases still to come.
    ASSERT_EQ(desktop.messages.size(), 1u) << c.shown;
    EXPECT_EQ(desktop.messages[0].text, c.shown);
    EXPECT_EQ(desktop.messages[0].title, "Dorvane");
    EXPECT_EQ(desktop.messages[0].kind, ui::MessageKind::Error);
    EXPECT_FALSE(desktop.loopRunning);
    EXPECT_FALSE(desktop.scriptRanOut) << "the loop must not run";
  }
}

TEST_F(ProgramTest, ARefusedTimerStopsTheStartWithItsMessage) {
  desktop.refuseTimers = true;
  EXPECT_EQ(RunDorvane(), 0);
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Not enough timers available.");
  EXPECT_EQ(desktop.FirstForm(), nullptr) << "the window is never made";
}

TEST(ApplicationTitle, IsTheFileNameWithoutExtensionLowerCasedAfterTheFirstCharacter) {
  // Folders are cut at either kind of slash and only the last extension goes: My.Clock.exe becomes
  // My.Clock, then My.clock.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/opt/dorvane/Dorvane", "Dorvane"},
      {"C:\\Program Files\\Dorvane\\DORVANE.EXE", "Dorvane"},
      {"dorvane", "dorvane"},
      {"/usr/local/bin/My.Clock.exe", "My.clock"},
      {"", ""},
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(TitleFromExecutable(path), title) << path;
}
}  // namespace
