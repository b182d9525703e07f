// The clock above everything a person puts on the screen while presenting: a focused full-screen
// window (a PDF presentation, a video), another workspace, the desktop shown. Whether the clock is
// there is read from the screen, never from the clock's own window: being covered is the fault.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "OnTheDesktop.h"
#include "Scenario.h"

namespace {
using namespace e2e;

// A one-page PDF filled with one colour (0.2, 0.4, 0.8), written by hand: no tool is needed to
// make it.
std::filesystem::path WriteDeck(const std::filesystem::path& folder) {
  const std::string content = "0.2 0.4 0.8 rg 0 0 800 600 re f";
  const std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 800 600] /Contents 4 0 R >>",
      "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream"};
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t table = pdf.size();
  std::ostringstream tail;
  tail << "xref\n0 " << objects.size() + 1 << "\n0000000000 65535 f \n";
  for (std::size_t offset : offsets) {
    tail.width(10);
    tail.fill('0');
    tail << offset << " 00000 n \n";
  }
  tail << "trailer\n<< /Size " << objects.size() + 1 << " /Root 1 0 R >>\nstartxref\n"
       << table << "\n%%EOF\n";
  pdf += tail.str();
  const auto path = folder / "deck.pdf";
  std::ofstream(path, std::ios::binary) << pdf;
  return path;
}

enum class FullScreen { PdfPresentation, Video };

std::string NameOf(const testing::TestParamInfo<FullScreen>& info) {
  return info.param == FullScreen::PdfPresentation ? "PdfPresentation" : "Video";
}

// Over a focused full-screen window, on every workspace, through "show desktop", under a screen
// locker: every day. Under Wine the clock is a window the X window manager manages like any other,
// so X's full-screen layers, workspaces and "show desktop" treat it as they treat every Windows
// program's window; what Windows promises, topmost over a topmost slide show, is the Windows
// program's own scenario (WindowsProgramTest, the slide show). Windows shows its lock screen on a
// secure desktop of its own, where no program's window can show.
SCENARIOS("Kinds/OverFullScreenTest.*:AboveEverythingTest.*:Lockers/UnderAScreenLocker.*")
    .Everyday()
    .OnlyFor(kLinux);

class AboveEverythingTest : public OnTheDesktop {
 protected:
  AboveEverythingTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("dorvane-full-screen-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder_);
  }
  ~AboveEverythingTest() override {
    others_.clear();  // stopped while the session is still there
    std::filesystem::remove_all(folder_);
  }

  // Starts a real program full screen and waits until the window manager has it focused and
  // covering the whole screen; returns its window.
  ::Window StartFullScreen(FullScreen kind) {
    std::vector<std::string> argv;
    if (kind == FullScreen::PdfPresentation)
      argv = {"dbus-run-session", "--", "evince", "--presentation", WriteDeck(folder_).string()};
    else
      // A frame of one colour unlike the clock's, the menu's and the boxes' backgrounds (a white
      // one is within a few steps of a light menu's), so that what covers what is told apart.
      argv = {"mpv",
              "--fs",
              "--vo=x11",
              "--no-audio",
              "--no-config",
              "--no-osc",
              "--really-quiet",
              "av://lavfi:color=c=0x4070a0:size=320x240:rate=5"};
    others_.push_back(Process::Group(
        argv, {"DISPLAY=" + session.DisplayName(), "NO_AT_BRIDGE=1", "HOME=" + folder_.string()}));
    const Rect screen{0, 0, session.ScreenWidth(), session.ScreenHeight()};
    ::Window window = 0;
    const bool shown = WaitFor(
        [&] {
          const auto active =
              windows.Cardinals(DefaultRootWindow(session.Dpy()), "_NET_ACTIVE_WINDOW");
          if (active.empty() || active[0] == 0 || Clocks().count(active[0])) return false;
          const auto state = windows.AtomList(active[0], "_NET_WM_STATE");
          window = active[0];
          return windows.Geometry(window) == screen &&
                 std::find(state.begin(), state.end(), "_NET_WM_STATE_FULLSCREEN") != state.end();
        },
        60s);
    if (!shown) throw std::runtime_error("no focused full-screen window");
    return window;
  }

