// The Linux program on monitors that come, go and move, and on dense displays: a real X server
// (Xorg with the dummy driver) whose layout xrandr changes, as docking a laptop does.
#include <gtest/gtest.h>

// After GoogleTest: Xlib defines macros (None, Bool) that its names would clash with.
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "OnTheDesktop.h"
#include "Scenario.h"
#include "TextSharpness.h"
#include "XSession.h"

namespace {
using namespace e2e;

// The clock's face (clBtnFace of the Linux program).
constexpr Rgb kFace{240, 240, 240};
// The count's digits at 96 DPI, in pixel rows, smoothed edges included (as measured).
constexpr int kCountHeightAt96 = 14;

// The Linux program's monitor and Xft.dpi scenarios change monitors in the Xorg dummy server. Wine
// keeps its monitors and reads its density at start, so the Windows program's are sent by the probe
// and set in the registry (WindowsProgramTest: WM_DPICHANGED, WM_DISPLAYCHANGE, AtDesktopDensity).
SCENARIOS(
    "MonitorTest.*:*/StartCorner.*:*/LowerResolution.*:*/MenuOnSecondMonitor.*:*/AtDensity.*:"
    "*/DensityChanges.*")
    .OnlyFor(kLinux);

class MonitorTest : public OnTheDesktop {
 protected:
  MonitorTest() : OnTheDesktop(XServer::XorgDummy) {}
  void SetUp() override {
    // mutter sets the monitors up again just after it starts, and a press then is lost to it.
    session.Monitors().Settled();
  }

  // Runs xrandr; the layout is the test's fixture, so a refusal ends the test. mutter may be
  // setting the monitors up at that moment, which makes xrandr fail: once they have settled it is
  // asked again.
  void Layout(const std::vector<std::string>& arguments) {
    bool done = session.Monitors().Xrandr(arguments);
    for (int retry = 0; !done && session.Composited() && retry < 3; ++retry) {
      session.Monitors().Settled();
      done = session.Monitors().Xrandr(arguments);
    }
    ASSERT_TRUE(done) << "xrandr refused: " << testing::PrintToString(arguments);
  }
  // A second monitor, 1280 × 1024, beside the first (e.g. "--left-of").
  void PlugInSecond(const std::string& where) {
    Layout({"--addmode", "DUMMY1", "1280x1024"});
    Layout({"--output", "DUMMY1", "--mode", "1280x1024", where, "DUMMY0"});
  }

  // Starts the clock and waits for it to show its count (red: the overrun from the start). Under
  // mutter, a press in the first moments after a window shows is now and then lost before any
  // program sees it.
  ::Window StartClock() {
    const ::Window clock = desktop.StartClock();
    if (!desktop.WaitUntilShows(clock, kRed))
      throw std::runtime_error("the clock never showed its count in red");
    return clock;
  }

  // Drags the clock by its label with the left button in four quick steps, the pointer going
  // (dx, dy); succeeds when it lands there.
  testing::AssertionResult DraggedBy(::Window clock, int dx, int dy) {
    const Rect from = windows.Geometry(clock);
    Drag(clock, dx, dy, {.steps = 4});
    const Rect expected{from.x + dx, from.y + dy, from.width, from.height};
    return Eventually(
        "the clock dragged from " + testing::PrintToString(from) + " to " +
            testing::PrintToString(expected),
        [&] { return windows.Geometry(clock) == expected; }, 10s, GeometryOf(clock));
  }

  // The primary's bottom-right corner, where the clock starts.
  static Rect CornerOf(const Rect& monitor) {
    return {monitor.x + monitor.width - 60, monitor.y + monitor.height - 24, 60, 24};
  }
  static bool Holds(const Rect& monitor, const Rect& window) {
    return window.x >= monitor.x && window.y >= monitor.y &&
           window.x + window.width <= monitor.x + monitor.width &&
           window.y + window.height <= monitor.y + monitor.height;
  }

