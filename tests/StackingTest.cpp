// Where the raise each second puts the form (ui::DecideRaise) and what counts as a screen locker
// (ui::ScreenLockerCandidates), by both programs' policies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Stacking.h"

namespace {

using W = ui::StackedWindow;

// The decision in words, for tables and messages: "stay", "top", "under 2", "stay, box 1 again".
std::string Described(const ui::RaiseDecision& decision) {
  switch (decision.Do) {
    case ui::RaiseDecision::Action::GoToTop:
      return "top";
    case ui::RaiseDecision::Action::GoUnder:
      return "under " + std::to_string(decision.Under);
    case ui::RaiseDecision::Action::Stay:
      break;
  }
  if (!decision.PlaceAgain) return "stay";
  return "stay, box " + std::to_string(*decision.PlaceAgain) + " again";
}

const std::vector<ui::Rect> kMonitors{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};

// The clock in the primary's bottom-right corner, and windows about it.
const W form{.Left = 1850, .Top = 1046, .Width = 60, .Height = 24, .Ours = true, .Topmost = true};
const W hiddenForm{.Left = 1850,
                   .Top = 1046,
                   .Width = 60,
                   .Height = 24,
                   .Shown = false,
                   .Ours = true,
                   .Topmost = true};
const W other{.Left = 1800, .Top = 1000, .Width = 80, .Height = 60};  // over its top-left corner
const W hiddenOther{.Left = 1800, .Top = 1000, .Width = 80, .Height = 60, .Shown = false};
const W otherAway{.Left = 100, .Top = 100, .Width = 300, .Height = 200};
const W menu{.Left = 1880, .Top = 800, .Width = 150, .Height = 270, .Ours = true, .Topmost = true};
const W box{.Left = 1700,
            .Top = 1000,
            .Width = 320,
            .Height = 130,
            .Ours = true,
            .Box = true,
            .Topmost = true};
const W boxNotTopmost{
    .Left = 1700, .Top = 1000, .Width = 320, .Height = 130, .Ours = true, .Box = true};
const W peer{.Left = 1840,
             .Top = 1036,
             .Width = 60,
             .Height = 24,
             .Peer = true,
             .Topmost = true,
             .Unmanaged = true};
const W peerAway{.Left = 100,
                 .Top = 100,
                 .Width = 60,
                 .Height = 24,
                 .Peer = true,
                 .Topmost = true,
                 .Unmanaged = true};
const W hiddenPeer{.Left = 1840,
                   .Top = 1036,
                   .Width = 60,
                   .Height = 24,
                   .Shown = false,
                   .Peer = true,
                   .Topmost = true,
                   .Unmanaged = true};

// Each stack by both programs' policies: the Linux program raises a form found out of place, the
// Windows program at every tick and within Windows' topmost band.
TEST(DecideRaise, PutsTheFormUnderItsOwnWindowsAndPeersOverItByEachProgramsPolicy) {
  struct Case {
    const char* what;
    std::vector<W> stack;  // bottom to top
    std::size_t form;
    const char *onLinux, *onWindows;
  } cases[] = {
      {"alone", {form}, 0, "stay", "top"},
      {"another program's window beside it", {form, otherAway}, 0, "stay", "top"},
      {"another program's window over it", {form, other}, 0, "top", "top"},
      {"a hidden window over it", {form, hiddenOther}, 0, "stay", "top"},
      {"not shown yet", {hiddenForm}, 0, "top", "top"},
      // Its own windows over it: it stays just under them, and goes there from anywhere else.
      {"just under its menu", {form, menu}, 0, "stay", "stay"},
      {"just under its box", {form, box}, 0, "stay", "stay, box 1 again"},
      {"just under its box, a hidden window between",
       {form, hiddenOther, box},
       0,
       "stay",
       "stay, box 2 again"},
      {"covered, just under its box", {form, box, other}, 0, "stay", "stay, box 1 again"},
      {"another program between it and its box", {form, other, box}, 0, "under 2", "under 2"},
      {"over its box", {box, form}, 1, "under 0", "under 0"},
      {"over its menu, under its box", {menu, form, box}, 1, "under 0", "under 0"},
      {"not shown yet, just under its menu", {hiddenForm, menu}, 0, "under 1", "under 1"},
      // A topmost form never goes under a window that is not topmost on Windows.
      {"over a box that is not topmost", {boxNotTopmost, form}, 1, "under 0", "stay"},
      {"another program between it and a box that is not topmost",
       {form, other, boxNotTopmost},
       0,
       "under 2",
       "stay"},
      {"just under a box that is not topmost", {form, boxNotTopmost}, 0, "stay", "stay"},
      // Another copy's clock keeps its place over it.
      {"a peer over it", {form, peer}, 0, "stay", "stay"},
      {"a peer over it, another program over both", {form, peer, other}, 0, "stay", "stay"},
      {"another program between it and a peer over it",
       {form, other, peer},
       0,
       "under 2",
       "under 2"},
      {"two peers over it, another program over them",
       {form, other, peer, peer},
       0,
       "under 2",
       "under 2"},
      {"a peer away from it, another program over it", {form, peerAway, other}, 0, "top", "top"},
      {"a hidden peer, another program over it", {form, hiddenPeer, other}, 0, "top", "top"},
      {"its menu under a peer over it", {form, other, menu, peer}, 0, "under 2", "under 2"},
      {"a peer under its menu over it", {form, other, peer, menu}, 0, "under 2", "under 2"},
      {"not shown yet, just under a peer", {hiddenForm, peer}, 0, "under 1", "under 1"},
      {"over a peer, covered", {peer, form, other}, 1, "top", "top"},
      {"over a peer", {peer, form}, 1, "stay", "top"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Described(ui::DecideRaise(c.stack, c.form, kMonitors, ui::kLinuxProgramRaise)),
              c.onLinux)
        << "Linux: " << c.what;
    EXPECT_EQ(Described(ui::DecideRaise(c.stack, c.form, kMonitors, ui::kWindowsProgramRaise)),
              c.onWindows)
        << "Windows: " << c.what;
  }
  EXPECT_THROW(ui::DecideRaise({form}, 1, kMonitors, ui::kLinuxProgramRaise), std::out_of_range);
}

TEST(DecideRaise, NamesTheWindowsOfOtherProgramsThatCoverTheForm) {
  const ui::RaiseDecision decision =
      ui::DecideRaise({other, form, otherAway, peer, other, hiddenOther, other}, 1, kMonitors,
                      ui::kLinuxProgramRaise);
  EXPECT_EQ(decision.CoveredBy, (std::vector<std::size_t>{4, 6}));
}

// The Linux program maps a form anew as it raises it over another program's unmanaged window
// (mutter draws those in the order they were mapped); over a managed one, a peer, or a window away
// from it, not. The Windows program never does.
TEST(DecideRaise, MapsTheFormAgainOverAnotherProgramsUnmanagedWindowOnLinuxOnly) {
  W unmanaged = other;
  unmanaged.Unmanaged = true;
  W unmanagedAway = otherAway;
  unmanagedAway.Unmanaged = true;
  const struct {
    const char* what;
    std::vector<W> stack;
    std::size_t form;
    bool mapAgain;
  } cases[] = {
      {"under an unmanaged window", {form, unmanaged}, 0, true},
      {"under a managed and an unmanaged one", {form, other, unmanaged}, 0, true},
      {"under its menu and an unmanaged one", {form, unmanaged, menu}, 0, true},
      {"under a managed window", {form, other}, 0, false},
      {"under a peer", {form, peer}, 0, false},
      {"an unmanaged window away from it", {form, unmanagedAway, other}, 0, false},
      {"over an unmanaged window", {unmanaged, form}, 1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::DecideRaise(c.stack, c.form, kMonitors, ui::kLinuxProgramRaise).MapAgain,
              c.mapAgain)
        << c.what;
    EXPECT_FALSE(ui::DecideRaise(c.stack, c.form, kMonitors, ui::kWindowsProgramRaise).MapAgain)
        << c.what;
  }
}

// Another copy's form is told only by its name, which the Linux program reads only of an unmanaged
// window over the form that overlaps it.
TEST(DecideRaise, AsksWhetherAWindowIsAPeerOnlyOfAnUnmanagedOneOverTheForm) {
  W unmanaged = other;
  unmanaged.Unmanaged = true;
  W unmanagedAway = otherAway;
  unmanagedAway.Unmanaged = true;
  const std::vector<W> stack{unmanaged, form, other, unmanagedAway, menu, unmanaged, unmanaged};
  for (const bool peers : {false, true}) {
    std::vector<std::size_t> asked;
    ui::StackQuestions questions;
    questions.IsPeer = [&](std::size_t index) {
      asked.push_back(index);
      return peers && index == 5;
    };
    const ui::RaiseDecision decision =
        ui::DecideRaise(stack, 1, kMonitors, ui::kLinuxProgramRaise, questions);
    EXPECT_EQ(asked, (std::vector<std::size_t>{5, 6})) << peers;
    // Under its menu either way; the peer is not one of those that cover it.
    EXPECT_EQ(Described(decision), "under 4") << peers;
    const std::vector<std::size_t> covering =
        peers ? std::vector<std::size_t>{2, 6} : std::vector<std::size_t>{2, 5, 6};
    EXPECT_EQ(decision.CoveredBy, covering) << peers;
  }
}

// A screen locker: an unmanaged window of another program over a whole monitor, overlapping the
// form, while another program holds the keyboard and the pointer.
const W locker{.Width = 1920, .Height = 1080, .Unmanaged = true};
const W lockerLarger{.Left = -10, .Top = -10, .Width = 1940, .Height = 1100, .Unmanaged = true};
const W managedFullScreen{.Width = 1920, .Height = 1080};
const W unmanagedShort{.Width = 1920, .Height = 1079, .Unmanaged = true};
const W hiddenLocker{.Width = 1920, .Height = 1080, .Shown = false, .Unmanaged = true};
const W lockerOfTheOtherMonitor{.Left = 1920, .Width = 1280, .Height = 1024, .Unmanaged = true};
const W ourUnmanaged{.Width = 1920, .Height = 1080, .Ours = true, .Unmanaged = true};

TEST(ScreenLockerCandidates, AreUnmanagedWindowsOfOthersOverAWholeMonitorThatOverlapTheForm) {
  W peerOverTheMonitor = locker;
  peerOverTheMonitor.Peer = true;
  struct Case {
    const char* what;
    std::vector<W> stack;  // bottom to top
    std::size_t form;
    std::vector<std::size_t> candidates;
  } cases[] = {
      {"one over the monitor", {form, locker}, 0, {1}},
      {"one larger than the monitor", {form, lockerLarger}, 0, {1}},
      {"one under the form", {locker, form}, 1, {0}},
      {"two", {form, locker, other, locker}, 0, {1, 3}},
      {"a managed window over the monitor", {form, managedFullScreen}, 0, {}},
      {"one a pixel short of the monitor", {form, unmanagedShort}, 0, {}},
      {"one not shown", {form, hiddenLocker}, 0, {}},
      {"one over the other monitor", {form, lockerOfTheOtherMonitor}, 0, {}},
      {"one of ours", {form, ourUnmanaged}, 0, {}},
      {"a peer", {form, peerOverTheMonitor}, 0, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ui::ScreenLockerCandidates(c.stack, c.form, kMonitors), c.candidates) << c.what;
}

// A screen locker hides the session: over the form it keeps the form under it whatever else is
// there, and a form found over it goes just under it. Who holds the input is asked once, and only
// when a window could be a screen locker.
TEST(DecideRaise, KeepsTheFormUnderAScreenLockerWhileAnotherProgramHoldsTheInput) {
  struct Case {
    const char* what;
    std::vector<W> stack;  // bottom to top
    std::size_t form;
    bool held;
    const char *onLinux, *onWindows;
    int asked;
  } cases[] = {
      {"a locker over it", {form, locker}, 0, true, "stay", "stay", 1},
      {"another program between it and a locker",
       {form, other, locker},
       0,
       true,
       "stay",
       "stay",
       1},
      {"another program over the locker", {form, locker, other}, 0, true, "stay", "stay", 1},
      {"its menu over it, under a locker", {form, menu, locker}, 0, true, "stay", "stay", 1},
      {"not shown yet, under a locker", {hiddenForm, locker}, 0, true, "stay", "stay", 1},
      {"over a locker", {locker, form}, 1, true, "under 0", "under 0", 1},
      {"over two lockers", {locker, locker, other, form}, 3, true, "under 0", "under 0", 1},
      // A full-screen window that takes no input from the rest of the desktop is none.
      {"the input not held", {form, locker}, 0, false, "top", "top", 1},
      {"the input not held, over it", {locker, form}, 1, false, "stay", "top", 1},
      {"a managed full-screen window", {form, managedFullScreen}, 0, true, "top", "top", 0},
      {"another program's window", {form, other}, 0, true, "top", "top", 0},
  };
  for (const Case& c : cases) {
    for (const bool windows : {false, true}) {
      int asked = 0;
      ui::StackQuestions questions;
      questions.InputHeldByAnother = [&] {
        ++asked;
        return c.held;
      };
      const ui::RaiseDecision decision =
          ui::DecideRaise(c.stack, c.form, kMonitors,
                          windows ? ui::kWindowsProgramRaise : ui::kLinuxProgramRaise, questions);
      EXPECT_EQ(Described(decision), windows ? c.onWindows : c.onLinux)
          << (windows ? "Windows: " : "Linux: ") << c.what;
      EXPECT_EQ(asked, c.asked) << c.what;
    }
  }
  // Without the question, no window is a screen locker.
  EXPECT_EQ(Described(ui::DecideRaise({form, locker}, 0, kMonitors, ui::kLinuxProgramRaise)),
            "top");
}

}  // namespace