  ::Window ActiveWindow() const { return static_cast<::Window>(RootNumber("_NET_ACTIVE_WINDOW")); }

  std::set<::Window> Clocks() {
    const auto clocks = desktop.TheProgram().Clocks();
    return {clocks.begin(), clocks.end()};
  }

  // What the screen shows at the clock differs from what the window under it draws there: the
  // clock is on the screen (under a compositor, blended with what is under it).
  bool SeenOver(::Window clock, ::Window under) const {
    const Rect c = windows.Geometry(clock);
    const Rect u = windows.Geometry(under);
    const Image screen = capture.Screen(c);
    const Image below = capture.Window(under);
    if (screen.Width() != c.width || below.Width() == 0) return false;
    int differing = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const int bx = c.x - u.x + x, by = c.y - u.y + y;
        if (bx < 0 || by < 0 || bx >= below.Width() || by >= below.Height()) continue;
        const Rgb a = screen.At(x, y), b = below.At(bx, by);
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) ++differing;
      }
    return differing >= c.width * c.height / 2;
  }

  // The clock's text changes on the screen, as at every tick.
  testing::AssertionResult TicksOnTheScreen(::Window clock) const {
    const Rect c = windows.Geometry(clock);
    const auto shape = [&] {
      const Image image = capture.Screen(c);
      return image.Shape(image.At(1, c.height - 2));
    };
    const std::vector<bool> before = shape();
    return Eventually(
        "the clock's text to change on the screen at " + testing::PrintToString(c),
        [&] { return shape() != before; }, 10s);
  }

  // A program of the Wayland desktop itself over the whole screen, in kNative (native-window.py,
  // with its further arguments): there once the screen beside the clock shows its colour.
  static constexpr Rgb kNative{0x40, 0x70, 0xa0};
  testing::AssertionResult ShowNativeFullScreen(::Window clock,
                                                const std::vector<std::string>& arguments = {}) {
    std::vector<std::string> argv = {DORVANE_SOURCE "/tests/desktop/native-window.py", "4070a0"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    others_.push_back(session.StartNative(argv));
    const Rect c = windows.Geometry(clock);
    const Rect beside{c.x - 100, c.y, 100, c.height};
    return Eventually(
        "the native window full screen",
        [&] { return capture.Screen(beside).Count(kNative, 3) == 100 * c.height; }, 30s,
        [&] {
          return std::to_string(capture.Screen(beside).Count(kNative, 3)) +
                 " of its pixels beside the clock";
        });
  }

  // A number the window manager keeps on the root window, or -1 before it has set it.
  long RootNumber(const char* property) const {
    const auto values = windows.Cardinals(DefaultRootWindow(session.Dpy()), property);
    return values.empty() ? -1 : static_cast<long>(values[0]);
  }

  void AskTheDesktop(const char* message, long value) {
    windows.AskWindowManager(DefaultRootWindow(session.Dpy()), message, {value, CurrentTime});
  }

  std::filesystem::path folder_;
  std::vector<Process> others_;
};

class OverFullScreenTest : public AboveEverythingTest,
                           public testing::WithParamInterface<FullScreen> {};

TEST_P(OverFullScreenTest, TheClockShowsAndTicksOverAFocusedFullScreenWindow) {
  const ::Window clock = StartClock();
  const ::Window full = StartFullScreen(GetParam());
  EXPECT_TRUE(Eventually(
      "the clock seen over the full-screen window", [&] { return SeenOver(clock, full); }, 10s));
  EXPECT_TRUE(TicksOnTheScreen(clock));
  // Nothing taken from the program presenting.
  EXPECT_EQ(ActiveWindow(), full);
}

