// Where a form goes when the density under it changes: at its corner of the monitor when the
// density changes under it, at the place the system suggests when the Windows program's form went
// to a monitor of another density.
#include <gtest/gtest.h>

#include <vector>

#include "DensityPlace.h"

namespace {

void ExpectArea(const ui::Rect& found, const ui::Rect& expected, const char* what) {
  EXPECT_EQ(found.Left, expected.Left) << what;
  EXPECT_EQ(found.Top, expected.Top) << what;
  EXPECT_EQ(found.Width, expected.Width) << what;
  EXPECT_EQ(found.Height, expected.Height) << what;
}

// The Linux program after a change of the monitors or of Xft.dpi: the monitor is the one holding
// the window's middle, else the primary; nothing moves while the density stays.
TEST(AfterLayoutChange, ReanchorsOnTheMonitorHoldingItsMiddleOnlyWhenTheDensityChanged) {
  const std::vector<ui::Rect> monitors{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  const struct {
    const char* what;
    ui::Rect window;
    std::vector<ui::Rect> monitors;
    int before, after;
    ui::Rect expected;
  } cases[] = {
      {"the density stays", {1860, 1056, 60, 24}, monitors, 96, 96, {1860, 1056, 60, 24}},
      // Not even a window not at its look's size (its resize still to come) is put in a corner.
      {"the density stays, another size",
       {1860, 1056, 50, 20},
       monitors,
       96,
       96,
       {1860, 1056, 50, 20}},
      {"the primary's corner, to 200 %",
       {1860, 1056, 60, 24},
       monitors,
       96,
       192,
       {1800, 1032, 120, 48}},
      {"the other monitor's corner, to 200 %",
       {3140, 1000, 60, 24},
       monitors,
       96,
       192,
       {3080, 976, 120, 48}},
      // At its distance from the monitor's left edge, doubled: partly off the monitor as before.
      {"its middle on the other monitor", {1900, 0, 60, 24}, monitors, 96, 192, {1880, 0, 120, 48}},
      // Its corner of the primary: 40 pixels past the right edge and 6 above the bottom, doubled.
      {"its middle on no monitor: the primary",
       {1900, 1050, 60, 24},
       monitors,
       96,
       192,
       {1880, 1020, 120, 48}},
      {"no monitors", {10, 10, 60, 24}, {}, 96, 192, {10, 10, 60, 24}},
  };
  for (const auto& c : cases)
    ExpectArea(ui::AfterLayoutChange(c.window, 60, 24, c.monitors, c.before, c.after), c.expected,
               c.what);
}

TEST(Reanchored, KeepsTheNearerCornerOfTheMonitorAtTheSameDistanceInUnits) {
  const ui::Rect primary{0, 0, 1920, 1080}, left{-1280, 0, 1280, 1024};
  struct Case {
    const char* what;
    ui::Rect window;
    int newWidth, newHeight;
    ui::Rect monitor;
    int before, after;
    ui::Rect expected;
  } cases[] = {
      {"in the bottom-right corner, to 200 %",
       {1860, 1056, 60, 24},
       120,
       48,
       primary,
       96,
       192,
       {1800, 1032, 120, 48}},
      {"near the top-left corner, to 200 %",
       {100, 80, 60, 24},
       120,
       48,
       primary,
       96,
       192,
       {200, 160, 120, 48}},
      {"near the bottom-left, back to 100 %",
       {20, 1000, 120, 48},
       60,
       24,
       primary,
       192,
       96,
       {10, 1040, 60, 24}},
      {"on a monitor left of the primary, to 150 %",
       {-100, 500, 60, 24},
       90,
       36,
       left,
       96,
       144,
       {-150, 238, 90, 36}},
      {"its middle just left of the monitor's",
       {929, 0, 60, 24},
       90,
       36,
       primary,
       96,
       144,
       {1394, 0, 90, 36}},
      {"its middle on the monitor's", {930, 0, 60, 24}, 90, 36, primary, 96, 144, {435, 0, 90, 36}},
      {"a distance of a half pixel rounded up",
       {1, 1055, 60, 24},
       90,
       36,
       primary,
       96,
       144,
       {2, 1042, 90, 36}},
      {"partly off the monitor's right edge",
       {1900, 10, 60, 24},
       90,
       36,
       primary,
       96,
       144,
       {1890, 15, 90, 36}},
      {"the same density", {1860, 1056, 60, 24}, 60, 24, primary, 96, 96, {1860, 1056, 60, 24}},
  };
  for (const Case& c : cases)
    ExpectArea(ui::Reanchored(c.window, c.newWidth, c.newHeight, c.monitor, c.before, c.after),
               c.expected, c.what);
}

TEST(FollowDpiChange, KeepsTheCornerInPlaceAndTheSuggestionOnAnotherMonitor) {
  const ui::Rect primary{0, 0, 1920, 1080}, right{1920, 0, 2560, 1440};
  struct Case {
    const char* what;
    ui::DpiChange change;
    ui::Rect expected;
  } cases[] = {
      // Windows suggests keeping the top-left: the clock would stick out of its corner.
      {"its monitor to 200 % under it, in the corner",
       {{1860, 1056, 60, 24}, {1860, 1056, 120, 48}, primary, primary, 96, 192, 120, 48},
       {1800, 1032, 120, 48}},
      {"its monitor back to 100 %, near the top-left",
       {{200, 160, 120, 48}, {150, 120, 60, 24}, primary, primary, 192, 96, 60, 24},
       {100, 80, 60, 24}},
      {"dragged onto a monitor of 150 %",
       {{1900, 500, 60, 24}, {1890, 495, 90, 36}, primary, right, 96, 144, 90, 36},
       {1890, 495, 90, 36}},
      {"a suggestion of another size, on another monitor",
       {{1900, 500, 60, 24}, {2100, 300, 91, 35}, primary, right, 96, 144, 90, 36},
       {2100, 300, 90, 36}},
      // The monitors changed since it was laid out: the system's place.
      {"its monitor at another resolution",
       {{1860, 1056, 60, 24}, {1000, 600, 90, 36}, primary, {0, 0, 1600, 900}, 96, 144, 90, 36},
       {1000, 600, 90, 36}},
  };
  for (const Case& c : cases) ExpectArea(ui::FollowDpiChange(c.change), c.expected, c.what);
}

}  // namespace
