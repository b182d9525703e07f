// Where a box opens: in the middle of the primary monitor, wherever it is; back where it opened
// when the system resizes it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "BoxPlace.h"

namespace {

TEST(PlaceBox, InTheMiddleOfThePrimaryMonitor) {
  struct Case {
    const char* what;
    std::vector<ui::Rect> monitors;
    int width, height;
    ui::Rect expected;
  } cases[] = {
      {"alone", {{0, 0, 1920, 1080}}, 320, 130, {800, 475, 320, 130}},
      {"an odd margin rounds down", {{0, 0, 1920, 1080}}, 321, 131, {799, 474, 321, 131}},
      // The primary counts, wherever the others are, and wherever the primary itself is.
      {"a larger second monitor to the right",
       {{0, 0, 1280, 1024}, {1280, 0, 2560, 1440}},
       320,
       130,
       {480, 447, 320, 130}},
      {"the primary right of and below another",
       {{1920, 200, 1280, 1024}, {0, 0, 1920, 1080}},
       320,
       130,
       {2400, 647, 320, 130}},
      {"the primary at negative coordinates",
       {{-1280, -1024, 1280, 1024}, {0, 0, 1920, 1080}},
       320,
       130,
       {-800, -577, 320, 130}},
      // Larger than the monitor: from its left or top edge, the title bar on the screen.
      {"wider than the primary", {{100, 0, 800, 600}}, 1000, 130, {100, 235, 1000, 130}},
      {"taller than the primary", {{0, 50, 800, 600}}, 320, 700, {240, 50, 320, 700}},
      {"exactly the primary's size", {{0, 0, 800, 600}}, 800, 600, {0, 0, 800, 600}},
  };
  for (const Case& c : cases) {
    const ui::Rect place = ui::PlaceBox(c.width, c.height, c.monitors);
    EXPECT_EQ(place.Left, c.expected.Left) << c.what;
    EXPECT_EQ(place.Top, c.expected.Top) << c.what;
    EXPECT_EQ(place.Width, c.expected.Width) << c.what;
    EXPECT_EQ(place.Height, c.expected.Height) << c.what;
  }
}

TEST(PlaceBox, NeedsAMonitor) {
  EXPECT_THROW(ui::PlaceBox(320, 130, {}), std::invalid_argument);
}

TEST(BoxAfterSystemChange, AMoveIsKeptAResizeGoesBackToWhereTheBoxOpened) {
  const ui::Rect opened{502, 468, 275, 88};
  const struct {
    const char* what;
    ui::Rect asked;
    bool forNewDensity;
    ui::Rect expected;
  } cases[] = {
      {"where it is", opened, false, opened},
      {"moved by its title bar", {100, 40, 275, 88}, false, {100, 40, 275, 88}},
      {"moved off the screen's top-left", {-3, -22, 275, 88}, false, {-3, -22, 275, 88}},
      // The sizes it had while it was being made, handed back late, with their places.
      {"resized in place", {502, 468, 384, 298}, false, opened},
      {"resized and moved", {172, 108, 384, 298}, false, opened},
      {"only wider", {502, 468, 276, 88}, false, opened},
      {"only taller", {100, 40, 275, 87}, false, opened},
      // Dragged onto a monitor of another density, the system scales it.
      {"scaled to 150 %", {2000, 400, 413, 132}, true, {2000, 400, 413, 132}},
      {"scaled back to 100 % in place", {502, 468, 184, 59}, true, {502, 468, 184, 59}},
  };
  for (const auto& c : cases) {
    const ui::Rect after = ui::BoxAfterSystemChange(opened, c.asked, c.forNewDensity);
    EXPECT_EQ(after.Left, c.expected.Left) << c.what;
    EXPECT_EQ(after.Top, c.expected.Top) << c.what;
    EXPECT_EQ(after.Width, c.expected.Width) << c.what;
    EXPECT_EQ(after.Height, c.expected.Height) << c.what;
  }
}

}  // namespace