TEST_P(OverFullScreenTest, ItsMenuDialogAndBoxesShowOverItAndGiveTheKeyboardBack) {
  const ::Window clock = StartClock();
  const ::Window full = StartFullScreen(GetParam());
  ASSERT_TRUE(WaitFor([&] { return SeenOver(clock, full); }, 10s));
  // Ticking there, as a person sees it before reaching for it: a full-screen program that restacks
  // itself once more as it settles is over the clock until the clock's next raise (a change of
  // the pixels there may be that restack, not a tick: the clock is looked for again after it).
  ASSERT_TRUE(TicksOnTheScreen(clock));
  ASSERT_TRUE(Eventually(
      "the clock seen over the full-screen window after its tick",
      [&] { return SeenOver(clock, full); }, 10s));

  // The menu, on the screen over the full-screen window.
  const ::Window menu = OpenMenu(clock);
  EXPECT_TRUE(Eventually(
      "the menu seen over the full-screen window", [&] { return SeenOver(menu, full); }, 10s));
  desktop.CloseMenu(menu);

  // The custom-time dialog: over it, with the keyboard; the focus goes back when it closes.
  ChooseRow(clock, kCustomTimeRow);
  const ::Window dialog = desktop.WaitForWindowNamed(kQueryTitle);
  EXPECT_TRUE(Eventually(
      "the dialog seen over the full-screen window", [&] { return SeenOver(dialog, full); }, 10s));
  ASSERT_TRUE(desktop.WaitForFocus(dialog));
  input.Type("2");
  input.Key(XK_Return);
  ASSERT_TRUE(desktop.WaitUntilGone(dialog));
  EXPECT_TRUE(desktop.WaitUntilShows(clock, kBlue)) << "Enter did not start 2 minutes";
  EXPECT_TRUE(Eventually(
      "the focus back at the presentation", [&] { return ActiveWindow() == full; }, 10s,
      [&] { return "the active window is \"" + windows.Title(ActiveWindow()) + "\""; }));

  // A message box, closed with Escape.
  ChooseRow(clock, kAboutRow);
  const ::Window about = desktop.WaitForWindowNamed(kBoxTitle);
  EXPECT_TRUE(Eventually(
      "the box seen over the full-screen window", [&] { return SeenOver(about, full); }, 10s));
  ASSERT_TRUE(desktop.WaitForFocus(about));
  input.Key(XK_Escape);
  ASSERT_TRUE(desktop.WaitUntilGone(about));
  EXPECT_TRUE(Eventually(
      "the focus back at the presentation", [&] { return ActiveWindow() == full; }, 10s,
      [&] { return "the active window is \"" + windows.Title(ActiveWindow()) + "\""; }));
  EXPECT_TRUE(WaitFor([&] { return SeenOver(clock, full); }, 10s));
}

INSTANTIATE_TEST_SUITE_P(Kinds, OverFullScreenTest,
                         testing::Values(FullScreen::PdfPresentation, FullScreen::Video), NameOf);

// ---- a screen locker: the one window the clock stays under ----

// A window over the whole screen that no window manager manages and that takes no input, as a
// video player's or slide show's legacy full screen is: the clock comes over it as over any other.
//
// xfwm4 stops compositing an opaque unmanaged window that covers the whole screen (its
// unredirect_overlays setting, on by default) and, while one is mapped, unmaps its own composited
// output. A window one pixel shorter, which xfwm4 keeps composited, shows the clock over it.
// gnome-shell's screenshot, the only way the suite reads its screen, fails now and then while such
// a window is mapped ("cannot read the screen": twice of two runs on a quiet machine, never of two
// under load, when the clock was seen over the window).
SCENARIOS("AboveEverythingTest.TheClockComesOverAnUnmanagedFullScreenWindowThatTakesNoInput")
    .NotUnder("xfwm4", "no window is seen over such a window, whatever X's stacking says")
    .NotUnder("gnome-wayland", "its screen cannot be read reliably while such a window is mapped");
TEST_F(AboveEverythingTest, TheClockComesOverAnUnmanagedFullScreenWindowThatTakesNoInput) {
  const ::Window clock = StartClock();
  ASSERT_TRUE(TicksOnTheScreen(clock));
  const Rgb cover{0x20, 0x40, 0x80};
  others_.push_back(
      Process::Group({DORVANE_SCREEN_COVER, "204080"}, {"DISPLAY=" + session.DisplayName()}));
  ASSERT_TRUE(Eventually("the full-screen window to show",
                         [&] { return windows.ClientNamed("shown").has_value(); }));
  const Rect c = windows.Geometry(clock);
  EXPECT_TRUE(Eventually(
      "the clock seen over the full-screen window",
      [&] { return capture.Screen(c).Count(cover, 3) < c.width * c.height / 2; }, 10s,
      [&] { return std::to_string(capture.Screen(c).Count(cover, 3)) + " pixels of its colour"; }));
  EXPECT_TRUE(TicksOnTheScreen(clock));
  EXPECT_TRUE(input.KeyboardFree() && input.PointerFree());
}

