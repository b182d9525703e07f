// The raise each second on a desktop that stacks windows: the clock comes back over another
// program's window that covers it, leaves alone one that does not, never stays over its own menu
// or boxes, and never takes the top from another copy's clock.
#include <optional>
#include <string>
#include <vector>

#include "Stacking.h"
#include "WindowTestFixture.h"

namespace {

// Another program's window, placed relative to the clock's top-left corner.
struct OtherWindow {
  const char* name;
  int dx, dy, width, height;
  bool covers;
  // Whether a tick puts the clock over it: the Windows program raises at every tick.
  bool raisedOverOnLinux, raisedOverOnWindows;
};

class AfterATick : public WindowTest, public testing::WithParamInterface<OtherWindow> {};

TEST_P(AfterATick, TheClockIsOverAnotherProgramsWindowOnlyIfThatCoveredIt) {
  const OtherWindow& other = GetParam();
  const HWND window = desktop.OpenOtherProgramWindow(
      {Window().Left + other.dx, Window().Top + other.dy, other.width, other.height});
  ASSERT_TRUE(desktop.IsAbove(window, form));
  Seconds(1);
  // A window beside the clock is left over it by the Linux program: a raise costs it a wake-up.
#ifdef _WIN32
  EXPECT_EQ(desktop.IsAbove(form, window), other.raisedOverOnWindows);
#else
  EXPECT_EQ(desktop.IsAbove(form, window), other.raisedOverOnLinux);
#endif
  if (!other.covers) return;
  // It takes the top back; the next second the clock is over it again.
  desktop.BringToTop(window);
  Seconds(1);
  EXPECT_TRUE(desktop.IsAbove(form, window));
}

INSTANTIATE_TEST_SUITE_P(
    Raise, AfterATick,
    testing::Values(OtherWindow{"FullScreen", -1860, -1056, 1920, 1080, true, true, true},
                    OtherWindow{"OverItsTopLeftCorner", -10, -10, 11, 11, true, true, true},
                    OtherWindow{"TouchingItsLeftEdge", -100, 0, 100, 24, false, false, true},
                    OtherWindow{"TouchingItsTopEdge", 0, -50, 60, 50, false, false, true},
                    OtherWindow{"ElsewhereOnTheScreen", -1000, -500, 300, 200, false, false, true}),
    [](const testing::TestParamInfo<OtherWindow>& test) { return std::string(test.param.name); });

// The program's own window open over the clock: "Menu", "CustomTimeDialog" or "AboutBox".
class WhileItsOwnWindowIsOpen : public WindowTest,
                                public testing::WithParamInterface<std::string> {};

TEST_P(WhileItsOwnWindowIsOpen, TheClockComesBackOverAnotherProgramButStaysUnderIt) {
  // In the middle of the screen, where the boxes open and the menu opens over the clock's lower
  // right quarter; another program's window over its top-left corner, clear of its middle.
  desktop.MoveBySystem(form, 930, 528);
  const HWND other = desktop.OpenOtherProgramWindow({900, 500, 40, 40});
  bool checked = false;
  const std::string& name = GetParam();
  const auto whileOpen = [&](HWND own) {
    const ui::Rect clock = desktop.AreaOf(form), area = desktop.AreaOf(own);
    ASSERT_TRUE(area.Left < clock.Left + clock.Width && clock.Left < area.Left + area.Width &&
                area.Top < clock.Top + clock.Height && clock.Top < area.Top + area.Height)
        << "it does not overlap the clock";
    ASSERT_TRUE(desktop.IsAbove(own, other));
    Seconds(1);
    EXPECT_TRUE(desktop.IsAbove(form, other)) << "the covered clock was not raised";
    EXPECT_TRUE(desktop.IsAbove(own, form)) << "the clock was raised over its own window";
    // Stacked over it by someone else (a window manager may put a new box under an unmanaged
    // window), the clock goes back under it.
    desktop.BringToTop(form);
    Seconds(1);
    EXPECT_TRUE(desktop.IsAbove(own, form)) << "the clock stays over its own window";
    EXPECT_TRUE(desktop.IsAbove(form, other));
    // Found just under it, the clock is left there; the Windows program places its box (not its
    // menu) on top again, which mutter may have stacked under the clock.
    const int raises = desktop.At(form).raises;
    Seconds(1);
    EXPECT_EQ(desktop.At(form).raises, raises + 1);
    EXPECT_TRUE(desktop.IsAbove(own, form));
#ifdef _WIN32
    EXPECT_EQ(desktop.At(own).placedAgain, name == "Menu" ? 0 : 1);
#else
    EXPECT_EQ(desktop.At(own).placedAgain, 0);
#endif
    checked = true;
  };
  if (name == "Menu") {
    desktop.menuAnswers.push_back([&](const headless::MenuShown& menu) {
      whileOpen(menu.window);
      return std::optional<std::size_t>();
    });
    desktop.Click(mbRight, MiddleX(), MiddleY());
  } else if (name == "CustomTimeDialog") {
    desktop.queryAnswers.push_back([&](const headless::QueryShown& query) {
      whileOpen(query.window);
      return std::optional<std::string>();
    });
    Choose("Custom time");
  } else {
    desktop.whileMessageShown = [&](const headless::MessageShown& box) { whileOpen(box.window); };
    Choose("About");
  }
  EXPECT_TRUE(checked);
}

INSTANTIATE_TEST_SUITE_P(Raise, WhileItsOwnWindowIsOpen,
                         testing::Values("Menu", "CustomTimeDialog", "AboutBox"),
                         [](const testing::TestParamInfo<std::string>& test) {
                           return test.param;
                         });

// A screen locker or screensaver: an unmanaged window over a whole monitor while another program
// holds the keyboard and the pointer. The clock stays under it, still, and is back once it ends.
struct FullScreenWindow {
  const char* name;
  bool unmanaged, inputHeld;
  bool locksTheScreen;
};

class UnderAFullScreenWindow : public WindowTest,
                               public testing::WithParamInterface<FullScreenWindow> {};

TEST_P(UnderAFullScreenWindow, TheClockStaysUnderItOnlyIfItLocksTheScreen) {
  const FullScreenWindow& full = GetParam();
  desktop.inputHeldByAnother = full.inputHeld;
  const ui::Rect screen{0, 0, desktop.screenWidth, desktop.screenHeight};
  const HWND window =
      full.unmanaged ? desktop.OpenUnmanagedWindow(screen) : desktop.OpenOtherProgramWindow(screen);
  Seconds(2);
  EXPECT_EQ(desktop.IsAbove(window, form), full.locksTheScreen);
  // Asked only of a window that could lock the screen.
  EXPECT_EQ(desktop.inputQuestions > 0, full.unmanaged);
  // Unlocked: the locker lets the input go, then goes.
  desktop.inputHeldByAnother = false;
  Seconds(1);
  EXPECT_TRUE(desktop.IsAbove(form, window));
}

INSTANTIATE_TEST_SUITE_P(
    Raise, UnderAFullScreenWindow,
    testing::Values(FullScreenWindow{"ScreenLocker", true, true, true},
                    FullScreenWindow{"UnmanagedTakingNoInput", true, false, false},
                    FullScreenWindow{"ManagedHoldingTheInput", false, true, false}),
    [](const testing::TestParamInfo<FullScreenWindow>& test) {
      return std::string(test.param.name);
    });

using OverAScreenLocker = WindowTest;

TEST_F(OverAScreenLocker, TheClockGoesUnderIt) {
  desktop.inputHeldByAnother = true;
  const HWND locker =
      desktop.OpenUnmanagedWindow({0, 0, desktop.screenWidth, desktop.screenHeight});
  desktop.BringToTop(form);
  Seconds(1);
  EXPECT_TRUE(desktop.IsAbove(locker, form));
}

using BesideAnotherCopy = WindowTest;

TEST_F(BesideAnotherCopy, TheClockStaysUnderAnotherCopysClockOverItAndComesBackJustUnderIt) {
  // Another copy's clock dragged over this one, from above and to the left.
  const HWND copy =
      desktop.OpenOtherCopyForm({Window().Left - 20, Window().Top - 10, Window().Width, 24});
  Seconds(3);
  EXPECT_TRUE(desktop.IsAbove(copy, form)) << "the clock took the top from the other clock";
  // Another program covers both: the clock comes back no higher than just under the other clock,
  // which comes back over it by the same rule.
  const HWND other = desktop.OpenOtherProgramWindow({0, 0, 1920, 1080});
  Seconds(1);
  EXPECT_TRUE(desktop.IsAbove(copy, form)) << "the clock went over the other clock";
  desktop.BringToTop(copy);
  Seconds(1);
  EXPECT_TRUE(desktop.IsAbove(form, other)) << "the covered clock was not raised";
  EXPECT_TRUE(desktop.IsAbove(copy, form)) << "the clock went over the other clock";
}

}  // namespace
