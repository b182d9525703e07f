// Monitors plugged in and out, resolutions changed: the clock is never lost off every monitor.
#include <vector>

#include "WindowTestFixture.h"

namespace {

struct DisplayChange {
  const char* what;
  int left, top;      // where the clock is before the change
  int width, height;  // the primary monitor after it
  std::vector<ui::Rect> others;
  int expectedLeft, expectedTop;
};

const ui::Rect kLeftMonitor{-1280, 0, 1280, 1024};

class AfterADisplayChange : public WindowTest, public testing::WithParamInterface<DisplayChange> {};

TEST_P(AfterADisplayChange, TheClockIsOnAMonitor) {
  const DisplayChange& change = GetParam();
  desktop.otherMonitors = {kLeftMonitor};
  desktop.MoveBySystem(form, change.left, change.top);
  const int updatesBefore = desktop.At(form).updates;

  desktop.ChangeDisplay(change.width, change.height, change.others);

  EXPECT_EQ(Form1->Left(), change.expectedLeft);
  EXPECT_EQ(Form1->Top(), change.expectedTop);
  EXPECT_EQ(Window().Left, change.expectedLeft);
  EXPECT_EQ(Window().Top, change.expectedTop);
  const bool moved = change.expectedLeft != change.left || change.expectedTop != change.top;
  // A clock that comes back is moved once, in one step; one that stays is not touched.
  EXPECT_EQ(desktop.At(form).updates - updatesBefore, moved ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Monitors, AfterADisplayChange,
    testing::Values(
        DisplayChange{"ItsMonitorUnplugged", -700, 500, 1920, 1080, {}, 1860, 1056},
        DisplayChange{"AnotherMonitorUnplugged", 300, 200, 1920, 1080, {}, 300, 200},
        DisplayChange{
            "TheResolutionLoweredUnderIt", 1860, 1056, 1600, 900, {kLeftMonitor}, 1540, 876},
        DisplayChange{
            "TheResolutionLoweredAroundIt", 100, 100, 1600, 900, {kLeftMonitor}, 100, 100},
        DisplayChange{"PartlyOffTheEdgeByADrag", 1900, 500, 1920, 1080, {}, 1900, 500},
        DisplayChange{"OnTheMonitorThatStays", -700, 500, 1920, 1080, {kLeftMonitor}, -700, 500},
        DisplayChange{"JustPastTheLastPixel", 1920, 1080, 1920, 1080, {kLeftMonitor}, 1860, 1056}),
    [](const testing::TestParamInfo<DisplayChange>& param) { return param.param.what; });

}  // namespace