enum class Locker { I3lock, GtkLike };

std::string LockerName(const testing::TestParamInfo<Locker>& info) {
  return info.param == Locker::I3lock ? "I3lock" : "GtkLike";
}

class UnderAScreenLocker : public AboveEverythingTest, public testing::WithParamInterface<Locker> {
 protected:
  static constexpr Rgb kLockColour{0x20, 0x40, 0x80};

  // Locks the screen: i3lock, or a stand-in for the GTK lockers (unmanaged, full screen, holding
  // the keyboard and the pointer, raising itself over any window that comes over it). Returns
  // once the lock screen holds the input.
  void Lock() {
    const std::vector<std::string> argv =
        GetParam() == Locker::I3lock
            ? std::vector<std::string>{"i3lock", "--nofork", "--color=204080"}
            : std::vector<std::string>{DORVANE_SCREEN_COVER, "--lock", "204080"};
    others_.push_back(Process::Group(argv, {"DISPLAY=" + session.DisplayName()}));
    if (!WaitFor([&] { return !input.KeyboardFree() && !input.PointerFree(); }, 20s))
      throw std::runtime_error("the locker never took the keyboard and the pointer");
  }
  void Unlock() { others_.pop_back(); }

  // The topmost window over the whole screen: the lock screen's.
  ::Window LockScreen() const {
    const Rect screen{0, 0, session.ScreenWidth(), session.ScreenHeight()};
    const std::vector<::Window> shown = windows.TopLevels();
    for (auto window = shown.rbegin(); window != shown.rend(); ++window)
      if (windows.Viewable(*window) && windows.Geometry(*window) == screen) return *window;
    return 0;
  }

  bool OnlyTheLockScreenAt(const Rect& area) const {
    return capture.Screen(area).Count(kLockColour, 3) == area.width * area.height;
  }

  // The whole screen as a look saw it, kept for reading the failure; says where it went and
  // where the clock then stood in X's order.
  std::string SaveTheScreen(int look, ::Window clock) const {
    const std::filesystem::path folder = DORVANE_SCREENSHOTS;
    std::filesystem::create_directories(folder);
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name() + "-" +
                       std::to_string(getpid()) + "-look" + std::to_string(look) + ".ppm";
    std::replace(name.begin(), name.end(), '/', '_');
    const std::string path = (folder / name).string();
    capture.Screen({0, 0, session.ScreenWidth(), session.ScreenHeight()}).SavePpm(path);
    const ::Window lock = LockScreen();
    const bool clockUnder =
        lock && StackPosition(session.Dpy(), clock) < StackPosition(session.Dpy(), lock);
    return "look " + std::to_string(look) + " saved in " + path + ", the clock " +
           (clockUnder ? "under" : "not under") + " the lock screen in X's order then";
  }
};

