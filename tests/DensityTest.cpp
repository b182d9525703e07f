// A desktop of two monitors of different densities, as the system of each build has them: the
// Windows program's monitors each at their own (the form sized at its monitor's), the Linux
// program's X screen at one (the primary's). A drag follows the pointer within a pixel on either
// monitor, and a density that changes puts the clock where the program's rule says.
#include <cstdlib>
#include <ostream>

#include "WindowTestFixture.h"

namespace {

struct Densities {
  const char* what;
  int primary, other;  // DPI
};

void PrintTo(const Densities& densities, std::ostream* out) {
  *out << densities.what;
}

// The primary, and a larger monitor to its right.
const ui::Rect kOther{1920, 0, 2560, 1440};

class OnMixedDensities : public WindowTest, public testing::WithParamInterface<Densities> {
 protected:
  void SetUpDesktop() override {
    desktop.otherMonitors = {kOther};
    desktop.densities = {GetParam().primary, GetParam().other};
  }
  // The density the form is laid out at on the monitor: its own on Windows, the screen's on X.
  int DensityOn(std::size_t monitor) const { return desktop.DensityOf(monitor); }
  ui::Rect OnScreen() { return desktop.AreaOf(form); }
};

TEST_P(OnMixedDensities, TheClockIsSixtyByTwentyFourAtItsMonitorsDensity) {
  // It starts in the primary's corner, exactly.
  const ui::Rect start = OnScreen();
  EXPECT_EQ(start.Width, ui::ToPixels(60, DensityOn(0)));
  EXPECT_EQ(start.Height, ui::ToPixels(24, DensityOn(0)));
  EXPECT_EQ(start.Left + start.Width, 1920);
  EXPECT_EQ(start.Top + start.Height, 1080);
  desktop.MoveBySystem(form, 3000, 700);
  const ui::Rect there = OnScreen();
  EXPECT_EQ(there.Left, 3000);
  EXPECT_EQ(there.Top, 700);
  EXPECT_EQ(there.Width, ui::ToPixels(60, DensityOn(1)));
  EXPECT_EQ(there.Height, ui::ToPixels(24, DensityOn(1)));
  // The layer has it where it is, in its units.
  EXPECT_EQ(Form1->Left(), ui::ToUnits(3000, DensityOn(0)));
  EXPECT_EQ(Form1->Width(), 60);
}

TEST_P(OnMixedDensities, ADragFollowsThePointerWithinAPixelOnEveryMonitor) {
  struct Start {
    const char* monitor;
    int left, top;  // where the window manager left the clock, in pixels
  } starts[] = {{"the primary", 900, 500}, {"the other", 3100, 600}};
  for (const Start& start : starts) {
    for (const int step : {1, 2, 25}) {
      desktop.MoveBySystem(form, start.left, start.top);
      const ui::Rect from = OnScreen();
      const int pressX = from.Left + from.Width / 2, pressY = from.Top + from.Height / 2;
      const int gripX = pressX - from.Left, gripY = pressY - from.Top;
      desktop.Press(mbLeft, pressX, pressY);
      int x = pressX, y = pressY;
      // Down-left, then up-right, both axes at once; 25-px steps cross nothing but stay on it.
      const int moves = step == 25 ? 12 : 60;
      for (int move = 0; move < 2 * moves; ++move) {
        const int sign = move < moves ? -1 : 1;
        x += sign * step;
        y -= sign * step;
        desktop.Move(x, y);
        const ui::Rect at = OnScreen();
        ASSERT_LE(std::abs(x - at.Left - gripX), 1)
            << "on " << start.monitor << " in " << step << "-px steps, move " << move << ": "
            << at.Left << " for the pointer at " << x;
        ASSERT_LE(std::abs(y - at.Top - gripY), 1)
            << "on " << start.monitor << " in " << step << "-px steps, move " << move << ": "
            << at.Top << " for the pointer at " << y;
      }
      desktop.Release(mbLeft, x, y);
      EXPECT_EQ(DragActive, 0);
      // Back where the press was: a drag there and back owes nothing.
      EXPECT_LE(std::abs(OnScreen().Left - from.Left), 1) << start.monitor << ", " << step;
      EXPECT_LE(std::abs(OnScreen().Top - from.Top), 1) << start.monitor << ", " << step;
    }
  }
}

TEST_P(OnMixedDensities, ADragAcrossToTheOtherMonitorKeepsTheClockUnderThePointer) {
  desktop.MoveBySystem(form, 1800, 500);
  const ui::Rect from = OnScreen();
  const int grip = from.Width / 2;
  int x = from.Left + grip;
  desktop.Press(mbLeft, x, from.Top + 5);
  for (int move = 0; move < 100; ++move) {
    x += 3;
    desktop.Move(x, from.Top + 5);
    // Sized for the monitor it went to from where the pointer holds it: at most one pixel off.
    ASSERT_LE(std::abs(x - OnScreen().Left - grip), 1) << "at " << x;
  }
  desktop.Release(mbLeft, x, from.Top + 5);
  EXPECT_EQ(OnScreen().Width, ui::ToPixels(60, DensityOn(1)));
}

INSTANTIATE_TEST_SUITE_P(Desktops, OnMixedDensities,
                         testing::Values(Densities{"Primary100Other150", 96, 144},
                                         Densities{"Primary150Other100", 144, 96},
                                         Densities{"Primary125Other200", 120, 192},
                                         Densities{"Primary200Other125", 192, 120}),
                         [](const testing::TestParamInfo<Densities>& param) {
                           return param.param.what;
                         });

// ---- a density that changes under the clock ----

class ADensityChanges : public WindowTest {};

TEST_F(ADensityChanges, KeepsTheClockAtItsCornerOfTheMonitor) {
  // The primary to 200 % under the clock. Windows suggests the rectangle where the window is, at
  // the form's size, which would take it out of its corner; both programs keep it at its corner.
  struct Case {
    const char* what;
    int left, top;  // in pixels, at 96 DPI
    ui::Rect expected;
  } cases[] = {
      {"in the corner", 1860, 1056, {1800, 1032, 120, 48}},
      {"near the bottom-right corner", 1700, 1000, {1480, 920, 120, 48}},
      {"near the top-left corner", 100, 40, {200, 80, 120, 48}},
  };
  for (const Case& c : cases) {
    desktop.ChangeDensity(0, 96);
    desktop.MoveBySystem(form, c.left, c.top);
    desktop.ChangeDensity(0, 192);
    const ui::Rect after = desktop.AreaOf(form);
    EXPECT_EQ(after.Left, c.expected.Left) << c.what;
    EXPECT_EQ(after.Top, c.expected.Top) << c.what;
    EXPECT_EQ(after.Width, c.expected.Width) << c.what;
    EXPECT_EQ(after.Height, c.expected.Height) << c.what;
    // The layer has it in the new units, and a drag from there follows the pointer.
    EXPECT_EQ(Form1->Left(), ui::ToUnits(after.Left, 192)) << c.what;
    EXPECT_EQ(Form1->Top(), ui::ToUnits(after.Top, 192)) << c.what;
    const int x = after.Left + 30, y = after.Top + 20;
    desktop.Press(mbLeft, x, y);
    desktop.Move(x - 31, y + 17);
    desktop.Release(mbLeft, x - 31, y + 17);
    EXPECT_LE(std::abs(desktop.AreaOf(form).Left - (after.Left - 31)), 1) << c.what;
    EXPECT_LE(std::abs(desktop.AreaOf(form).Top - (after.Top + 17)), 1) << c.what;
  }
}

}  // namespace
