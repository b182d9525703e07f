// The Linux program in a real X session, worked as a user works it: with the mouse and keys, and
// checked by what the window manager knows and by the pixels on the screen.
#include <gtest/gtest.h>

// After GoogleTest: Xlib defines macros (None, Bool) that its names would clash with.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "ClockDriver.h"
#include "XSession.h"

namespace {
using namespace e2e;

constexpr Rgb kBlue{0, 0, 255}, kGreen{0, 128, 0}, kRed{255, 0, 0}, kFace{240, 240, 240};
constexpr unsigned kLeft = 1, kRight = 3;
// openbox numbers menu rows from the top: the title, a line, ten durations, a line, three commands.
constexpr int kCustomTimeRow = 11;
constexpr int kExitRow = 15;

int DarkestIn(const Image& image, const MenuBand& band) {
  int darkest = 255 * 3;
  for (int y = band.top; y <= band.bottom; ++y)
    for (int x = 3; x < image.Width() - 3; ++x) {
      const Rgb p = image.At(x, y);
      darkest = std::min(darkest, p.r + p.g + p.b);
    }
  return darkest;
}

class DesktopTest : public testing::Test {
 protected:
  void SetUp() override { session = std::make_unique<XSession>(); }
  void TearDown() override {
    clocks.clear();  // stopped by PID before the session ends
    session.reset();
  }

  // Starts the program and waits for its window to show; returns the window.
  ::Window StartClock(std::vector<std::string> env = {}) {
    const std::size_t before = session->ClientsOfClass("Dorvane").size();
    clocks.push_back(session->Start({DORVANE_PROGRAM}, std::move(env)));
    ::Window window = 0;
    const bool shown = WaitFor([&] {
      const auto windows = session->ClientsOfClass("Dorvane");
      if (windows.size() <= before || !session->Viewable(windows.back())) return false;
      window = windows.back();
      return true;
    });
    if (!shown) throw std::runtime_error("the clock's window did not show");
    return window;
  }

  Image Face(::Window clock) const { return session->CaptureWindow(clock); }
  bool Shows(::Window clock, Rgb colour) const { return Face(clock).Count(colour) >= 10; }
  bool WaitUntilShows(::Window clock, Rgb colour) {
    return WaitFor([&] { return Shows(clock, colour); });
  }
  // Waits for the text to change from what it is now, as it does at each tick.
  bool WaitForTick(::Window clock) {
    const std::vector<bool> now = Face(clock).Shape(kFace);
    return WaitFor([&] { return Face(clock).Shape(kFace) != now; });
  }
  void PointAt(::Window window) const {
    const Rect r = session->Geometry(window);
    session->MoveTo(r.x + r.width / 2, r.y + r.height / 2);
  }

  // Right-clicks the clock and returns the menu that opens.
  ::Window OpenMenu(::Window clock) {
    PointAt(clock);
    session->Click(kRight);
    ::Window menu = 0;
    const bool open = WaitFor([&] {
      const auto popups = session->Popups();
      if (popups.empty()) return false;
      menu = popups.back();
      return true;
    });
    if (!open) throw std::runtime_error("no menu opened");
    // Drawn once its rows are all there.
    WaitFor([&] { return MenuBands(session->CaptureWindow(menu)).size() == 16; }, 10s);
    return menu;
  }

  void ChooseRow(::Window clock, int row) {
    const ::Window menu = OpenMenu(clock);
    const Rect r = session->Geometry(menu);
    const auto rows = MenuBands(session->CaptureWindow(menu));
    ASSERT_EQ(rows.size(), 16u);
    session->MoveTo(r.x + r.width / 2, r.y + rows[static_cast<std::size_t>(row)].Middle());
    session->Click(kLeft);
    ASSERT_TRUE(WaitFor([&] { return !session->Viewable(menu); }));
  }

  // Waits for a managed window with this title, then points at it so keys go to it.
  ::Window WaitForWindowNamed(const std::string& title) {
    ::Window found = 0;
    const bool shown = WaitFor([&] {
      const auto window = session->ClientNamed(title);
      if (!window || !session->Viewable(*window)) return false;
      found = *window;
      return true;
    });
    if (!shown) throw std::runtime_error("no window titled " + title);
    PointAt(found);
    return found;
  }