// A Wayland session locks with its compositor's own lock screen, drawn over every surface,
// Xwayland's among them; an X locker there holds only Xwayland's input. KWin's lock screen
// (kscreenlocker) and gnome-shell's need a login session (logind), which a headless compositor here
// does not have.
SCENARIOS("Lockers/UnderAScreenLocker.*").Needs(Need::XDesktop);
TEST_P(UnderAScreenLocker, TheClockStaysHiddenAndStillThenComesBackWhenUnlocked) {
  const ::Window clock = StartClock();
  ASSERT_TRUE(TicksOnTheScreen(clock));
  const Rect c = windows.Geometry(clock);
  // The clock's restacks and maps from here on, from the server's reports of the root's children.
  Display* watch = XOpenDisplay(session.DisplayName().c_str());
  ASSERT_NE(watch, nullptr);
  XSelectInput(watch, DefaultRootWindow(watch), SubstructureNotifyMask);
  XSync(watch, False);

  Lock();
  EXPECT_TRUE(Eventually(
      "only the lock screen where the clock is", [&] { return OnlyTheLockScreenAt(c); }, 10s,
      [&] { return std::to_string(capture.Screen(c).Count(kLockColour, 3)) + " of its pixels"; }));
  // A clock raised over the locker before it took the input goes under it at its next tick.
  EXPECT_TRUE(Eventually(
      "the clock under the lock screen in X's order",
      [&] {
        const ::Window lock = LockScreen();
        return lock && StackPosition(session.Dpy(), clock) < StackPosition(session.Dpy(), lock);
      },
      30s,
      [&] {
        return "the clock at " + std::to_string(StackPosition(session.Dpy(), clock)) +
               ", the lock screen at " + std::to_string(StackPosition(session.Dpy(), LockScreen()));
      }));
  // For three seconds, three of the clock's ticks, each of which would raise a clock that fought
  // the locker: no look shows the clock, and the clock neither restacks nor maps itself.
  while (XPending(watch)) {
    XEvent event;
    XNextEvent(watch, &event);
  }
  int looks = 0, clockSeen = 0, restacks = 0, lockerRestacks = 0;
  std::string firstSeen;  // what the first look that showed more than the lock screen saw
  const auto until = std::chrono::steady_clock::now() + 3s;
  while (std::chrono::steady_clock::now() < until) {
    ++looks;
    if (!OnlyTheLockScreenAt(c)) {
      if (++clockSeen == 1) firstSeen = SaveTheScreen(looks, clock);
    }
    while (XPending(watch)) {
      XEvent event;
      XNextEvent(watch, &event);
      if ((event.type == ConfigureNotify && event.xconfigure.window == clock) ||
          (event.type == MapNotify && event.xmap.window == clock))
        ++restacks;
      else if (event.type == ConfigureNotify && event.xconfigure.window == LockScreen())
        ++lockerRestacks;
    }
    std::this_thread::sleep_for(100ms);
  }
  XCloseDisplay(watch);
  EXPECT_EQ(clockSeen, 0) << "looks showing the clock over the lock screen, of " << looks
                          << " (the lock screen restacked or moved " << lockerRestacks
                          << " times meanwhile); " << firstSeen;
  EXPECT_EQ(restacks, 0) << "the clock restacked itself under the lock screen";

  const auto unlocked = std::chrono::steady_clock::now();
  Unlock();
  const testing::AssertionResult back = Eventually(
      "the lock screen gone from where the clock is",
      [&] { return capture.Screen(c).Count(kLockColour, 3) == 0; }, 10s,
      [&] { return std::to_string(capture.Screen(c).Count(kLockColour, 3)) + " of its pixels"; });
  std::cout << "The clock on the screen "
            << std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - unlocked)
                   .count()
            << " ms after the unlock\n";
  EXPECT_TRUE(back);
  EXPECT_TRUE(TicksOnTheScreen(clock));
}

INSTANTIATE_TEST_SUITE_P(Lockers, UnderAScreenLocker,
                         testing::Values(Locker::I3lock, Locker::GtkLike), LockerName);

// A program of the Wayland desktop itself, not an X client: Xwayland's stacking does not know
// it, and only the compositor puts the clock over it.
SCENARIOS("AboveEverythingTest.*NativeWayland*").Needs(Need::WaylandCompositor);
TEST_F(AboveEverythingTest, OverANativeWaylandFullScreenWindowTheClockAndItsMenuShow) {
  const ::Window clock = StartClock();
  ASSERT_TRUE(ShowNativeFullScreen(clock));
  const Rgb native = kNative;
  const Rect c = windows.Geometry(clock);
  const Rgb face = desktop.TheProgram().FormColour();
  const auto blend = [](int top, int below) { return (top * 150 + below * 105 + 127) / 255; };
  const Rgb seen{blend(face.r, native.r), blend(face.g, native.g), blend(face.b, native.b)};
  EXPECT_TRUE(Eventually(
      "the clock seen through over the native window",
      [&] { return capture.Screen(c).Count(seen, 3) >= c.width * c.height / 2; }, 10s,
      [&] { return std::to_string(capture.Screen(c).Count(seen, 3)) + " pixels of the blend"; }));
  EXPECT_TRUE(TicksOnTheScreen(clock));
  const ::Window menu = OpenMenu(clock);
  const Rect m = windows.Geometry(menu);
  EXPECT_TRUE(Eventually(
      "the menu over the native window", [&] { return capture.Screen(m).Count(native, 3) == 0; },
      10s,
      [&] { return std::to_string(capture.Screen(m).Count(native, 3)) + " of its pixels there"; }));
  desktop.CloseMenu(menu);
}

