// The boxes and the custom-time dialog of both programs (the Linux one and Dorvane.exe under Wine),
// in a real X session under each window manager of the suite: every way a desktop offers to close
// them, how they look, and that nothing done to them hides the clock. What cannot apply to one
// program or desktop is declared beside the scenario.
#include <gtest/gtest.h>

// After GoogleTest: Xlib defines macros (None, Bool) that its names would clash with.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "OnTheDesktop.h"
#include "Scenario.h"

namespace {
using namespace e2e;

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kLightBackground{246, 245, 244};  // the Linux program's boxes on a light desktop

enum class Box { About, Warning, Error, CustomTime };
enum class Way { Ok, Cancel, Enter, Escape, CloseButton, AltF4, CloseRequest };

std::string NameOf(Box box) {
  switch (box) {
    case Box::About:
      return "About";
    case Box::Warning:
      return "Warning";
    case Box::Error:
      return "Error";
    case Box::CustomTime:
      return "CustomTime";
  }
  return "";
}

std::string NameOf(Way way) {
  switch (way) {
    case Way::Ok:
      return "Ok";
    case Way::Cancel:
      return "Cancel";
    case Way::Enter:
      return "Enter";
    case Way::Escape:
      return "Escape";
    case Way::CloseButton:
      return "CloseButton";
    case Way::AltF4:
      return "AltF4";
    case Way::CloseRequest:
      return "CloseRequest";
  }
  return "";
}

bool Has(const std::vector<std::string>& atoms, const std::string& atom) {
  return std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
}

// The boxes' scenarios: the program brought to the box a user meets.
class Dialogs : public OnTheDesktop {
 protected:
  // The process that shows the box.
  Process& Started() { return *program_; }
  ::Window Clock() const { return clock_; }

  // Brings up the box as a user meets it; returns its window. The error box is the one the
  // program shows when the system refuses it a timer at start; there is no clock then.
  ::Window Open(Box box) {
    if (box == Box::Error) {
      program_ = &desktop.TheProgram().LaunchRefusedATimer();
      return desktop.WaitForWindowNamed(kBoxTitle);
    }
    clock_ = StartClock();
    program_ = &desktop.LastStarted();
    if (box == Box::About) {
      ChooseRow(clock_, kAboutRow);
      return desktop.WaitForWindowNamed(kBoxTitle);
    }
    ChooseRow(clock_, kCustomTimeRow);
    const ::Window query = desktop.WaitForWindowNamed(kQueryTitle);
    if (box == Box::CustomTime) return query;
    RequireFocus(query);
    input.Type("0");
    input.Key(XK_Return);
    return desktop.WaitForWindowNamed(kBoxTitle);
  }

  // The keys go to the box from here on; a box that never gets them ends the scenario.
  void RequireFocus(::Window window) {
    if (!desktop.WaitForFocus(window))
      throw std::runtime_error("the box did not get the focus: it is at \"" +
                               windows.Title(windows.Focus()) + "\"");
  }

  void ClickAt(int x, int y) {
    input.MoveTo(x, y);
    input.Click(1);
  }