  std::unique_ptr<XSession> session;
  std::vector<Process> clocks;
};

TEST_F(DesktopTest, StartsInTheCornerAboveOthersOutOfTheTaskbarAndTranslucent) {
  const ::Window clock = StartClock();
  const Rect corner{session->ScreenWidth() - 60, session->ScreenHeight() - 24, 60, 24};
  // The window manager places the window and answers the state requests as it maps it; give it
  // the time a busy machine needs.
  EXPECT_TRUE(WaitFor([&] { return session->Geometry(clock) == corner; }, 10s));
  EXPECT_EQ(session->Geometry(clock), corner);
  const std::vector<std::string> wanted = {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR",
                                           "_NET_WM_STATE_SKIP_PAGER"};
  const auto hasAll = [&] {
    const auto state = session->AtomList(clock, "_NET_WM_STATE");
    return std::all_of(wanted.begin(), wanted.end(), [&](const std::string& atom) {
      return std::find(state.begin(), state.end(), atom) != state.end();
    });
  };
  EXPECT_TRUE(WaitFor(hasAll, 10s));
  const auto state = session->AtomList(clock, "_NET_WM_STATE");
  for (const std::string& expected : wanted)
    EXPECT_NE(std::find(state.begin(), state.end(), expected), state.end()) << expected;
  EXPECT_EQ(session->Cardinals(clock, "_NET_WM_WINDOW_OPACITY"),
            std::vector<unsigned long>{150UL * 0x01010101UL});
  // Motif hints: the decorations field is set (flag 2) and asks for none.
  const auto motif = session->Cardinals(clock, "_MOTIF_WM_HINTS");
  ASSERT_GE(motif.size(), 3u);
  EXPECT_TRUE(motif[0] & 2);
  EXPECT_EQ(motif[2], 0u);
}

// Stacking position among the root window's children (higher is nearer the top) of the window's
// top-level ancestor, its frame under openbox.
int StackPosition(Display* display, ::Window window) {
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  for (;;) {
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return -1;
    if (children) XFree(children);
    if (parent == root) break;
    window = parent;
  }
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return -1;
  int position = -1;
  for (unsigned int i = 0; i < count; ++i)
    if (children[i] == window) position = static_cast<int>(i);
  if (children) XFree(children);
  return position;
}

TEST_F(DesktopTest, ComesBackOnTopOfAnotherAlwaysOnTopWindowThatCoversIt) {
  const ::Window clock = StartClock();
  Display* display = session->Dpy();
  // Another always-on-top window over the corner, shown after the clock, so first above it.
  const int width = 300, height = 200;
  const ::Window cover =
      XCreateSimpleWindow(display, DefaultRootWindow(display), session->ScreenWidth() - width,
                          session->ScreenHeight() - height, width, height, 0, 0,
                          WhitePixel(display, DefaultScreen(display)));
  XSizeHints hints{};
  hints.flags = USPosition | USSize;
  hints.x = session->ScreenWidth() - width;
  hints.y = session->ScreenHeight() - height;
  hints.width = width;
  hints.height = height;
  XSetWMNormalHints(display, cover, &hints);
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
  XChangeProperty(display, cover, state, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&above), 1);
  XStoreName(display, cover, "cover");
  XMapWindow(display, cover);
  XSync(display, False);
  ASSERT_TRUE(WaitFor([&] { return session->Viewable(cover); }));
  const bool clockOnTop =
      WaitFor([&] { return StackPosition(display, clock) > StackPosition(display, cover); }, 10s);
  EXPECT_TRUE(clockOnTop) << "the clock stays under a window that covers it";
  EXPECT_TRUE(WaitUntilShows(clock, kFace));
  XDestroyWindow(display, cover);
  XSync(display, False);
}

