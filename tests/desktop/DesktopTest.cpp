// Both programs in a real X session, worked as a user works them: with the mouse and keys, and
// checked by what the window manager knows and by the pixels on the screen. Each scenario runs
// against the Linux program and Dorvane.exe under Wine, under openbox and under mutter.
#include <gtest/gtest.h>

// After GoogleTest: Xlib defines macros (None, Bool) that its names would clash with.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <utility>

#include "OnTheDesktop.h"
#include "Scenario.h"

namespace {
using namespace e2e;

int DarkestIn(const Image& image, int top, int bottom) {
  int darkest = 255 * 3;
  for (int y = std::max(top, 0); y <= bottom && y < image.Height(); ++y)
    for (int x = 3; x < image.Width() - 3; ++x) {
      const Rgb p = image.At(x, y);
      darkest = std::min(darkest, p.r + p.g + p.b);
    }
  return darkest;
}

class DesktopTest : public OnTheDesktop {
 protected:
  // A window of a known colour (kUnder) over the whole screen, shown before the clock: what lies
  // under it.
  ::Window ShowBackground() {
    const ::Window background =
        windows.ShowPlainWindow({0, 0, session.ScreenWidth(), session.ScreenHeight()}, 0x004080UL,
                                "background", XWindows::Stacking::Normal);
    if (!WaitFor([&] { return windows.Viewable(background); }))
      throw std::runtime_error("the background window did not show");
    return background;
  }
  static constexpr Rgb kUnder{0, 64, 128};
};

SCENARIOS("DesktopTest.StartsInTheCornerAboveOthersOutOfTheTaskbarAndTranslucent")
    .Everyday()
    .Packaged();
TEST_F(DesktopTest, StartsInTheCornerAboveOthersOutOfTheTaskbarAndTranslucent) {
  const ::Window clock = StartClock();
  const Rect corner{session.ScreenWidth() - 60, session.ScreenHeight() - 24, 60, 24};
  // The window manager places the window and answers the state requests as it maps it; give it
  // the time a busy machine needs.
  EXPECT_TRUE(WaitFor([&] { return windows.Geometry(clock) == corner; }, 10s));
  EXPECT_EQ(windows.Geometry(clock), corner);
  // Out of the taskbar and the window switchers: a window the window manager does not manage at
  // all (the Linux clock) is in no list of its; a managed one asks to be left out, and above.
  const std::vector<std::string> wanted = {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR"};
  const auto leftOut = [&] {
    if (!windows.Managed(clock)) return true;
    const auto state = windows.AtomList(clock, "_NET_WM_STATE");
    return std::all_of(wanted.begin(), wanted.end(), [&](const std::string& atom) {
      return std::find(state.begin(), state.end(), atom) != state.end();
    });
  };
  EXPECT_TRUE(Eventually("the clock out of the taskbar and above", leftOut, 10s, [&] {
    return "_NET_WM_STATE " + testing::PrintToString(windows.AtomList(clock, "_NET_WM_STATE"));
  }));
  EXPECT_EQ(windows.Cardinals(clock, "_NET_WM_WINDOW_OPACITY"),
            std::vector<unsigned long>{150UL * 0x01010101UL});
  if (windows.Managed(clock)) {
    // Motif hints: the decorations field is set (flag 2) and asks for none.
    const auto motif = windows.Cardinals(clock, "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3u);
    EXPECT_TRUE(motif[0] & 2);
    EXPECT_EQ(motif[2], 0u);
  }
  EXPECT_EQ(windows.Geometry(clock), corner) << "no frame around it";
}

SCENARIOS("DesktopTest.UnderACompositorTheClockIsSeenThroughAt150Of255")
    .Everyday()
    .Needs(Need::Compositor);
TEST_F(DesktopTest, UnderACompositorTheClockIsSeenThroughAt150Of255) {
  NEEDS(Need::Compositor, session);
  const ::Window background = ShowBackground();
  const ::Window clock = StartClock();
  ASSERT_TRUE(desktop.WaitUntilShows(clock, kRed));
  const Rgb face = desktop.TheProgram().FormColour();
  const auto blend = [](int top, int below) { return (top * 150 + below * 105 + 127) / 255; };
  const Rgb seen{blend(face.r, kUnder.r), blend(face.g, kUnder.g), blend(face.b, kUnder.b)};
  const Rect c = windows.Geometry(clock);
  // Most of the clock is its face: there the screen shows the blend, and nowhere the face alone.
  const auto blended = [&] {
    const Image screen = capture.Screen(c);
    return screen.Count(seen, 3) >= c.width * c.height / 2 && screen.Count(face, 3) == 0;
  };
  EXPECT_TRUE(Eventually("the clock seen through at 150/255", blended, 10s, [&] {
    const Image screen = capture.Screen(c);
    return std::to_string(screen.Count(seen, 3)) + " pixels of the blend, " +
           std::to_string(screen.Count(face, 3)) + " of the face alone";
  }));
  // And it stays above the window it was shown over.
  desktop.PointAt(background);
  input.Click(kLeft);
  // Two ticks later: the clock has answered the click at its raise.
  ASSERT_TRUE(desktop.WaitForTick(clock));
  ASSERT_TRUE(desktop.WaitForTick(clock));
  EXPECT_TRUE(blended()) << "the window under it came over the clock";
}

// Only the clock is translucent: its boxes, over the same window, show none of it through them.
SCENARIOS("DesktopTest.UnderACompositorItsBoxesAreOpaque").Everyday().Needs(Need::Compositor);
TEST_F(DesktopTest, UnderACompositorItsBoxesAreOpaque) {
  NEEDS(Need::Compositor, session);
  ShowBackground();
  const ::Window clock = StartClock();
  // Where the box is, the screen shows what the box draws: pixel for pixel, nothing blended in.
  const auto opaque = [&](::Window box) {
    const Rect b = windows.Geometry(box);
    const Image drawn = capture.Window(box), seen = capture.Screen(b);
    if (drawn.Width() != b.width || seen.Width() != b.width || drawn.Count(kUnder, 3) > 0)
      return false;
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) {
        const Rgb d = drawn.At(x, y), s = seen.At(x, y);
        if (std::abs(d.r - s.r) > 3 || std::abs(d.g - s.g) > 3 || std::abs(d.b - s.b) > 3)
          return false;
      }
    return true;
  };
  ChooseRow(clock, kAboutRow);
  const ::Window about = desktop.WaitForWindowNamed(kBoxTitle);
  EXPECT_TRUE(Eventually(
      "the About box opaque", [&] { return opaque(about); }, 10s));
  const Point ok = desktop.TheProgram().ButtonCentre(about, "OK");
  input.MoveTo(ok.x, ok.y);
  input.Click(kLeft);
  ASSERT_TRUE(desktop.WaitUntilGone(about));
  ChooseRow(clock, kCustomTimeRow);
  const ::Window query = desktop.WaitForWindowNamed(kQueryTitle);
  EXPECT_TRUE(Eventually(
      "the custom-time dialog opaque", [&] { return opaque(query); }, 10s));
}

SCENARIOS("DesktopTest.ComesBackOnTopOfAnotherAlwaysOnTopWindowThatCoversIt").Everyday();
TEST_F(DesktopTest, ComesBackOnTopOfAnotherAlwaysOnTopWindowThatCoversIt) {
  const ::Window clock = StartClock();
  Display* display = session.Dpy();
  // Another program's always-on-top window over the corner, shown and brought to the front while
  // the clock is held still, so first above it.
  const int width = 300, height = 200;
  const Rect corner{session.ScreenWidth() - width, session.ScreenHeight() - height, width, height};
  desktop.TheProgram().Hold(true);
  const ::Window cover = desktop.TheProgram().ShowAlwaysOnTopWindow(corner);
  const testing::AssertionResult shown =
      Eventually("the other window to show", [&] { return windows.Viewable(cover); });
  // The user brings it to the front (mutter shows a new window under the focused clock).
  windows.AskWindowManager(cover, "_NET_ACTIVE_WINDOW", {2, CurrentTime, 0});
  const testing::AssertionResult covering = Eventually(
      "the other window to come over the clock",
      [&] { return StackPosition(display, cover) > StackPosition(display, clock); }, 10s);
  desktop.TheProgram().Hold(false);
  ASSERT_TRUE(shown);
  ASSERT_TRUE(covering);
  EXPECT_TRUE(Eventually(
      "the clock back over the window that covers it",
      [&] { return StackPosition(display, clock) > StackPosition(display, cover); }, 10s,
      [&] {
        return "the clock at " + std::to_string(StackPosition(display, clock)) +
               " in X's order, the other window at " +
               std::to_string(StackPosition(display, cover));
      }));
  // Seen on the screen, not only in the stacking order: no longer the cover's white there (the
  // clock's face, blended with the cover under a compositor, is darker).
  const Rect c = windows.Geometry(clock);
  const Rgb white{255, 255, 255};
  EXPECT_TRUE(Eventually(
      "the screen to show the clock, not the cover's white, where the clock is",
      [&] { return capture.Screen(c).Count(white, 3) < c.width * c.height / 2; }, 30s,
      [&] { return std::to_string(capture.Screen(c).Count(white, 3)) + " white pixels"; }));
}

SCENARIOS("DesktopTest.TheRaiseEverySecondNeverTakesTheKeyboardFromAnotherProgram").Everyday();
TEST_F(DesktopTest, TheRaiseEverySecondNeverTakesTheKeyboardFromAnotherProgram) {
  const ::Window clock = StartClock();
  // Another program of the same platform, with a user typing into it for five seconds while the
  // clock ticks.
  const ::Window editor = desktop.TheProgram().StartTextEditor();
  desktop.PointAt(editor);
  input.Click(kLeft);  // focus follows the user's click (openbox's click-to-focus)
  ASSERT_TRUE(WaitFor([&] { return windows.Focus() == editor; }));

  const std::string text = "abcdefghijklmnopqrstuvwxyz0123456789abcd";
  for (char c : text) {
    input.Type(std::string(1, c));
    std::this_thread::sleep_for(125ms);
  }
  EXPECT_TRUE(Eventually(
      "every key typed to arrive",
      [&] { return desktop.TheProgram().TextTyped().size() >= text.size(); }, 3s,
      [&] { return "\"" + desktop.TheProgram().TextTyped() + "\""; }));
  EXPECT_EQ(desktop.TheProgram().TextTyped(), text) << "keys went elsewhere";
  EXPECT_EQ(windows.Focus(), editor);
  EXPECT_TRUE(windows.Viewable(clock));
}

SCENARIOS("DesktopTest.ShowsLabel1InBlueThenCountsTheOverrunInRed").Everyday();
TEST_F(DesktopTest, ShowsLabel1InBlueThenCountsTheOverrunInRed) {
  const auto started = std::chrono::steady_clock::now();
  const ::Window clock = StartClock();
  // The first picture painted.
  std::optional<Image> first;
  ASSERT_TRUE(WaitFor([&] {
    first = desktop.Face(clock);
    return first->Count(desktop.TheProgram().FormColour(), 4) > 0;
  }));
  // Label1 shows until the first tick, one second after start, and no count can come sooner. A
  // machine too busy to paint within that second shows the first count instead.
  if (std::chrono::steady_clock::now() - started < 900ms) {
    EXPECT_GE(first->Count(kBlue), 10) << "the first second shows Label1 in blue";
    EXPECT_EQ(first->Count(kRed), 0);
  } else {
    EXPECT_TRUE(first->Count(kBlue) >= 10 || first->Count(kRed) >= 10)
        << "the first picture shows neither Label1 nor the count";
  }
  EXPECT_GE(first->Count(desktop.TheProgram().FormColour(), 4), 60 * 24 / 2)
      << "on the form's colour";
  ASSERT_TRUE(desktop.WaitUntilShows(clock, kRed));
  EXPECT_FALSE(desktop.Shows(clock, kBlue));
  // Still counting: the text changes at each tick.
  EXPECT_TRUE(desktop.WaitForTick(clock));
  EXPECT_TRUE(desktop.WaitForTick(clock));
  EXPECT_TRUE(desktop.Shows(clock, kRed));
}

SCENARIOS("DesktopTest.MenuOpensAtThePointerWithItsSixteenRowsOnScreen").Everyday();
TEST_F(DesktopTest, MenuOpensAtThePointerWithItsSixteenRowsOnScreen) {
  const ::Window clock = StartClock();
  const ::Window menu = OpenMenu(clock);
  const Rect r = windows.Geometry(menu);
  EXPECT_GE(r.x, 0);
  EXPECT_GE(r.y, 0);
  EXPECT_LE(r.x + r.width, session.ScreenWidth());
  EXPECT_LE(r.y + r.height, session.ScreenHeight());
  // Opened from the corner at the pointer: it reaches there, all on the screen.
  const Rect c = windows.Geometry(clock);
  const int pointerX = c.x + c.width / 2, pointerY = c.y + c.height / 2;
  EXPECT_TRUE(r.x <= pointerX && pointerX <= r.x + r.width) << r.x << "+" << r.width;
  EXPECT_TRUE(r.y <= pointerY && pointerY <= r.y + r.height) << r.y << "+" << r.height;

  const Image image = capture.Window(menu);
  const auto rows = desktop.Rows(menu);
  std::string kinds;
  for (const MenuRow& row : rows) kinds += row.separator ? '-' : 'T';
  EXPECT_EQ(kinds, "T-TTTTTTTTTT-TTT");
  if (rows.size() == 16) {
    const auto darkest = [&](const MenuRow& row) {
      return DarkestIn(image, row.top - r.y, row.bottom - r.y);
    };
    EXPECT_GT(darkest(rows[0]), darkest(rows[2]) + 100) << "the title is grey";
    EXPECT_EQ(desktop.MarkedRow(menu), k45MinutesRow) << "45 minutes is chosen at the start";
  }
  input.Key(XK_Escape);
  EXPECT_TRUE(WaitFor([&] { return !windows.Viewable(menu); }));
}

TEST_F(DesktopTest, TheRaiseEverySecondKeepsTheClockUnderItsOwnMenu) {
  const ::Window clock = StartClock();
  ASSERT_TRUE(desktop.WaitUntilShows(clock, kRed));
  const ::Window menu = OpenMenu(clock);  // from the clock's middle: over its top-left quarter
  const Rect c = windows.Geometry(clock), m = windows.Geometry(menu);
  const Rect overlap{c.x, c.y, m.x + m.width - c.x, m.y + m.height - c.y};
  ASSERT_GT(overlap.width, 0);
  ASSERT_GT(overlap.height, 0);
  // The screen shows there what the menu itself draws there (a compositing manager may take a
  // moment to show the menu at all).
  const Image drawn = capture.Window(menu);
  const auto menuOnTop = [&] {
    const Image seen = capture.Screen(overlap);
    for (int y = 0; y < seen.Height(); ++y)
      for (int x = 0; x < seen.Width(); ++x) {
        const Rgb a = seen.At(x, y), b = drawn.At(overlap.x - m.x + x, overlap.y - m.y + y);
        if (a.r != b.r || a.g != b.g || a.b != b.b) return false;
      }
    return true;
  };
  ASSERT_TRUE(WaitFor(menuOnTop, 5s));
  // Through two raises and more. That the menu stays on top is seen only over time, and the
  // clock's ticks cannot be watched for here: the menu covers the digits that change.
  EXPECT_TRUE(
      HoldsFor("the menu on top of the clock (the clock covers its menu otherwise)", menuOnTop, 3));
  input.Key(XK_Escape);
}

TEST_F(DesktopTest, TheClockTicksWhileItsMenuIsOpen) {
  const ::Window clock = StartClock();
  // In the middle of the screen, where the menu opens down and right from the pointer and
  // leaves the clock's left half in sight.
  XMoveWindow(session.Dpy(), clock, 610, 500);
  XSync(session.Dpy(), False);
  ASSERT_TRUE(WaitFor([&] { return windows.Geometry(clock).x == 610; }, 10s));
  const ::Window menu = OpenMenu(clock);
  EXPECT_TRUE(desktop.WaitForTick(clock));
  EXPECT_TRUE(desktop.WaitForTick(clock));
  EXPECT_TRUE(windows.Viewable(menu));
  desktop.CloseMenu(menu);
}

SCENARIOS("DesktopTest.APresetTurnsTheTextBlueAtTheNextTick").Everyday();
TEST_F(DesktopTest, APresetTurnsTheTextBlueAtTheNextTick) {
  const ::Window clock = StartClock();
  ASSERT_TRUE(desktop.WaitUntilShows(clock, kRed));
  ChooseRow(clock, k30MinutesRow);
  EXPECT_TRUE(desktop.WaitUntilShows(clock, kBlue));
  EXPECT_FALSE(desktop.Shows(clock, kRed));
  const ::Window menu = OpenMenu(clock);
  EXPECT_EQ(desktop.MarkedRow(menu), k30MinutesRow);
  desktop.CloseMenu(menu);
}

SCENARIOS("DesktopTest.CustomTimeOpensWithTheTextSelectedAndTicksBehindTheDialog").Everyday();
TEST_F(DesktopTest, CustomTimeOpensWithTheTextSelectedAndTicksBehindTheDialog) {
  const ::Window clock = StartClock();
  ChooseRow(clock, kCustomTimeRow);
  const ::Window dialog =
      desktop.WaitForWindowNamed("Please enter the countdown number of minutes.");
  const Rect d = windows.Geometry(dialog);
  EXPECT_NEAR(d.x + d.width / 2, session.ScreenWidth() / 2, 2);
  EXPECT_NEAR(d.y + d.height / 2, session.ScreenHeight() / 2, 30);  // below its title bar
  // The clock goes on counting behind the dialog, and raising it takes no focus.
  ASSERT_TRUE(desktop.WaitForTick(clock));
  ASSERT_TRUE(desktop.WaitForTick(clock));
  EXPECT_EQ(windows.Focus(), dialog);
  // Typing replaces the text, which opened all selected: one minute counts in green.
  input.Type("1");
  input.Key(XK_Return);
  EXPECT_TRUE(WaitFor([&] { return !windows.Viewable(dialog); }));
  EXPECT_TRUE(desktop.WaitUntilShows(clock, kGreen));
  EXPECT_FALSE(desktop.Shows(clock, kBlue));
  EXPECT_FALSE(desktop.Shows(clock, kRed));
}

TEST_F(DesktopTest, ACustomTimeMarksItsRowAndShowsItsMinutesInTheCaption) {
  const ::Window clock = StartClock();
  ::Window menu = OpenMenu(clock);
  const int widthBefore = desktop.MenuWidth(menu);
  desktop.CloseMenu(menu);
  desktop.EnterMinutes(clock, "25");
  ASSERT_TRUE(desktop.WaitUntilShows(clock, kBlue));
  menu = OpenMenu(clock);
  EXPECT_EQ(desktop.MarkedRow(menu), kCustomTimeRow);
  EXPECT_GT(desktop.MenuWidth(menu), widthBefore) << "the caption did not grow: Custom time (25)";
  desktop.CloseMenu(menu);
}

SCENARIOS("DesktopTest.CustomTimeOfZeroWarnsAndCountsTheOverrun").Everyday();
TEST_F(DesktopTest, CustomTimeOfZeroWarnsAndCountsTheOverrun) {
  const ::Window clock = StartClock();
  ChooseRow(clock, k30MinutesRow);  // first a preset, so the red after the warning is new
  ASSERT_TRUE(desktop.WaitUntilShows(clock, kBlue));
  ChooseRow(clock, kCustomTimeRow);
  const ::Window dialog =
      desktop.WaitForWindowNamed("Please enter the countdown number of minutes.");
  input.Type("0");
  input.Key(XK_Return);
  const ::Window warning = desktop.WaitForWindowNamed("Dorvane");
  EXPECT_NE(warning, dialog);
  EXPECT_TRUE(desktop.WaitUntilShows(clock, kRed)) << "ticking behind the warning";
  ASSERT_TRUE(desktop.WaitForFocus(warning)) << "the warning has the keyboard";
  input.Key(XK_Return);
  EXPECT_TRUE(WaitFor([&] { return !windows.Viewable(warning); }));
  EXPECT_TRUE(desktop.WaitForTick(clock));
  EXPECT_TRUE(desktop.Shows(clock, kRed));
}

// The columns at the label's left and right edges that the text's ink reaches into.
int InkInEdgeColumns(const Image& face, Rgb colour, int columns) {
  int ink = 0;
  for (int y = 0; y < face.Height(); ++y)
    for (int x = 0; x < face.Width(); ++x)
      if (x < columns || x >= face.Width() - columns) {
        const Rgb p = face.At(x, y);
        if (std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b) > 90)
          ++ink;
      }
  return ink;
}

// Ink columns of the text: how wide it is drawn.
int InkWidth(const Image& face, Rgb colour) {
  int left = face.Width(), right = -1;
  for (int y = 0; y < face.Height(); ++y)
    for (int x = 0; x < face.Width(); ++x) {
      const Rgb p = face.At(x, y);
      if (std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b) > 90) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  return right - left + 1;
}

TEST_F(DesktopTest, LongCountsAreDrawnSmallerToStayInsideTheLabel) {
  const ::Window clock = StartClock();
  ASSERT_TRUE(desktop.WaitUntilShows(clock, kRed));
  const int normalWidth = InkWidth(
      desktop.Face(clock), desktop.TheProgram().FormColour());  // e.g. "0:03", at the full size
  // Cases: a count of three digits of minutes, and the longest count there is.
  for (const char* minutes : {"120", "2147483647"}) {
    ChooseRow(clock, kCustomTimeRow);
    desktop.WaitForWindowNamed("Please enter the countdown number of minutes.");
    input.Type(minutes);
    input.Key(XK_Return);
    ASSERT_TRUE(desktop.WaitUntilShows(clock, kBlue)) << minutes;
    ASSERT_TRUE(desktop.WaitForTick(clock));
    const Image face = desktop.Face(clock);
    EXPECT_EQ(face.Width(), 60);
    EXPECT_EQ(InkInEdgeColumns(face, desktop.TheProgram().FormColour(), 2), 0)
        << minutes << " minutes: the text touches the edge";
    EXPECT_GT(InkWidth(face, desktop.TheProgram().FormColour()), normalWidth)
        << minutes << " minutes: every digit drawn";
  }
}

TEST_F(DesktopTest, ANormalCountKeepsItsFullSize) {
  const ::Window clock = StartClock();
  desktop.PointAt(clock);
  input.DoubleClick(kLeft);  // 45 minutes: "44:59"
  ASSERT_TRUE(desktop.WaitUntilShows(clock, kBlue));
  const Image face = desktop.Face(clock);
  // At 20 pixels "44:59" is about 48 pixels wide; a smaller size would be well under 44.
  EXPECT_GE(InkWidth(face, desktop.TheProgram().FormColour()), 44);
  EXPECT_EQ(InkInEdgeColumns(face, desktop.TheProgram().FormColour(), 2), 0);
}

TEST_F(DesktopTest, CancellingCustomTimeChangesNothing) {
  const ::Window clock = StartClock();
  ASSERT_TRUE(desktop.WaitUntilShows(clock, kRed));
  ::Window menu = OpenMenu(clock);
  const int widthBefore = desktop.MenuWidth(menu);
  desktop.CloseMenu(menu);
  ChooseRow(clock, kCustomTimeRow);
  const ::Window dialog =
      desktop.WaitForWindowNamed("Please enter the countdown number of minutes.");
  ASSERT_TRUE(desktop.WaitForFocus(dialog)) << "the dialog has the keyboard";
  input.Type("7");
  input.Key(XK_Escape);
  EXPECT_TRUE(WaitFor([&] { return !windows.Viewable(dialog); }));
  EXPECT_TRUE(desktop.WaitForTick(clock));
  EXPECT_TRUE(desktop.Shows(clock, kRed));
  menu = OpenMenu(clock);
  EXPECT_EQ(desktop.MarkedRow(menu), k45MinutesRow);
  EXPECT_EQ(desktop.MenuWidth(menu), widthBefore);
  desktop.CloseMenu(menu);
}

SCENARIOS("DesktopTest.DoubleClickStartsTheChosenDurationAgain").Everyday();
TEST_F(DesktopTest, DoubleClickStartsTheChosenDurationAgain) {
  const ::Window clock = StartClock();
  ASSERT_TRUE(desktop.WaitUntilShows(clock, kRed));
  desktop.PointAt(clock);
  input.DoubleClick(kLeft);
  EXPECT_TRUE(desktop.WaitUntilShows(clock, kBlue));  // 44:59
  EXPECT_EQ(windows.Geometry(clock).x, session.ScreenWidth() - 60) << "a click is no drag";
}

SCENARIOS("DesktopTest.LeftDragMovesTheWindowByThePointersDistance").Everyday();
TEST_F(DesktopTest, LeftDragMovesTheWindowByThePointersDistance) {
  const ::Window clock = StartClock();
  const Rect start = windows.Geometry(clock);
  // Far out of the window at once: the pointer is grabbed, so the move still arrives. Then a
  // little further before the release.
  Drag(clock, -300, -200, {}, [&] {
    EXPECT_TRUE(Eventually(
        "the window to follow the pointer out of it",
        [&] { return windows.Geometry(clock).x == start.x - 300; }, 30s, GeometryOf(clock)));
    input.MoveTo(start.x + 10 - 310, start.y + 5 - 207);
  });
  const Rect expected{start.x - 310, start.y - 207, 60, 24};
  EXPECT_TRUE(Eventually(
      "the window where the pointer left it", [&] { return windows.Geometry(clock) == expected; },
      30s, GeometryOf(clock)));
  EXPECT_EQ(windows.Geometry(clock), expected);
  // After the release, moving the pointer leaves the window where it is.
  input.MoveTo(start.x - 200, start.y - 100);
  EXPECT_TRUE(desktop.WaitForTick(clock));
  EXPECT_EQ(windows.Geometry(clock), expected);
}

TEST_F(DesktopTest, AFastDragEndsExactlyWhereThePointerWent) {
  const ::Window clock = StartClock();
  ASSERT_TRUE(WaitFor([&] { return windows.Geometry(clock).x == session.ScreenWidth() - 60; }));
  const Rect start = windows.Geometry(clock);
  // In many quick steps, as fast as they can be sent.
  Drag(clock, -403, -251, {.steps = 25});
  const Rect expected{start.x - 403, start.y - 251, 60, 24};
  EXPECT_TRUE(Eventually(
      "the window where the pointer went", [&] { return windows.Geometry(clock) == expected; }, 10s,
      GeometryOf(clock)));
  EXPECT_EQ(windows.Geometry(clock), expected);
}

// The ways a desktop moves a window without the program asking.
enum class SystemMove { ByAnotherProgram, ByAltDragInTheWindowManager };

class MovedBySystemTest : public DesktopTest, public testing::WithParamInterface<SystemMove> {};

TEST_P(MovedBySystemTest, TheClockStillAnswersTheMouseWhereItNowIs) {
  const ::Window clock = StartClock();
  ASSERT_TRUE(desktop.WaitUntilShows(clock, kRed));
  const Rect start = windows.Geometry(clock);
  Display* display = session.Dpy();
  if (GetParam() == SystemMove::ByAnotherProgram) {
    XMoveWindow(display, clock, 400, 300);  // what `xdotool windowmove` does
    XSync(display, False);
  } else {
    // At a hand's pace: openbox follows the pointer as its moves come.
    Drag(clock, 400 - start.x, 300 - start.y,
         {.steps = 10, .pause = 20ms, .hold = 100ms, .grip = {30, 12}, .heldKey = XK_Alt_L});
  }
  ASSERT_TRUE(Eventually(
      "the clock moved to x 400", [&] { return windows.Geometry(clock).x == 400; }, 10s,
      GeometryOf(clock)));
  // The window manager lets go of the pointer once its move is over; clicks before that are its.
  ASSERT_TRUE(Eventually("the pointer let go", [&] { return input.PointerFree(); }));
  const Rect moved = windows.Geometry(clock);
  ASSERT_EQ(moved, (Rect{400, 300, 60, 24}));

  // The menu opens at the pointer, over the clock where it now is.
  const ::Window menu = OpenMenu(clock);
  const Rect m = windows.Geometry(menu);
  EXPECT_EQ(m.x, moved.x + moved.width / 2);
  EXPECT_EQ(m.y, moved.y + moved.height / 2);
  desktop.CloseMenu(menu);

  // A drag moves it by the pointer's distance, from where it is.
  Drag(clock, 97, 61, {.steps = 8});
  const Rect dragged{moved.x + 97, moved.y + 61, 60, 24};
  EXPECT_TRUE(Eventually(
      "the clock dragged by the pointer's distance",
      [&] { return windows.Geometry(clock) == dragged; }, 10s, GeometryOf(clock)));
  EXPECT_EQ(windows.Geometry(clock), dragged);

  desktop.PointAt(clock);
  input.DoubleClick(kLeft);
  EXPECT_TRUE(desktop.WaitUntilShows(clock, kBlue)) << "the double-click restarts the count";
}

INSTANTIATE_TEST_SUITE_P(Ways, MovedBySystemTest,
                         testing::Values(SystemMove::ByAnotherProgram,
                                         SystemMove::ByAltDragInTheWindowManager),
                         [](const testing::TestParamInfo<SystemMove>& way) {
                           return way.param == SystemMove::ByAnotherProgram
                                      ? "ByAnotherProgram"
                                      : "ByAltDragInTheWindowManager";
                         });

TEST_F(DesktopTest, RightButtonPressDoesNotDrag) {
  const ::Window clock = StartClock();
  const Rect start = windows.Geometry(clock);
  input.MoveTo(start.x + 10, start.y + 5);
  input.Press(kRight);
  input.MoveTo(start.x - 100, start.y - 100);
  input.MoveTo(start.x - 120, start.y - 110);
  EXPECT_TRUE(desktop.WaitForTick(clock));  // time for the moves to have been seen
  EXPECT_EQ(windows.Geometry(clock), start);
  input.Release(kRight);  // opens the menu where the pointer is
  EXPECT_TRUE(WaitFor([&] { return !windows.Popups(desktop.TheProgram().Clocks()).empty(); }));
  input.Key(XK_Escape);
  EXPECT_EQ(windows.Geometry(clock), start);
}

SCENARIOS("DesktopTest.ExitEndsTheProgramWithStatusZero").Everyday();
TEST_F(DesktopTest, ExitEndsTheProgramWithStatusZero) {
  const ::Window clock = StartClock();
  ChooseRow(clock, kExitRow);
  Process& program = desktop.LastStarted();
  EXPECT_TRUE(WaitFor([&] { return program.Poll().has_value(); }));
  EXPECT_EQ(program.Poll(), std::optional<int>(0));
  EXPECT_TRUE(desktop.TheProgram().Clocks().empty());
}

// Pixels of a clock's red or blue text as the screen shows it, also blended with what lies under
// a translucent clock: that colour's channel well above the other two.
int TextPixels(const Image& screen, Rgb colour) {
  int count = 0;
  for (int y = 0; y < screen.Height(); ++y)
    for (int x = 0; x < screen.Width(); ++x) {
      const Rgb p = screen.At(x, y);
      const bool red = p.r >= std::max(p.g, p.b) + 80, blue = p.b >= std::max(p.r, p.g) + 80;
      if (colour.r == 255 ? red : blue) ++count;
    }
  return count;
}

// Two clocks of two programs: the first counting the overrun in red in the corner, the second, of
// 25 minutes, counting down in blue wherever it started.
struct TwoClocks {
  ::Window red, blue;
};

// Two clocks, the red one (counting the overrun) and the blue one (counting 25 minutes), both
// readable at once, look after look over three ticks: each place on the screen shows its own
// clock's text and nothing of the other's.
testing::AssertionResult BothReadable(const XSession& session, const Rect& red, const Rect& blue) {
  int redText = 0, blueOverRed = 0, blueText = 0, redOverBlue = 0;  // as the last look saw them
  return HoldsFor(
      "each clock readable and none over the other",
      [&] {
        const Image redSeen = session.Capture().Screen(red),
                    blueSeen = session.Capture().Screen(blue);
        redText = TextPixels(redSeen, kRed);
        blueOverRed = TextPixels(redSeen, kBlue);
        blueText = TextPixels(blueSeen, kBlue);
        redOverBlue = TextPixels(blueSeen, kRed);
        return redText >= 10 && blueOverRed == 0 && blueText >= 10 && redOverBlue == 0;
      },
      3,
      [&] {
        return "where the red clock is, " + std::to_string(redText) + " red and " +
               std::to_string(blueOverRed) + " blue text pixels; where the blue is, " +
               std::to_string(blueText) + " blue and " + std::to_string(redOverBlue) + " red";
      });
}

TwoClocks StartTwoClocks(DesktopDriver& desktop) {
  XSession& session = desktop.Session();
  const ::Window first = desktop.StartClock();
  const Rect corner{session.ScreenWidth() - 60, session.ScreenHeight() - 24, 60, 24};
  if (!WaitFor([&] { return session.Windows().Geometry(first) == corner; }, 10s) ||
      !desktop.WaitUntilShows(first, kRed))
    throw std::runtime_error("the first clock is not counting in its corner");
  return {first, desktop.StartClock({"25"})};
}

SCENARIOS("DesktopTest.ASecondInstanceRunsBesideTheFirst").Everyday();
TEST_F(DesktopTest, ASecondInstanceRunsBesideTheFirst) {
  const TwoClocks clocks = StartTwoClocks(desktop);
  Process& second = desktop.LastStarted();
  const Rect first = windows.Geometry(clocks.red);
  // Just above the first, in the same corner.
  const Rect above{first.x, first.y - first.height, first.width, first.height};
  EXPECT_TRUE(WaitFor([&] { return windows.Geometry(clocks.blue) == above; }, 10s));
  EXPECT_EQ(windows.Geometry(clocks.blue), above);
  // A compositor may take a moment to show the new clock at all (mutter fades it in).
  ASSERT_TRUE(Eventually(
      "the screen to show the second clock",
      [&] { return TextPixels(capture.Screen(above), kBlue) >= 10; }, 10s,
      [&] {
        return std::to_string(TextPixels(capture.Screen(above), kBlue)) + " blue text pixels";
      }));
  EXPECT_TRUE(BothReadable(session, first, above));
  EXPECT_TRUE(desktop.WaitForTick(clocks.red));
  EXPECT_TRUE(desktop.WaitForTick(clocks.blue));
  EXPECT_FALSE(second.Poll().has_value());
  EXPECT_EQ(desktop.TheProgram().Clocks().size(), 2u);
}

// Two clocks started at the same moment (a launcher clicked twice, two entries started with the
// session): each is placed seeing the other, so one stands in the corner and one just above it.
SCENARIOS("DesktopTest.TwoClocksStartedTogetherStandOneAboveTheOther").Everyday();
TEST_F(DesktopTest, TwoClocksStartedTogetherStandOneAboveTheOther) {
  desktop.Launch({});
  desktop.Launch({"25"});
  std::vector<::Window> clocks;
  ASSERT_TRUE(Eventually(
      "two clocks to show", [&] { return (clocks = desktop.TheProgram().Clocks()).size() == 2; },
      30s, [&] { return std::to_string(clocks.size()) + " clocks"; }));
  for (const ::Window clock : clocks) ASSERT_TRUE(desktop.TheProgram().WaitUntilReady(clock));
  const Rect corner{session.ScreenWidth() - 60, session.ScreenHeight() - 24, 60, 24};
  const Rect above{corner.x, corner.y - 24, 60, 24};
  ::Window red = 0, blue = 0;  // the clock counting the overrun, and the one counting 25 minutes
  ASSERT_TRUE(Eventually("the two clocks to show their own counts", [&] {
    if (desktop.Shows(clocks[0], kBlue) == desktop.Shows(clocks[1], kBlue)) return false;
    std::tie(red, blue) = desktop.Shows(clocks[0], kBlue) ? std::pair(clocks[1], clocks[0])
                                                          : std::pair(clocks[0], clocks[1]);
    return desktop.Shows(red, kRed);
  }));
  const std::set<std::pair<int, int>> places{{windows.Geometry(red).x, windows.Geometry(red).y},
                                             {windows.Geometry(blue).x, windows.Geometry(blue).y}};
  EXPECT_EQ(places, (std::set<std::pair<int, int>>{{corner.x, corner.y}, {above.x, above.y}}))
      << "the clocks do not stand one above the other in the corner";
  // Both readable from when the screen shows both counts (a compositor shows a new window's
  // frames a moment later: mutter fades it in).
  const Rect redPlace = windows.Geometry(red), bluePlace = windows.Geometry(blue);
  ASSERT_TRUE(Eventually(
      "the screen to show both counts",
      [&] {
        return TextPixels(capture.Screen(redPlace), kRed) >= 10 &&
               TextPixels(capture.Screen(bluePlace), kBlue) >= 10;
      },
      30s,
      [&] {
        return std::to_string(TextPixels(capture.Screen(redPlace), kRed)) + " red and " +
               std::to_string(TextPixels(capture.Screen(bluePlace), kBlue)) + " blue pixels";
      }));
  EXPECT_TRUE(BothReadable(session, redPlace, bluePlace));
}

SCENARIOS("DesktopTest.TwoClocksDraggedOverOneAnotherKeepTheirOrder").Everyday();
TEST_F(DesktopTest, TwoClocksDraggedOverOneAnotherKeepTheirOrder) {
  const TwoClocks clocks = StartTwoClocks(desktop);
  const Rect first = windows.Geometry(clocks.red);
  ASSERT_TRUE(WaitFor([&] { return windows.Geometry(clocks.blue).y == first.y - 24; }, 10s));
  // The user drags the blue clock down over the top half of the red one, a little to the left.
  Drag(clocks.blue, -10, 12, {.steps = 4});
  const Rect dropped{first.x - 10, first.y - 12, 60, 24};
  ASSERT_TRUE(Eventually(
      "the blue clock dropped over the red one",
      [&] { return windows.Geometry(clocks.blue) == dropped; }, 10s, GeometryOf(clocks.blue)));
  // Whichever is on top a tick after the drop (the one dragged, unless the other raised itself
  // during the drag, as the Windows clock may) stays there for the next four ticks.
  ASSERT_TRUE(desktop.WaitForTick(clocks.red));
  Display* display = session.Dpy();
  const auto blueOnTop = [&] {
    return StackPosition(display, clocks.blue) > StackPosition(display, clocks.red);
  };
  const bool blueStaysOnTop = blueOnTop();
  // Where they overlap, the screen shows the clock on top alone (under a compositor the other
  // shows through the translucent one, so it is not read there).
  const Rect overlap{first.x, first.y, 50, 12};
  const Rgb under = blueStaysOnTop ? kRed : kBlue;
  const bool composited = session.Composited();
  bool sameOnTop = true;
  int lowerText = 0;  // as the last look saw them
  EXPECT_TRUE(HoldsFor(
      "the upper clock alone on top where they overlap",
      [&] {
        sameOnTop = blueOnTop() == blueStaysOnTop;
        if (!composited) lowerText = TextPixels(capture.Screen(overlap), under);
        return sameOnTop && lowerText == 0;
      },
      4,
      [&] {
        return std::string(sameOnTop ? "the same" : "the other") + " clock on top in X's order, " +
               std::to_string(lowerText) + " pixels of the lower clock's text where they overlap";
      }));
  EXPECT_TRUE(desktop.WaitForTick(clocks.red));
  EXPECT_TRUE(desktop.WaitForTick(clocks.blue));
}

SCENARIOS("DesktopTest.HelpOpensTheHelpPageBesideTheProgram").Packaged();
TEST_F(DesktopTest, HelpOpensTheHelpPageBesideTheProgram) {
  const ::Window clock = StartClock();
  ChooseRow(clock, kHelpRow);
  Program& program = desktop.TheProgram();
  ASSERT_TRUE(WaitFor([&] { return !program.OpenedAddresses().empty(); }));
  EXPECT_EQ(program.OpenedAddresses(), std::vector<std::string>{program.HelpAddress()});
  // Nothing else is shown, and the clock goes on.
  EXPECT_TRUE(desktop.WaitForTick(clock));
  EXPECT_EQ(program.Clocks().size(), 1u);
}

}  // namespace