 private:
  Process* program_ = nullptr;
  ::Window clock_ = 0;
};

// ---- every box closes by every way, and closing one is its OK or Cancel ----

struct Closing {
  Box box;
  Way way;
};

class BoxCloses : public Dialogs, public testing::WithParamInterface<Closing> {};

// Wine has no way to refuse one program its timer, so the start-up error box cannot be brought up
// under it.
SCENARIOS("EveryWay/BoxCloses.*/Error*:Dialogs/EachBox.*/Error").OnlyFor(kLinux);
// Every day: the custom time cancelled or asked to close, the About box's close button, the
// warning by Alt+F4.
SCENARIOS(
    "EveryWay/BoxCloses.AndTheProgramGoesOn/CustomTimeByCancel:"
    "EveryWay/BoxCloses.AndTheProgramGoesOn/CustomTimeByCloseRequest:"
    "EveryWay/BoxCloses.AndTheProgramGoesOn/AboutByCloseButton:"
    "EveryWay/BoxCloses.AndTheProgramGoesOn/WarningByAltF4")
    .Everyday();
// The suite's input (XTest) reaches only X clients under gnome-shell 43's Xwayland (22.1): a click
// on the close button gnome-shell draws in an X window's title bar does nothing (an xmessage
// window stayed open, and its own button, an X client's, closed it), and mutter's remote desktop
// interface moved no pointer here (relative moves left it in the middle of the screen; absolute
// ones need a screen cast, which needs PipeWire). Alt+F4 is typed on gnome-shell's own keyboard
// through that interface.
SCENARIOS("EveryWay/BoxCloses.*/*ByCloseButton")
    .NotUnder("gnome-wayland", "the suite's clicks reach no title bar gnome-shell draws");
TEST_P(BoxCloses, AndTheProgramGoesOn) {
  const auto [box, way] = GetParam();
  const ::Window window = Open(box);
  RequireFocus(window);
  if (box == Box::CustomTime) input.Type("1");  // replaces the selected text
  if (box != Box::Error) {
    EXPECT_TRUE(desktop.WaitForTick(Clock())) << "the clock ticks behind the box";
  }

  const Rect r = windows.Geometry(window);
  switch (way) {
    case Way::Ok:
    case Way::Cancel: {
      const Point button =
          desktop.TheProgram().ButtonCentre(window, way == Way::Ok ? "OK" : "Cancel");
      ClickAt(button.x, button.y);
      break;
    }
    case Way::Enter:
      input.Key(XK_Return);
      break;
    case Way::Escape:
      input.Key(XK_Escape);
      break;
    case Way::CloseButton: {
      // openbox's close button ends its title bar, on the right.
      const auto frame = windows.Cardinals(window, "_NET_FRAME_EXTENTS");  // left right top bottom
      ASSERT_EQ(frame.size(), 4u);
      const int titleBar = static_cast<int>(frame[2]);
      // Clicked once it shows, as a person aims at it: a window manager that lays out its title
      // bar as it first draws it (mutter's) finds no button under a click that comes before.
      const Rect buttons{r.x + r.width - 40, r.y - titleBar, 40, titleBar};
      EXPECT_TRUE(Eventually(
          "the title bar's buttons drawn",
          [&] {
            const Image bar = capture.Screen(buttons);
            return bar.Count(bar.At(0, 0), 30) < bar.Width() * bar.Height();
          },
          10s));
      input.WindowManagerClick(r.x + r.width - 8, r.y - titleBar / 2);
      break;
    }
    case Way::AltF4:
      input.WindowManagerShortcut(XK_Alt_L, XK_F4);
      break;
    case Way::CloseRequest:
      // The window manager then sends the box WM_DELETE_WINDOW.
      windows.AskWindowManager(window, "_NET_CLOSE_WINDOW", {CurrentTime, 1});
      break;
  }
  EXPECT_TRUE(Eventually(
      "the box to close", [&] { return !windows.Viewable(window); }, 30s,
      [&] {
        const Point pointer = input.Pointer();
        return "the box " + std::to_string(window) + " still open at " +
               testing::PrintToString(windows.Geometry(window)) + " (at " +
               testing::PrintToString(r) + " before); the keyboard at \"" +
               windows.Title(windows.Focus()) + "\" (" + std::to_string(windows.Focus()) +
               "); the pointer at " + std::to_string(pointer.x) + "," + std::to_string(pointer.y);
      }));

  if (box == Box::Error) {
    // The error ends the start; its box closed, the program exits normally.
    ASSERT_TRUE(WaitFor([&] { return Started().Poll().has_value(); }));
    EXPECT_EQ(Started().Poll(), std::optional<int>(0));
    return;
  }
  ASSERT_TRUE(desktop.WaitForTick(Clock()));
  EXPECT_FALSE(Started().Poll().has_value()) << "the program ended";
  const bool confirmed = way == Way::Ok || way == Way::Enter;
  if (box == Box::CustomTime) {
    EXPECT_TRUE(desktop.WaitUntilShows(Clock(), confirmed ? kGreen : kRed))
        << (confirmed ? "one minute was not started" : "a closed dialog changed the count");
  }

  // Another program's window takes the keyboard; nothing in the program takes it back.
  Display* display = session.Dpy();
  const ::Window other =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 100, 100, 200, 100, 0, 0,
                          WhitePixel(display, DefaultScreen(display)));
  XStoreName(display, other, "another program");
  XMapWindow(display, other);
  XSync(display, False);
  ASSERT_TRUE(WaitFor([&] { return windows.Viewable(other); }));
  XSetInputFocus(display, other, RevertToParent, CurrentTime);
  XSync(display, False);
  EXPECT_TRUE(desktop.WaitForTick(Clock()));
  EXPECT_TRUE(desktop.WaitForTick(Clock()));
  EXPECT_EQ(windows.Focus(), other);
  XDestroyWindow(display, other);
  XSync(display, False);
}