TEST_F(DesktopTest, TheRaiseEverySecondNeverTakesTheKeyboardFromAnotherProgram) {
  const ::Window clock = StartClock();
  // Another program (xev, which writes down every key it gets), with a user typing into it for
  // five seconds while the clock ticks.
  const std::string log = testing::TempDir() + "dorvane-typed-keys.txt";
  Process other = session->Start(
      {"sh", "-c", "exec xev -geometry 400x300+100+100 -event keyboard >'" + log + "'"});
  const ::Window pad = WaitForWindowNamed("Event Tester");
  session->Click(kLeft);  // focus follows the user's click (openbox's click-to-focus)
  ASSERT_TRUE(WaitFor([&] { return session->Focus() == pad; }));

  int typed = 0;
  for (const auto end = std::chrono::steady_clock::now() + 5s;
       std::chrono::steady_clock::now() < end; ++typed) {
    session->Type("a");
    std::this_thread::sleep_for(100ms);
  }
  const auto arrived = [&] {
    std::ifstream file(log);
    std::string line;
    int presses = 0;
    while (std::getline(file, line))
      if (line.rfind("KeyPress event", 0) == 0) ++presses;
    return presses;
  };
  WaitFor([&] { return arrived() >= typed; }, 2s);
  EXPECT_EQ(arrived(), typed) << "keys went elsewhere";
  EXPECT_EQ(session->Focus(), pad);
  EXPECT_TRUE(session->Viewable(clock));
}

TEST_F(DesktopTest, ShowsLabel1InBlueThenCountsTheOverrunInRed) {
  const auto started = std::chrono::steady_clock::now();
  const ::Window clock = StartClock();
  // The first picture painted.
  std::optional<Image> first;
  ASSERT_TRUE(WaitFor([&] {
    first = Face(clock);
    return first->Count(kFace, 4) > 0;
  }));
  // Label1 shows until the first tick, one second after start. A machine too busy to paint that
  // soon cannot show it; that says nothing about the program.
  if (std::chrono::steady_clock::now() - started < 900ms) {
    EXPECT_GE(first->Count(kBlue), 10) << "the first second shows Label1 in blue";
    EXPECT_EQ(first->Count(kRed), 0);
  } else {
    std::cout << "first paint came after the first tick: Label1 not checked\n";
  }
  EXPECT_GE(first->Count(kFace, 4), 60 * 24 / 2) << "on the form's colour";
  ASSERT_TRUE(WaitUntilShows(clock, kRed));
  EXPECT_FALSE(Shows(clock, kBlue));
  // Still counting: the text changes at each tick.
  EXPECT_TRUE(WaitForTick(clock));
  EXPECT_TRUE(WaitForTick(clock));
  EXPECT_TRUE(Shows(clock, kRed));
}

TEST_F(DesktopTest, MenuOpensAtThePointerWithItsSixteenRowsOnScreen) {
  const ::Window clock = StartClock();
  const ::Window menu = OpenMenu(clock);
  const Rect r = session->Geometry(menu);
  EXPECT_GE(r.x, 0);
  EXPECT_GE(r.y, 0);
  EXPECT_LE(r.x + r.width, session->ScreenWidth());
  EXPECT_LE(r.y + r.height, session->ScreenHeight());
  // Opened from the corner: it ends at the pointer, not under it.
  const Rect c = session->Geometry(clock);
  EXPECT_EQ(r.x + r.width, c.x + c.width / 2);
  EXPECT_EQ(r.y + r.height, c.y + c.height / 2);

  const Image image = session->CaptureWindow(menu);
  const auto rows = MenuBands(image);
  std::string kinds;
  for (const MenuBand& band : rows) kinds += band.line ? '-' : 'T';
  EXPECT_EQ(kinds, "T-TTTTTTTTTT-TTT");
  if (rows.size() == 16) {
    EXPECT_GT(DarkestIn(image, rows[0]), DarkestIn(image, rows[2]) + 100) << "the title is grey";
  }
  session->Key(XK_Escape);
  EXPECT_TRUE(WaitFor([&] { return !session->Viewable(menu); }));
}

