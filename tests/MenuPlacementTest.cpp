// Where the context menu opens: at the point, or ending at it near the edges of the monitor that
// holds the point, and always on that monitor.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "MenuPlacement.h"

namespace {

// The primary, a shorter monitor to its right and one to its left.
const std::vector<ui::Rect> kMonitors = {
    {0, 0, 1920, 1080}, {1920, 0, 1280, 1024}, {-1280, 0, 1280, 1024}};

TEST(PlaceMenu, OpensAtThePointOrEndsThereNearAnEdgeOfItsMonitor) {
  struct Case {
    const char* what;
    int x, y, width, height;
    ui::MenuCorner expected;
  } cases[] = {
      {"in the middle", 500, 400, 150, 90, {500, 400}},
      {"touching the right edge exactly", 1770, 400, 150, 90, {1770, 400}},
      {"one past the right edge", 1771, 400, 150, 90, {1621, 400}},
      {"touching the bottom edge exactly", 500, 990, 150, 90, {500, 990}},
      {"one past the bottom edge", 500, 991, 150, 90, {500, 901}},
      {"in the bottom-right corner", 1919, 1079, 150, 90, {1769, 989}},
      // The monitor holding the point counts, not the desktop: a second monitor beside it would
      // show the rest, but the menu would straddle the two.
      {"near the edge shared with another monitor", 1850, 400, 150, 90, {1700, 400}},
      {"on the left edge of the second monitor", 1920, 400, 150, 90, {1920, 400}},
      {"near the bottom of the shorter monitor", 2500, 950, 150, 90, {2500, 860}},
      {"as low on the taller primary", 500, 950, 150, 90, {500, 950}},
      {"near the right edge of the left monitor", -100, 100, 150, 90, {-250, 100}},
      // Off every monitor (between the bottoms of two, or beyond all): on the primary.
      {"below the shorter monitor", 2500, 1050, 150, 90, {1770, 960}},
      {"above and left of everything", -2000, -50, 150, 90, {0, 0}},
      // Opening the other way would go off the monitor's start: kept whole on it.
      {"wide menu near the left", 100, 400, 1850, 90, {0, 400}},
      {"tall menu near the top", 500, 100, 150, 1000, {500, 0}},
      // Larger than the monitor: from its left or top edge.
      {"wider than the monitor", 1000, 400, 2000, 90, {0, 400}},
      {"taller than the second monitor", 2500, 500, 150, 1100, {2500, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ui::PlaceMenu(c.x, c.y, c.width, c.height, kMonitors), c.expected) << c.what;
}

TEST(PlaceMenu, NeedsAMonitor) {
  EXPECT_THROW(ui::PlaceMenu(0, 0, 150, 90, {}), std::invalid_argument);
}

}  // namespace