std::vector<Closing> EveryBoxByEveryWay() {
  std::vector<Closing> cases;
  for (Box box : {Box::About, Box::Warning, Box::Error, Box::CustomTime})
    for (Way way : {Way::Ok, Way::Cancel, Way::Enter, Way::Escape, Way::CloseButton, Way::AltF4,
                    Way::CloseRequest})
      if (way != Way::Cancel || box == Box::CustomTime) cases.push_back({box, way});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryWay, BoxCloses, testing::ValuesIn(EveryBoxByEveryWay()),
                         [](const testing::TestParamInfo<Closing>& test) {
                           return NameOf(test.param.box) + "By" + NameOf(test.param.way);
                         });

// ---- each box is a fixed-size dialog of the clock, centred, and cannot take the clock away ----

class EachBox : public Dialogs, public testing::WithParamInterface<Box> {};

TEST_P(EachBox, IsAFixedSizeDialogOfTheClockCentredOnTheScreen) {
  const Box box = GetParam();
  const ::Window window = Open(box);
  // Centred on the screen (below its title bar), once placed: Wine can map a message box at the
  // size it was made with and give the X window its own size a moment later.
  Rect r;
  EXPECT_TRUE(Eventually(
      "the box centred on the screen",
      [&] {
        r = windows.Geometry(window);
        return std::abs(r.x + r.width / 2 - session.ScreenWidth() / 2) <= 2 &&
               std::abs(r.y + r.height / 2 - session.ScreenHeight() / 2) <= 30;
      },
      30s, [&] { return "at " + testing::PrintToString(r); }));

  EXPECT_TRUE(Has(windows.AtomList(window, "_NET_WM_WINDOW_TYPE"), "_NET_WM_WINDOW_TYPE_DIALOG"));
  if (box != Box::Error) {
    // Over the clock, which stays on top, the box does too (ui::RulesForABox).
    EXPECT_TRUE(Eventually(
        "the box kept on top",
        [&] { return Has(windows.AtomList(window, "_NET_WM_STATE"), "_NET_WM_STATE_ABOVE"); }, 30s,
        [&] {
          return "_NET_WM_STATE " +
                 testing::PrintToString(windows.AtomList(window, "_NET_WM_STATE"));
        }));
  }
  if (box != Box::Error) {  // the error box comes before the clock exists
    // The clock's, or another window of the program's (Windows gives its boxes the hidden
    // application window).
    const auto owner = windows.Cardinals(window, "WM_TRANSIENT_FOR");
    ASSERT_EQ(owner.size(), 1u);
    if (owner.front() != Clock()) {
      const auto pid = windows.Cardinals(Clock(), "_NET_WM_PID");
      ASSERT_EQ(pid.size(), 1u);
      EXPECT_EQ(windows.Cardinals(owner.front(), "_NET_WM_PID"), pid);
    }
  }
  // Fixed size: minimum and maximum sizes (items 5 to 8) both the window's own.
  const auto size = windows.Cardinals(window, "WM_NORMAL_HINTS");
  ASSERT_GE(size.size(), 9u);
  EXPECT_TRUE((size[0] & (PMinSize | PMaxSize)) == (PMinSize | PMaxSize));
  EXPECT_EQ(std::vector<unsigned long>(size.begin() + 5, size.begin() + 9),
            (std::vector<unsigned long>{
                static_cast<unsigned long>(r.width), static_cast<unsigned long>(r.height),
                static_cast<unsigned long>(r.width), static_cast<unsigned long>(r.height)}));
  // Motif hints list the functions allowed (flag 1): neither minimise (8) nor maximise (16),
  // nor "all but these" (1).
  const auto motif = windows.Cardinals(window, "_MOTIF_WM_HINTS");
  ASSERT_GE(motif.size(), 3u);
  EXPECT_TRUE(motif[0] & 1);
  EXPECT_EQ(motif[1] & (1 | 8 | 16), 0u);
  // What openbox offers for it.
  EXPECT_TRUE(Eventually(
      "the window manager to offer neither to maximise nor to resize it",
      [&] {
        const auto actions = windows.AtomList(window, "_NET_WM_ALLOWED_ACTIONS");
        return !actions.empty() && !Has(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ") &&
               !Has(actions, "_NET_WM_ACTION_MAXIMIZE_VERT") &&
               !Has(actions, "_NET_WM_ACTION_RESIZE");
      },
      30s,
      [&] {
        return "_NET_WM_ALLOWED_ACTIONS " +
               testing::PrintToString(windows.AtomList(window, "_NET_WM_ALLOWED_ACTIONS"));
      }));
}

class EachMessageBox : public Dialogs, public testing::WithParamInterface<Box> {};

// These are the FLTK boxes' own look (FLTK's grey, no icon block); Windows draws its message boxes
// itself.
SCENARIOS("Dialogs/EachMessageBox.*").OnlyFor(kLinux);
TEST_P(EachMessageBox, ShowsItsTextAndOkWithoutAnIconBlockAndMarksOnlyAnErrorRed) {
  const Box box = GetParam();
  const ::Window window = Open(box);
  const Rect r = windows.Geometry(window);
  // A message box: its text and OK, no icon block beside the text (the old one was white),
  // and a red mark on the error box only (its white cross is smaller than that block).
  // Read from the box itself once painted (all at once: the box is double-buffered) in the
  // light background it has without a settings manager: a compositing manager may still be
  // fading it in on the screen.
  const auto painted = [&] {
    return capture.Window(window).Count(kLightBackground, 8) >= r.width * r.height / 2;
  };
  EXPECT_TRUE(WaitFor(painted, 10s));
  const Image face = capture.Window(window);
  EXPECT_LT(face.Count(kWhite, 8), 500) << "an icon block";
  if (box == Box::Error) {
    EXPECT_GE(face.Count(kRed, 60), 300) << "no red error mark";
  } else {
    EXPECT_EQ(face.Count(kRed, 60), 0) << "a red mark on a box that is no error";
  }
}

// Wine passes a window manager's minimise request for a box without a minimise button to no
// Windows program: the box stays hidden in X while Windows has it shown, so the program cannot
// answer it.
SCENARIOS("Dialogs/EachBox.CannotBeMinimisedOrMaximisedNorHideTheClock/*").OnlyFor(kLinux);
TEST_P(EachBox, CannotBeMinimisedOrMaximisedNorHideTheClock) {
  const Box box = GetParam();
  const ::Window window = Open(box);
  const Rect before = windows.Geometry(window);
  constexpr long kIconicState = 3, kAdd = 1, kFromApplication = 1;
  // Every way a program or a pager asks for it: ICCCM's WM_CHANGE_STATE (xdotool
  // windowminimize, the title bar's minimise button), EWMH's hidden and maximised states.
  windows.AskWindowManager(window, "WM_CHANGE_STATE", {kIconicState});
  windows.AskWindowManager(
      window, "_NET_WM_STATE",
      {kAdd, static_cast<long>(windows.AtomNamed("_NET_WM_STATE_HIDDEN")), 0, kFromApplication});
  windows.AskWindowManager(
      window, "_NET_WM_STATE",
      {kAdd, static_cast<long>(windows.AtomNamed("_NET_WM_STATE_MAXIMIZED_VERT")),
       static_cast<long>(windows.AtomNamed("_NET_WM_STATE_MAXIMIZED_HORZ")), kFromApplication});
  if (box != Box::Error) {
    ASSERT_TRUE(desktop.WaitForTick(Clock()));
    EXPECT_TRUE(desktop.WaitForTick(Clock())) << "the clock stopped ticking";
    EXPECT_TRUE(windows.Viewable(Clock())) << "the clock was hidden";
    EXPECT_TRUE(Eventually(
        "the box still shown", [&] { return windows.Viewable(window); }, 5s));
  } else {
    // No clock ticks behind the start-up error box, and a request the window manager refuses
    // leaves nothing to watch for: that the box stays is seen only over time. (openbox minimises
    // it all the same, and the box shows itself again at once: each look finds it shown, or
    // shown again a moment later.)
    const auto shown = [&] { return windows.Viewable(window); };
    EXPECT_TRUE(HoldsFor(
        "the box shown, or shown again at once", [&] { return WaitFor(shown, 1s); }, 1));
  }
  EXPECT_EQ(windows.Geometry(window), before);
  const auto state = windows.AtomList(window, "_NET_WM_STATE");
  EXPECT_FALSE(Has(state, "_NET_WM_STATE_MAXIMIZED_VERT"));
  EXPECT_FALSE(Has(state, "_NET_WM_STATE_MAXIMIZED_HORZ"));
  // Still there to be answered.
  RequireFocus(window);
  input.Key(XK_Return);
  EXPECT_TRUE(WaitFor([&] { return !windows.Viewable(window); }));
  EXPECT_FALSE(box != Box::Error && Started().Poll().has_value()) << "the program ended";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EachBox,
                         testing::Values(Box::About, Box::Warning, Box::Error, Box::CustomTime),
                         [](const testing::TestParamInfo<Box>& test) {
                           return NameOf(test.param);
                         });

INSTANTIATE_TEST_SUITE_P(Dialogs, EachMessageBox,
                         testing::Values(Box::About, Box::Warning, Box::Error),
                         [](const testing::TestParamInfo<Box>& test) {
                           return NameOf(test.param);
                         });

}  // namespace