TEST_F(DesktopTest, TheRaiseEverySecondKeepsTheClockUnderItsOwnMenu) {
  const ::Window clock = StartClock();
  ASSERT_TRUE(WaitUntilShows(clock, kRed));
  const ::Window menu = OpenMenu(clock);  // from the clock's middle: over its top-left quarter
  const Rect c = session->Geometry(clock), m = session->Geometry(menu);
  const Rect overlap{c.x, c.y, m.x + m.width - c.x, m.y + m.height - c.y};
  ASSERT_GT(overlap.width, 0);
  ASSERT_GT(overlap.height, 0);
  // The screen shows there what the menu itself draws there (a compositing manager may take a
  // moment to show the menu at all).
  const Image drawn = session->CaptureWindow(menu);
  const auto menuOnTop = [&] {
    const Image seen = session->Capture(overlap);
    for (int y = 0; y < seen.Height(); ++y)
      for (int x = 0; x < seen.Width(); ++x) {
        const Rgb a = seen.At(x, y), b = drawn.At(overlap.x - m.x + x, overlap.y - m.y + y);
        if (a.r != b.r || a.g != b.g || a.b != b.b) return false;
      }
    return true;
  };
  ASSERT_TRUE(WaitFor(menuOnTop, 5s));
  std::this_thread::sleep_for(2500ms);  // two raises and more
  EXPECT_TRUE(menuOnTop()) << "the clock covers its menu";
  session->Key(XK_Escape);
}

TEST_F(DesktopTest, APresetTurnsTheTextBlueAtTheNextTick) {
  const ::Window clock = StartClock();
  ASSERT_TRUE(WaitUntilShows(clock, kRed));
  ChooseRow(clock, 6);  // 30 Minutes
  EXPECT_TRUE(WaitUntilShows(clock, kBlue));
  EXPECT_FALSE(Shows(clock, kRed));
}

TEST_F(DesktopTest, CustomTimeOpensWithTheTextSelectedAndTicksBehindTheDialog) {
  const ::Window clock = StartClock();
  ChooseRow(clock, kCustomTimeRow);
  const ::Window dialog = WaitForWindowNamed("Please enter the countdown number of minutes.");
  const Rect d = session->Geometry(dialog);
  EXPECT_NEAR(d.x + d.width / 2, session->ScreenWidth() / 2, 2);
  EXPECT_NEAR(d.y + d.height / 2, session->ScreenHeight() / 2, 30);  // below its title bar
  // The clock goes on counting behind the dialog, and raising it takes no focus.
  ASSERT_TRUE(WaitForTick(clock));
  ASSERT_TRUE(WaitForTick(clock));
  EXPECT_EQ(session->Focus(), dialog);
  // Typing replaces the text, which opened all selected: one minute counts in green.
  session->Type("1");
  session->Key(XK_Return);
  EXPECT_TRUE(WaitFor([&] { return !session->Viewable(dialog); }));
  EXPECT_TRUE(WaitUntilShows(clock, kGreen));
}

TEST_F(DesktopTest, CustomTimeOfZeroWarnsAndCountsTheOverrun) {
  const ::Window clock = StartClock();
  ChooseRow(clock, 6);  // first a preset, so the red after the warning is new
  ASSERT_TRUE(WaitUntilShows(clock, kBlue));
  ChooseRow(clock, kCustomTimeRow);
  const ::Window dialog = WaitForWindowNamed("Please enter the countdown number of minutes.");
  session->Type("0");
  session->Key(XK_Return);
  const ::Window warning = WaitForWindowNamed("Dorvane");
  EXPECT_NE(warning, dialog);
  EXPECT_TRUE(WaitUntilShows(clock, kRed)) << "ticking behind the warning";
  session->Key(XK_Return);
  EXPECT_TRUE(WaitFor([&] { return !session->Viewable(warning); }));
  EXPECT_TRUE(WaitForTick(clock));
  EXPECT_TRUE(Shows(clock, kRed));
}

// The columns at the label's left and right edges that the text's ink reaches into.
int InkInEdgeColumns(const Image& face, int columns) {
  int ink = 0;
  for (int y = 0; y < face.Height(); ++y)
    for (int x = 0; x < face.Width(); ++x)
      if (x < columns || x >= face.Width() - columns) {
        const Rgb p = face.At(x, y);
        if (std::abs(p.r - kFace.r) + std::abs(p.g - kFace.g) + std::abs(p.b - kFace.b) > 90) ++ink;
      }
  return ink;
}

