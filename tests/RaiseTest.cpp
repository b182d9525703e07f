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
};

class AfterATick : public WindowTest, public testing::WithParamInterface<OtherWindow> {};

TEST_P(AfterATick, TheClockIsOverAnotherProgramsWindowOnlyIfThatCoveredIt) {
  const OtherWindow& other = GetParam();
  const HWND window = desktop.OpenOtherProgramWindow(
      {Window().Left + other.dx, Window().Top + other.dy, other.width, other.height});
  ASSERT_TRUE(desktop.IsAbove(window, form));
  Seconds(1);
  // A window beside the clock is left over it: a raise costs the Linux clock a wake-up.
  EXPECT_EQ(desktop.IsAbove(form, window), other.covers);
  if (!other.covers) return;
  // It takes the top back; the next second the clock is over it again.
  desktop.BringToTop(window);
  Seconds(1);
  EXPECT_TRUE(desktop.IsAbove(form, window));
}

INSTANTIATE_TEST_SUITE_P(
    Raise, AfterATick,
    testing::Values(OtherWindow{"FullScreen", -1860, -1056, 1920, 1080, true},
                    OtherWindow{"OverItsTopLeftCorner", -10, -10, 11, 11, true},
                    OtherWindow{"TouchingItsLeftEdge", -100, 0, 100, 24, false},
                    OtherWindow{"TouchingItsTopEdge", 0, -50, 60, 50, false},
                    OtherWindow{"ElsewhereOnTheScreen", -1000, -500, 300, 200, false}),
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
  const auto whileOpen = [&](HWND own) {
    const ui::MonitorArea clock = desktop.AreaOf(form), area = desktop.AreaOf(own);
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
    checked = true;
  };
  const std::string& name = GetParam();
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

// Another copy's clock (a peer) is neither another program's window nor one of ours: over the
// form it never makes it raise, and a raise puts the form no higher than just under it.
TEST(PlanRaise, APeerOverTheFormKeepsItsPlaceThere) {
  using W = ui::StackedWindow;
  const W form{0, 0, 60, 24, true, false, false};
  const W hiddenForm{0, 0, 60, 24, false, false, false};
  const W peer{-10, -10, 60, 24, true, false, true};
  const W peerAway{100, 100, 60, 24, true, false, true};
  const W hiddenPeer{-10, -10, 60, 24, false, false, true};
  const W other{-100, -100, 200, 200, true, false, false};
  const W menu{30, 12, 150, 288, true, true, false};
  struct Case {
    const char* what;
    std::vector<W> stack;  // bottom to top; the form is the first
    bool raise;
    std::optional<std::size_t> under;
  } cases[] = {
      {"a peer over it", {form, peer}, false, 1},
      {"a peer over it, another program over both", {form, peer, other}, true, 1},
      {"another program between it and a peer over it", {form, other, peer}, true, 2},
      {"two peers over it: under the lower", {form, peer, peer, other}, true, 1},
      {"a peer over it that does not overlap it", {form, peerAway, other}, true, std::nullopt},
      {"a peer over it that is not shown", {form, hiddenPeer, other}, true, std::nullopt},
      {"its menu under a peer over it", {form, menu, peer, other}, true, 1},
      {"a peer under its menu over it", {form, peer, menu, other}, true, 1},
      {"not shown yet, under a peer", {hiddenForm, peer}, true, 1},
  };
  for (const Case& c : cases) {
    const ui::RaisePlan plan = ui::PlanRaise(c.stack, 0);
    EXPECT_EQ(plan.Raise, c.raise) << c.what;
    EXPECT_EQ(plan.Under, c.under) << c.what;
    for (const std::size_t covering : plan.CoveredBy)
      EXPECT_FALSE(c.stack[covering].Peer) << c.what << ": a peer counted as covering it";
  }
  // A peer under the form: the form stays over it, and goes back over it when covered.
  const std::vector<W> underIt{peer, form, other};
  EXPECT_EQ(ui::PlanRaise(underIt, 1).Under, std::nullopt);
  EXPECT_FALSE(ui::PlanRaise({peer, form}, 1).Raise);
}

// A screen locker hides the session: over the form it keeps the form under it whatever else is
// there, and a form found over it goes just under it.
TEST(PlanRaise, AScreenLockerKeepsTheFormUnderIt) {
  using W = ui::StackedWindow;
  const W form{0, 0, 60, 24, true, false, false};
  const W hiddenForm{0, 0, 60, 24, false, false, false};
  const W locker{0, 0, 1920, 1080, true, false, false, true};
  const W hiddenLocker{0, 0, 1920, 1080, false, false, false, true};
  const W lockerElsewhere{1920, 0, 1920, 1080, true, false, false, true};
  const W other{-100, -100, 200, 200, true, false, false};
  const W menu{30, 12, 150, 288, true, true, false};
  struct Case {
    const char* what;
    std::vector<W> stack;  // bottom to top
    std::size_t form;
    bool raise;
    std::optional<std::size_t> under;
  } cases[] = {
      {"a locker over it", {form, locker}, 0, false, std::nullopt},
      {"another program between it and a locker", {form, other, locker}, 0, false, std::nullopt},
      {"another program over the locker over it", {form, locker, other}, 0, false, std::nullopt},
      {"its menu over it, under a locker", {form, menu, locker}, 0, false, std::nullopt},
      {"not shown yet, under a locker", {hiddenForm, locker}, 0, false, std::nullopt},
      {"over a locker: just under it", {locker, form}, 1, true, 0},
      {"over two lockers: under the lower", {locker, locker, other, form}, 3, true, 0},
      {"a locker that is not shown", {form, hiddenLocker, other}, 0, true, std::nullopt},
      {"a locker on another monitor", {form, lockerElsewhere, other}, 0, true, std::nullopt},
  };
  for (const Case& c : cases) {
    const ui::RaisePlan plan = ui::PlanRaise(c.stack, c.form);
    EXPECT_EQ(plan.Raise, c.raise) << c.what;
    EXPECT_EQ(plan.Under, c.under) << c.what;
  }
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