  testing::AssertionResult WaitUntilAt(::Window clock, const Rect& expected) {
    return Eventually(
        "the clock at " + testing::PrintToString(expected),
        [&] { return windows.Geometry(clock) == expected; }, 10s, GeometryOf(clock));
  }
};

// mutter manages the monitors itself, as GNOME does: after xrandr plugs one in it lays them out
// its own way (each at its preferred mode, the primary leftmost). The tests read the layout in
// effect; under openbox it is the one asked for.

// ---- where it starts ----

struct StartLayout {
  const char* name;
  const char* second;   // where DUMMY1 (1280 × 1024) goes beside DUMMY0 (1600 × 900); or none
  const char* primary;  // the output made primary
  Rect primaryArea;     // where it then is, under openbox
};

void PrintTo(const StartLayout& layout, std::ostream* out) {
  *out << layout.name;
}

class StartCorner : public MonitorTest, public testing::WithParamInterface<StartLayout> {};

TEST_P(StartCorner, IsThePrimaryMonitorsBottomRight) {
  const StartLayout& layout = GetParam();
  Layout({"--output", "DUMMY0", "--mode", "1600x900"});
  if (layout.second) PlugInSecond(layout.second);
  Layout({"--output", layout.primary, "--primary"});
  const std::vector<Rect> monitors = session.Monitors().Settled();
  ASSERT_FALSE(monitors.empty());
  if (!session.Composited()) {
    ASSERT_EQ(monitors.front(), layout.primaryArea);
  }
  const ::Window clock = StartClock();
  EXPECT_TRUE(WaitUntilAt(clock, CornerOf(monitors.front())));
  EXPECT_EQ(windows.Geometry(clock), CornerOf(monitors.front()));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, StartCorner,
    testing::Values(
        // DUMMY1 at 0,0, the primary DUMMY0 right of it at 1280,0.
        StartLayout{"PrimaryOnTheRight", "--left-of", "DUMMY0", {1280, 0, 1600, 900}},
        StartLayout{"PrimaryOnTheLeft", "--right-of", "DUMMY0", {0, 0, 1600, 900}},
        // The taller one at 0,0 is the primary.
        StartLayout{"PrimaryAtZeroTheOtherRight", "--left-of", "DUMMY1", {0, 0, 1280, 1024}},
        // DUMMY1 at 0,900 under DUMMY0.
        StartLayout{"PrimaryBelow", "--below", "DUMMY1", {0, 900, 1280, 1024}},
        StartLayout{"OneMonitor", nullptr, "DUMMY0", {0, 0, 1600, 900}}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- monitors that go, and resolutions that change ----

TEST_F(MonitorTest, SwitchingOffTheMonitorHoldingTheClockBringsItBackToThePrimarysCorner) {
  Layout({"--output", "DUMMY0", "--mode", "1600x900"});
  PlugInSecond("--right-of");
  Layout({"--output", "DUMMY0", "--primary"});
  const std::vector<Rect> monitors = session.Monitors().Settled();
  ASSERT_EQ(monitors.size(), 2u);
  const ::Window clock = StartClock();
  ASSERT_TRUE(WaitUntilAt(clock, CornerOf(monitors[0])));
  const Rect start = windows.Geometry(clock);
  // Into the middle of the other monitor.
  const Rect& other = monitors[1];
  ASSERT_TRUE(
      DraggedBy(clock, other.x + other.width / 2 - start.x, other.y + other.height / 2 - start.y));

  Layout({"--output", "DUMMY1", "--off"});
  const std::vector<Rect> left = session.Monitors().Settled();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(WaitUntilAt(clock, CornerOf(left[0])));
  EXPECT_EQ(windows.Geometry(clock), CornerOf(left[0]));
  // Where it now is, it answers the mouse as before.
  EXPECT_TRUE(DraggedBy(clock, -300, -200));
  desktop.CloseMenu(desktop.OpenMenu(clock));
}

struct ResolutionCase {
  const char* name;
  int dragX, dragY;  // from the start corner of 1920 × 1080
  Rect expected;     // after the change to 1600 × 900
};

void PrintTo(const ResolutionCase& change, std::ostream* out) {
  *out << change.name;
}

class LowerResolution : public MonitorTest, public testing::WithParamInterface<ResolutionCase> {};

TEST_P(LowerResolution, LeavesAClockStillOnScreenAndBringsBackOneLeftOff) {
  const ResolutionCase& change = GetParam();
  const ::Window clock = StartClock();
  ASSERT_TRUE(WaitUntilAt(clock, {1860, 1056, 60, 24}));
  ASSERT_TRUE(DraggedBy(clock, change.dragX, change.dragY));
  Layout({"--output", "DUMMY0", "--mode", "1600x900"});
  const std::vector<Rect> monitors = session.Monitors().Settled();
  ASSERT_EQ(monitors, (std::vector<Rect>{{0, 0, 1600, 900}}));
  // The clock answers a change at its next tick; that nothing moves it any further is seen only
  // over time. Its face cannot be watched for ticks: part of it is off the screen. No window
  // manager moves the clock (mutter would move a window it manages in proportion).
  const auto where = [&] { return windows.Geometry(clock) == change.expected; };
  EXPECT_TRUE(Eventually("the clock where the change leaves it", where, 10s, GeometryOf(clock)) &&
              HoldsFor("the clock where the change left it", where, 2, GeometryOf(clock)));
  // It answers the mouse where it is.
  EXPECT_TRUE(DraggedBy(clock, -100, -50));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LowerResolution,
    testing::Values(ResolutionCase{"StillOnScreen", -1060, -556, {800, 500, 60, 24}},
                    // Half on screen after the change: it stays where the user put it.
                    ResolutionCase{"PartlyOnScreen", -290, -170, {1570, 886, 60, 24}},
                    ResolutionCase{"OffScreen", -160, -100, {1540, 876, 60, 24}}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- the menu on another monitor ----

class MenuOnSecondMonitor : public MonitorTest, public testing::WithParamInterface<const char*> {};

TEST_P(MenuOnSecondMonitor, OpensAtThePointerFullyVisibleOnThatMonitor) {
  Layout({"--output", "DUMMY0", "--mode", "1600x900"});
  PlugInSecond(GetParam());
  Layout({"--output", "DUMMY0", "--primary"});
  const std::vector<Rect> monitors = session.Monitors().Settled();
  ASSERT_EQ(monitors.size(), 2u);
  const Rect& second = monitors[1];
  const ::Window clock = StartClock();
  const Rect start = windows.Geometry(clock);
  // Into the second monitor's bottom-right corner, where the menu cannot open below the pointer.
  const int right = second.x + second.width, bottom = second.y + second.height;
  ASSERT_TRUE(DraggedBy(clock, right - 60 - start.x, bottom - 24 - start.y));

  const ::Window menu = desktop.OpenMenu(clock);  // a right-click in the clock's middle
  const Rect opened = windows.Geometry(menu);
  EXPECT_TRUE(Holds(second, opened))
      << testing::PrintToString(opened) << " on " << testing::PrintToString(second) << " (now "
      << testing::PrintToString(session.Monitors().Now()) << ")";
  // Up and to the left of the pointer, its corner at it.
  const int pointerX = right - 30, pointerY = bottom - 12;
  EXPECT_NEAR(opened.x + opened.width, pointerX, 8);
  EXPECT_NEAR(opened.y + opened.height, pointerY, 8);
}

// Left of the primary, form coordinates are negative.
INSTANTIATE_TEST_SUITE_P(Beside, MenuOnSecondMonitor, testing::Values("--right-of", "--left-of"),
                         [](const auto& param) {
                           return std::string(param.param) == "--right-of" ? "Right" : "Left";
                         });

// ---- density: Xft.dpi ----

// The height of the text drawn in the clock's face, in pixels: the rows that hold any of it.
int TextHeight(const Image& face) {
  const std::vector<bool> shape = face.Shape(kFace);
  int rows = 0;
  for (int y = 0; y < face.Height(); ++y)
    for (int x = 0; x < face.Width(); ++x)
      if (shape[static_cast<std::size_t>(y * face.Width() + x)]) {
        ++rows;
        break;
      }
  return rows;
}

// The face once drawn at its size: red, and the same picture twice (a window just resized shows
// what was there until the program has drawn it again).
Image SteadyFace(const XSession& session, ::Window clock) {
  std::optional<Image> face;
  std::vector<bool> before;
  const bool steady = WaitFor([&] {
    face = session.Capture().Window(clock);
    const std::vector<bool> now = face->Shape(kFace);
    const bool still = now == before;
    before = now;
    return face->Count(kRed) >= 10 && still;
  });
  if (!steady) throw std::runtime_error("the clock's face never held still in red");
  return *face;
}

// The text's height once the count shows (red, as it counts the overrun from the start): the
// first text is the label's name, drawn smaller to fit.
int CountHeight(const XSession& session, ::Window clock) {
  return TextHeight(SteadyFace(session, clock));
}

// The count's height at the scale: in proportion, give or take the edges' smoothing.
void ExpectCountHeight(const XSession& session, ::Window clock, double scale) {
  const double expected = kCountHeightAt96 * scale;
  EXPECT_NEAR(CountHeight(session, clock), expected, expected * 0.15 + 2);
}

struct Density {
  const char* name;
  std::optional<std::string> resources;  // RESOURCE_MANAGER; nothing: none
  double scale;
};

void PrintTo(const Density& density, std::ostream* out) {
  *out << density.name;
}

class AtDensity : public MonitorTest, public testing::WithParamInterface<Density> {};

TEST_P(AtDensity, TheClockAndItsTextAreScaledByXftDpi) {
  const Density& density = GetParam();
  session.Monitors().SetResources(density.resources);
  const ::Window clock = StartClock();
  const int width = static_cast<int>(60 * density.scale),
            height = static_cast<int>(24 * density.scale);
  const Rect expected{1920 - width, 1080 - height, width, height};
  EXPECT_TRUE(WaitUntilAt(clock, expected));
  EXPECT_EQ(windows.Geometry(clock), expected);
  // The text drawn at the size, not left small in a large window.
  ExpectCountHeight(session, clock, density.scale);
}

INSTANTIATE_TEST_SUITE_P(
    XftDpi, AtDensity,
    testing::Values(Density{"Absent", std::nullopt, 1}, Density{"Dpi96", "Xft.dpi:\t96\n", 1},
                    Density{"Dpi120", "Xft.dpi:\t120\n", 1.25},
                    // 1.15: to the nearest quarter.
                    Density{"Dpi110", "Xft.dpi:\t110\n", 1.25},
                    // Among the other settings a desktop writes.
                    Density{"Dpi144", "Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 1.5},
                    Density{"Dpi192", "Xft.dpi:\t192\n", 2},
                    Density{"Garbage", "Xft.dpi:\tlarge\n", 1}),
    [](const auto& param) { return std::string(param.param.name); });

struct DensityChange {
  const char* name;
  int dragX, dragY;  // from the start corner of 1920 × 1080, before the change
  Rect expected;     // at 192 DPI
};

void PrintTo(const DensityChange& change, std::ostream* out) {
  *out << change.name;
}

class DensityChanges : public MonitorTest, public testing::WithParamInterface<DensityChange> {};

TEST_P(DensityChanges, ResizeTheClockInPlaceAtItsCorner) {
  const DensityChange& change = GetParam();
  const ::Window clock = StartClock();
  ASSERT_TRUE(WaitUntilAt(clock, {1860, 1056, 60, 24}));
  if (change.dragX || change.dragY) {
    ASSERT_TRUE(DraggedBy(clock, change.dragX, change.dragY));
  }
  const ::Window smallMenu = desktop.OpenMenu(clock);
  const int smallMenuHeight = windows.Geometry(smallMenu).height;
  desktop.CloseMenu(smallMenu);
  const Image faceAt96 = capture.Window(clock);

  session.Monitors().SetResources("Xft.dpi:\t192\n");
  EXPECT_TRUE(WaitUntilAt(clock, change.expected));
  EXPECT_EQ(windows.Geometry(clock), change.expected);
  ExpectCountHeight(session, clock, 2);
  const auto rendered = [&] { return RenderedNotStretched(capture.Window(clock), faceAt96); };
  EXPECT_TRUE(Eventually(
      "the text rendered at 192 DPI, not stretched", [&] { return static_cast<bool>(rendered()); },
      30s, [&] { return rendered().message(); }));
  // The program knows where it now is: a drag moves it from there, and its menu is as large.
  EXPECT_TRUE(DraggedBy(clock, -200, -100));
  const ::Window largeMenu = desktop.OpenMenu(clock);
  EXPECT_GE(windows.Geometry(largeMenu).height, smallMenuHeight * 17 / 10);
}

INSTANTIATE_TEST_SUITE_P(
    To192, DensityChanges,
    testing::Values(DensityChange{"AtTheCorner", 0, 0, {1800, 1032, 120, 48}},
                    // Nearer the top-left corner: it keeps to that one, twice as far.
                    DensityChange{"NearTopLeft", -1760, -976, {200, 160, 120, 48}}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- a Wayland compositor's output at scale 2 ----

// Pixels of the screen that are not the window's own blended at 150/255 over the colour under it.
int NotBlended(const Image& screen, const Image& window, Rgb under) {
  const auto blend = [](int top, int below) { return (top * 150 + below * 105 + 127) / 255; };
  int count = 0;
  for (int y = 0; y < window.Height(); ++y)
    for (int x = 0; x < window.Width(); ++x) {
      const Rgb own = window.At(x, y), seen = screen.At(x, y);
      if (std::abs(seen.r - blend(own.r, under.r)) > 3 ||
          std::abs(seen.g - blend(own.g, under.g)) > 3 ||
          std::abs(seen.b - blend(own.b, under.b)) > 3)
        ++count;
    }
  return count;
}

// A user's 200 % session under KDE's and GNOME's Wayland compositors, as XSession starts it: X
// programs drawn one to one in the output's pixels, sized by Xft.dpi 192. (At scale 1 every other
// scenario runs there.)
// On an X desktop a 200 % session is Xft.dpi 192, which AtDensity and DensityChanges cover.
SCENARIOS("OutputScaleTest.*").Everyday().Needs(Need::WaylandCompositor);
class OutputScaleTest : public OnTheDesktop {
 protected:
  OutputScaleTest() : OnTheDesktop(XServer::Xvfb, 2) {}
};

TEST_F(OutputScaleTest, AtScale2TheClockIsTwiceAsLargeSharpAndTranslucentWithItsMenuAtThePointer) {
  // Xwayland's screen has the output's pixels: twice the 1280 × 1024 logical ones.
  ASSERT_EQ(session.ScreenWidth(), 2560);
  ASSERT_EQ(session.ScreenHeight(), 2048);
  const Rgb under{0, 64, 128};
  const ::Window background = windows.ShowPlainWindow({0, 0, 2560, 2048}, 0x004080UL, "background",
                                                      XWindows::Stacking::Normal);
  ASSERT_TRUE(WaitFor([&] { return windows.Viewable(background); }));
  const ::Window clock = desktop.StartClock();
  ASSERT_TRUE(desktop.WaitUntilShows(clock, kRed));

  // In the corner at 120 × 48 of the output's pixels (60 × 24 logical: the size it has at scale
  // 1), its text drawn at that size.
  const Rect corner{2440, 2000, 120, 48};
  EXPECT_TRUE(WaitFor([&] { return windows.Geometry(clock) == corner; }, 10s));
  EXPECT_EQ(windows.Geometry(clock), corner);
  ExpectCountHeight(session, clock, 2);
  const Image faceAt192 = SteadyFace(session, clock);

  // The compositor's screen shows the program's own pixels one to one (not enlarged from a
  // smaller window), blended at 150/255 over the window under it. The program is held still
  // meanwhile: a tick between the two readings would change the text.
  int notBlended = -1;
  const auto seenOneToOne = [&] {
    const Rect c = windows.Geometry(clock);
    const Image own = capture.Window(clock);
    if (own.Width() != c.width || own.Height() != c.height) return false;
    notBlended = NotBlended(capture.Screen(c), own, under);
    return notBlended <= c.width * c.height / 100;
  };
  desktop.TheProgram().Hold(true);
  const testing::AssertionResult oneToOne =
      Eventually("the clock's own pixels blended at 150/255, one to one", seenOneToOne, 20s,
                 [&] { return std::to_string(notBlended) + " pixels not so"; });
  desktop.TheProgram().Hold(false);
  EXPECT_TRUE(oneToOne);

  // The menu at the pointer, all on the screen, at the larger size.
  const ::Window largeMenu = desktop.OpenMenu(clock);
  const Rect m = windows.Geometry(largeMenu);
  const int pointerX = corner.x + corner.width / 2, pointerY = corner.y + corner.height / 2;
  EXPECT_TRUE(m.x <= pointerX && pointerX <= m.x + m.width) << m.x << "+" << m.width;
  EXPECT_TRUE(m.y <= pointerY && pointerY <= m.y + m.height) << m.y << "+" << m.height;
  EXPECT_TRUE(m.x >= 0 && m.y >= 0 && m.x + m.width <= 2560 && m.y + m.height <= 2048);
  desktop.CloseMenu(largeMenu);

  // The same clock at 96 DPI, for comparison: the resource taken away, it is 60 × 24 again.
  session.Monitors().SetResources(std::nullopt);
  ASSERT_TRUE(WaitFor([&] { return windows.Geometry(clock) == Rect{2500, 2024, 60, 24}; }, 10s));
  const Image faceAt96 = SteadyFace(session, clock);
  // Sharp: rendered at 192 DPI, not the 96-DPI text enlarged.
  EXPECT_TRUE(RenderedNotStretched(faceAt192, faceAt96));
  const ::Window smallMenu = desktop.OpenMenu(clock);
  EXPECT_GE(m.height, windows.Geometry(smallMenu).height * 17 / 10);
}

}  // namespace