// Typed on the compositor's own keyboard, where a person's keys go: the clock over the window,
// raising itself each second, never takes the keyboard from it.
TEST_F(AboveEverythingTest, ANativeWaylandWindowKeepsTheKeyboardWhileTheClockTicksOverIt) {
  const ::Window clock = StartClock();
  const std::string typed = (folder_ / "typed").string();
  ASSERT_TRUE(ShowNativeFullScreen(clock, {"--entry", typed}));
  Process typing = session.StartNative(
      {DORVANE_SOURCE "/tests/desktop/compositor.py", "type", "dorvane", typed + ".active"});
  // A key every 0.4 s: the clock ticks, and raises itself, while they are typed.
  EXPECT_TRUE(TicksOnTheScreen(clock));
  EXPECT_TRUE(TicksOnTheScreen(clock));
  ASSERT_TRUE(WaitFor([&] { return typing.Poll().has_value(); }));
  ASSERT_EQ(typing.Poll(), std::optional<int>(0));
  const auto text = [&] {
    std::ifstream in(typed);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_TRUE(Eventually(
      "\"dorvane\" typed into the native window", [&] { return text() == "dorvane"; }, 5s,
      [&] { return "typed: \"" + text() + "\""; }));
}

TEST_F(AboveEverythingTest, OnEveryWorkspaceTheClockStaysWhereItWasAndTicks) {
  const ::Window clock = StartClock();
  const Rect before = windows.Geometry(clock);
  ASSERT_TRUE(WaitFor([&] { return RootNumber("_NET_NUMBER_OF_DESKTOPS") >= 2; }));
  AskTheDesktop("_NET_CURRENT_DESKTOP", 1);
  ASSERT_TRUE(WaitFor([&] { return RootNumber("_NET_CURRENT_DESKTOP") == 1; }));
  EXPECT_TRUE(windows.Viewable(clock)) << "left behind on the first workspace";
  EXPECT_EQ(windows.Geometry(clock), before);
  EXPECT_TRUE(TicksOnTheScreen(clock));
  // And it still answers there.
  const ::Window menu = OpenMenu(clock);
  desktop.CloseMenu(menu);
  AskTheDesktop("_NET_CURRENT_DESKTOP", 0);
  ASSERT_TRUE(WaitFor([&] { return RootNumber("_NET_CURRENT_DESKTOP") == 0; }));
  EXPECT_TRUE(windows.Viewable(clock));
  EXPECT_TRUE(TicksOnTheScreen(clock));
}

TEST_F(AboveEverythingTest, WhileTheDesktopIsShownTheClockStaysAndWorks) {
  const ::Window clock = StartClock();
  // On the screen first, as a person sees it: mutter hides a window mapped a moment before the
  // desktop is shown, before its compositor had drawn it once, and then never shows it.
  ASSERT_TRUE(TicksOnTheScreen(clock));
  AskTheDesktop("_NET_SHOWING_DESKTOP", 1);
  ASSERT_TRUE(WaitFor([&] { return RootNumber("_NET_SHOWING_DESKTOP") == 1; }));
  EXPECT_TRUE(windows.Viewable(clock)) << "hidden with the other windows";
  EXPECT_TRUE(TicksOnTheScreen(clock));
  // A double-click, a drag and the menu.
  ASSERT_TRUE(desktop.WaitUntilShows(clock, kRed));
  desktop.PointAt(clock);
  input.DoubleClick(kLeft);
  EXPECT_TRUE(desktop.WaitUntilShows(clock, kBlue)) << "the double-click did not restart it";
  const Rect start = windows.Geometry(clock);
  Drag(clock, -160, -80, {.steps = 8});
  const Rect dragged{start.x - 160, start.y - 80, start.width, start.height};
  EXPECT_TRUE(Eventually(
      "the clock dragged", [&] { return windows.Geometry(clock) == dragged; }, 10s,
      GeometryOf(clock)));
  desktop.CloseMenu(OpenMenu(clock));
  EXPECT_TRUE(windows.Viewable(clock));
}

}  // namespace
