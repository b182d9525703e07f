// The one conversion between the screen's pixels and the layer's units, and a drag measured
// through it: the form follows the pointer within a pixel at every density.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "ScreenUnits.h"

namespace {

TEST(ScreenUnits, LengthsAreRoundedToTheNearestHalvesUp) {
  struct Case {
    int value, dpi, pixels, units;  // value as units to pixels, and as pixels to units
  } cases[] = {
      {60, 96, 60, 60},        {60, 144, 90, 40}, {24, 144, 36, 16},
      {60, 120, 75, 48},       {1, 144, 2, 1},    {2, 144, 3, 1},
      {3, 144, 5, 2},          {-1, 144, -1, -1}, {-3, 144, -4, -2},
      {1, 192, 2, 1},          {-1, 192, -2, 0},  {3, 120, 4, 2},
      {1919, 168, 3358, 1097}, {0, 288, 0, 0},    {1000000, 384, 4000000, 250000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::ToPixels(c.value, c.dpi), c.pixels) << c.value << " at " << c.dpi;
    EXPECT_EQ(ui::ToUnits(c.value, c.dpi), c.units) << c.value << " at " << c.dpi;
  }
  EXPECT_EQ(ui::Rescaled(50, 144, 96), 33);
  EXPECT_EQ(ui::Rescaled(-50, 144, 96), -33);
  EXPECT_THROW(ui::ToUnits(10, 0), std::invalid_argument);
  EXPECT_THROW(ui::ToPixels(10, -96), std::invalid_argument);
  EXPECT_THROW(ui::ScreenUnits(0, 0, 0), std::invalid_argument);
}

TEST(ScreenUnits, PlacesAreMeasuredFromThePrimarysTopLeftCorner) {
  // The primary at 1280,0 in the screen's pixels, a monitor to its left, at 150 %.
  const ui::ScreenUnits units(1280, 0, 144);
  EXPECT_EQ(units.ToScreenX(0), 1280);
  EXPECT_EQ(units.ToScreenX(-1), 1279);
  EXPECT_EQ(units.ToLeft(0), -853);
  EXPECT_EQ(units.ToTop(1080), 720);
  EXPECT_EQ(units.ToScreenY(720), 1080);
  const ui::Rect left = units.ToUnits({0, 0, 1280, 1024});
  EXPECT_EQ(left.Left, -853);
  EXPECT_EQ(left.Width, 853);
  EXPECT_EQ(left.Height, 683);
  EXPECT_EQ(units.ClientX(1300, 10), 3);  // 1300 is unit 13
  EXPECT_EQ(units.ClientY(29, 10), 9);    // 29 is unit 19
}

TEST(ScreenUnits, AFormsCornerIsPlacedAtTheDensityOfPositionsAndItsSizeAtItsOwn) {
  // The primary at 1280,0 at 150 %; the form on it, or on a monitor at 100 % or 200 %.
  const ui::ScreenUnits units(1280, 0, 144);
  const struct {
    ui::Rect form;
    int sizeDpi;
    ui::Rect pixels;
  } cases[] = {
      {{1220, 696, 60, 24}, 144, {3110, 1044, 90, 36}},
      {{-60, 10, 60, 24}, 96, {1190, 15, 60, 24}},
      {{-60, 10, 60, 24}, 192, {1190, 15, 120, 48}},
      {{0, 0, 0, 0}, 144, {1280, 0, 0, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(units.ToScreen(c.form, c.sizeDpi), c.pixels)
        << c.form.Left << "," << c.form.Top << " at " << c.sizeDpi;
}

// A drag as the window does it (Left = Left + X - anchor), the pointer going in steps from where it
// pressed: after every move the form is as far from the pointer as at the press, within a pixel,
// also where the pointer crosses the primary's left edge. (At 175 % or 250 % a unit is more than
// 1.5 pixels, and the form's places are that far apart: there it can be 2 pixels off.)
TEST(ScreenUnits, ADragFollowsThePointerWithinAPixelAtEveryDensity) {
  for (const int dpi : {96, 120, 144, 192}) {
    for (const int step : {1, 2, 25, -1, -2, -25}) {
      for (const int originX : {0, 1280, -1920}) {
        const ui::ScreenUnits units(originX, 0, dpi);
        int left = 40;
        const int press = units.ToScreenX(left) + 37;
        const int anchor = units.ClientX(press, left);
        const int grip = press - units.ToScreenX(left);
        for (int pointer = press, moves = 0; moves < 200; ++moves) {
          pointer += step;
          left = left + units.ClientX(pointer, left) - anchor;
          const int offBy = pointer - units.ToScreenX(left) - grip;
          ASSERT_LE(std::abs(offBy), 1) << "at " << dpi << " DPI in steps of " << step << " from "
                                        << originX << ", move " << moves;
        }
      }
    }
  }
}

TEST(PlausibleDpi, FromAQuarterOfTheLayersDensityToSixteenTimesIt) {
  for (int dpi : {24, 72, 96, 120, 144, 192, 288, 1536}) EXPECT_TRUE(ui::PlausibleDpi(dpi)) << dpi;
  for (int dpi : {0, -96, 1, 23, 1537, 65535}) EXPECT_FALSE(ui::PlausibleDpi(dpi)) << dpi;
}

}  // namespace