// Ink columns of the text: how wide it is drawn.
int InkWidth(const Image& face) {
  int left = face.Width(), right = -1;
  for (int y = 0; y < face.Height(); ++y)
    for (int x = 0; x < face.Width(); ++x) {
      const Rgb p = face.At(x, y);
      if (std::abs(p.r - kFace.r) + std::abs(p.g - kFace.g) + std::abs(p.b - kFace.b) > 90) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  return right - left + 1;
}

TEST_F(DesktopTest, LongCountsAreDrawnSmallerToStayInsideTheLabel) {
  const ::Window clock = StartClock();
  ASSERT_TRUE(WaitUntilShows(clock, kRed));
  const int normalWidth = InkWidth(Face(clock));  // e.g. "0:03", at the full size
  // Cases: a count of three digits of minutes, and the longest count there is.
  for (const char* minutes : {"120", "2147483647"}) {
    ChooseRow(clock, kCustomTimeRow);
    WaitForWindowNamed("Please enter the countdown number of minutes.");
    session->Type(minutes);
    session->Key(XK_Return);
    ASSERT_TRUE(WaitUntilShows(clock, kBlue)) << minutes;
    ASSERT_TRUE(WaitForTick(clock));
    const Image face = Face(clock);
    EXPECT_EQ(face.Width(), 60);
    EXPECT_EQ(InkInEdgeColumns(face, 2), 0) << minutes << " minutes: the text touches the edge";
    EXPECT_GT(InkWidth(face), normalWidth) << minutes << " minutes: every digit drawn";
  }
}

TEST_F(DesktopTest, ANormalCountKeepsItsFullSize) {
  const ::Window clock = StartClock();
  PointAt(clock);
  session->DoubleClick(kLeft);  // 45 minutes: "44:59"
  ASSERT_TRUE(WaitUntilShows(clock, kBlue));
  const Image face = Face(clock);
  // At 20 pixels "44:59" is about 48 pixels wide; a smaller size would be well under 44.
  EXPECT_GE(InkWidth(face), 44);
  EXPECT_EQ(InkInEdgeColumns(face, 2), 0);
}

TEST_F(DesktopTest, CancellingCustomTimeChangesNothing) {
  const ::Window clock = StartClock();
  ASSERT_TRUE(WaitUntilShows(clock, kRed));
  ChooseRow(clock, kCustomTimeRow);
  const ::Window dialog = WaitForWindowNamed("Please enter the countdown number of minutes.");
  session->Type("7");
  session->Key(XK_Escape);
  EXPECT_TRUE(WaitFor([&] { return !session->Viewable(dialog); }));
  EXPECT_TRUE(WaitForTick(clock));
  EXPECT_TRUE(Shows(clock, kRed));
}

TEST_F(DesktopTest, DoubleClickStartsTheChosenDurationAgain) {
  const ::Window clock = StartClock();
  ASSERT_TRUE(WaitUntilShows(clock, kRed));
  PointAt(clock);
  session->DoubleClick(kLeft);
  EXPECT_TRUE(WaitUntilShows(clock, kBlue));  // 44:59
  EXPECT_EQ(session->Geometry(clock).x, session->ScreenWidth() - 60) << "a click is no drag";
}

TEST_F(DesktopTest, LeftDragMovesTheWindowByThePointersDistance) {
  const ::Window clock = StartClock();
  const Rect start = session->Geometry(clock);
  session->MoveTo(start.x + 10, start.y + 5);
  session->Press(kLeft);
  // Far out of the window at once: the pointer is grabbed, so the move still arrives.
  session->MoveTo(start.x + 10 - 300, start.y + 5 - 200);
  EXPECT_TRUE(WaitFor([&] { return session->Geometry(clock).x == start.x - 300; }));
  session->MoveTo(start.x + 10 - 310, start.y + 5 - 207);
  session->Release(kLeft);
  const Rect expected{start.x - 310, start.y - 207, 60, 24};
  EXPECT_TRUE(WaitFor([&] { return session->Geometry(clock) == expected; }));
  EXPECT_EQ(session->Geometry(clock), expected);
  // After the release, moving the pointer leaves the window where it is.
  session->MoveTo(start.x - 200, start.y - 100);
  EXPECT_TRUE(WaitForTick(clock));
  EXPECT_EQ(session->Geometry(clock), expected);
}

// Drags the window by its label in several quick steps, as a hand does, and returns where the
// pointer went in all.
void DragInSteps(const XSession& session, const Rect& from, int dx, int dy, int steps) {
  const int x = from.x + 10, y = from.y + 5;
  session.MoveTo(x, y);
  session.Press(1);
  for (int i = 1; i <= steps; ++i) session.MoveTo(x + dx * i / steps, y + dy * i / steps);
  session.Release(1);
}

TEST_F(DesktopTest, AFastDragEndsExactlyWhereThePointerWent) {
  const ::Window clock = StartClock();
  ASSERT_TRUE(WaitFor([&] { return session->Geometry(clock).x == session->ScreenWidth() - 60; }));
  const Rect start = session->Geometry(clock);
  DragInSteps(*session, start, -403, -251, 25);
  const Rect expected{start.x - 403, start.y - 251, 60, 24};
  EXPECT_TRUE(WaitFor([&] { return session->Geometry(clock) == expected; }, 10s));
  EXPECT_EQ(session->Geometry(clock), expected);
}

// The ways a desktop moves a window without the program asking.
enum class SystemMove { ByAnotherProgram, ByAltDragInTheWindowManager };

class MovedBySystemTest : public DesktopTest, public testing::WithParamInterface<SystemMove> {};

TEST_P(MovedBySystemTest, TheClockStillAnswersTheMouseWhereItNowIs) {
  const ::Window clock = StartClock();
  ASSERT_TRUE(WaitUntilShows(clock, kRed));
  const Rect start = session->Geometry(clock);
  Display* display = session->Dpy();
  if (GetParam() == SystemMove::ByAnotherProgram) {
    XMoveWindow(display, clock, 400, 300);  // what `xdotool windowmove` does
    XSync(display, False);
  } else {
    // At a hand's pace: openbox follows the pointer as its moves come.
    const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
    session->MoveTo(start.x + 30, start.y + 12);
    XTestFakeKeyEvent(display, alt, True, CurrentTime);
    session->Press(kLeft);
    for (int i = 1; i <= 10; ++i) {
      std::this_thread::sleep_for(20ms);
      session->MoveTo(start.x + 30 + (400 - start.x) * i / 10,
                      start.y + 12 + (300 - start.y) * i / 10);
    }
    std::this_thread::sleep_for(100ms);
    session->Release(kLeft);
    XTestFakeKeyEvent(display, alt, False, CurrentTime);
    XSync(display, False);
  }
  ASSERT_TRUE(WaitFor([&] { return session->Geometry(clock).x == 400; }, 10s));
  // The window manager lets go of the pointer once its move is over; clicks before that are its.
  ASSERT_TRUE(WaitFor([&] {
    const bool free = XGrabPointer(display, DefaultRootWindow(display), False, 0, GrabModeAsync,
                                   GrabModeAsync, 0, 0, CurrentTime) == GrabSuccess;
    if (free) XUngrabPointer(display, CurrentTime);
    XSync(display, False);
    return free;
  }));
  const Rect moved = session->Geometry(clock);
  ASSERT_EQ(moved, (Rect{400, 300, 60, 24}));

  // The menu opens at the pointer, over the clock where it now is.
  const ::Window menu = OpenMenu(clock);
  const Rect m = session->Geometry(menu);
  EXPECT_EQ(m.x, moved.x + moved.width / 2);
  EXPECT_EQ(m.y, moved.y + moved.height / 2);
  session->Key(XK_Escape);
  ASSERT_TRUE(WaitFor([&] { return !session->Viewable(menu); }));

  // A drag moves it by the pointer's distance, from where it is.
  DragInSteps(*session, moved, 97, 61, 8);
  const Rect dragged{moved.x + 97, moved.y + 61, 60, 24};
  EXPECT_TRUE(WaitFor([&] { return session->Geometry(clock) == dragged; }, 10s));
  EXPECT_EQ(session->Geometry(clock), dragged);

  PointAt(clock);
  session->DoubleClick(kLeft);
  EXPECT_TRUE(WaitUntilShows(clock, kBlue)) << "the double-click restarts the count";
}

INSTANTIATE_TEST_SUITE_P(Ways, MovedBySystemTest,
                         testing::Values(SystemMove::ByAnotherProgram,
                                         SystemMove::ByAltDragInTheWindowManager));

TEST_F(DesktopTest, RightButtonPressDoesNotDrag) {
  const ::Window clock = StartClock();
  const Rect start = session->Geometry(clock);
  session->MoveTo(start.x + 10, start.y + 5);
  session->Press(kRight);
  session->MoveTo(start.x - 100, start.y - 100);
  session->MoveTo(start.x - 120, start.y - 110);
  EXPECT_TRUE(WaitForTick(clock));  // time for the moves to have been seen
  EXPECT_EQ(session->Geometry(clock), start);
  session->Release(kRight);  // opens the menu where the pointer is
  EXPECT_TRUE(WaitFor([&] { return !session->Popups().empty(); }));
  session->Key(XK_Escape);
  EXPECT_EQ(session->Geometry(clock), start);
}

TEST_F(DesktopTest, ExitEndsTheProgramWithStatusZero) {
  const ::Window clock = StartClock();
  ChooseRow(clock, kExitRow);
  EXPECT_TRUE(WaitFor([&] { return clocks.back().Poll().has_value(); }));
  EXPECT_EQ(clocks.back().Poll(), std::optional<int>(0));
}

TEST_F(DesktopTest, ASecondInstanceRunsBesideTheFirst) {
  const ::Window first = StartClock();
  const ::Window second = StartClock();
  EXPECT_NE(first, second);
  EXPECT_EQ(session->Geometry(first), session->Geometry(second));
  EXPECT_TRUE(WaitForTick(second));
  EXPECT_FALSE(clocks[0].Poll().has_value());
  EXPECT_FALSE(clocks[1].Poll().has_value());
}

TEST_F(DesktopTest, HelpStartsXdgOpenWithTheHelpPageAndReapsIt) {
  const std::filesystem::path bin =
      std::filesystem::path(testing::TempDir()) / ("dorvane-e2e-" + std::to_string(getpid()));
  std::filesystem::create_directories(bin);
  const auto record = bin / "opened.txt";
  {
    std::ofstream script(bin / "xdg-open");
    script << "#!/bin/sh\necho \"$#:$1\" > '" << record.string() << ".part'\nmv '"
           << record.string() << ".part' '" << record.string() << "'\n";
  }
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  const char* path = std::getenv("PATH");
  const ::Window clock = StartClock({"PATH=" + bin.string() + ":" + (path ? path : "/usr/bin")});
  ChooseRow(clock, 13);  // Help
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(record); }));
  std::ifstream in(record);
  std::string line;
  std::getline(in, line);
  EXPECT_TRUE(line.starts_with("1:file:///")) << line;  // the page beside the program
  EXPECT_TRUE(line.ends_with("/help/index.html")) << line;
  // The finished xdg-open leaves no zombie behind, and nothing is shown.
  const pid_t clockPid = clocks.back().Pid();
  const auto zombieChildren = [clockPid] {
    int zombies = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      std::ifstream stat(entry.path() / "stat");
      std::string text;
      if (!std::getline(stat, text)) continue;
      std::istringstream fields(text.substr(text.rfind(')') + 2));
      char state;
      pid_t parent;
      fields >> state >> parent;
      if (parent == clockPid && state == 'Z') ++zombies;
    }
    return zombies;
  };
  EXPECT_TRUE(WaitFor([&] { return zombieChildren() == 0; }));
  EXPECT_TRUE(WaitForTick(clock));
  EXPECT_EQ(session->ClientsOfClass("Dorvane").size(), 1u);
  std::filesystem::remove_all(bin);
}

// Without a display the program says so on one line and ends at once.
TEST(NoDisplayTest, SaysSoAndExitsWithAnError) {
  for (const char* display : {"", ":987"}) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    Process program({DORVANE_PROGRAM}, {std::string("DISPLAY=") + display}, -1, fds[1]);
    close(fds[1]);
    ASSERT_TRUE(WaitFor([&] { return program.Poll().has_value(); })) << display;
    EXPECT_NE(program.Poll(), std::optional<int>(0));
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
      said.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("display"), std::string::npos) << said;
  }
}

}  // namespace
