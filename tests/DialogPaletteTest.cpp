// The menu's and the boxes' colours on a light and a dark desktop: the text reads on them.
#include <gtest/gtest.h>

#include <cmath>

#include "DialogPalette.h"

namespace {

// The relative luminance and contrast ratio of the web's accessibility guidelines.
double Luminance(const ui::Rgb& c) {
  const auto linear = [](unsigned char channel) {
    const double v = channel / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.Red) + 0.7152 * linear(c.Green) + 0.0722 * linear(c.Blue);
}
double Contrast(const ui::Rgb& a, const ui::Rgb& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(DialogPalette, TheTextReadsOnTheBackgroundAndInTheFieldsOfEitherTheme) {
  for (const bool dark : {false, true}) {
    const ui::DialogPalette& p = ui::DialogPaletteFor(dark);
    EXPECT_GE(Contrast(p.Text, p.Background), 4.5) << dark;
    EXPECT_GE(Contrast(p.Text, p.Field), 4.5) << dark;
    // Light text on a dark background, or dark text on a light one.
    EXPECT_EQ(Luminance(p.Background) < Luminance(p.Text), dark);
  }
}

TEST(DialogPalette, TheDarkThemesFieldsAreAStepLighterThanItsBackground) {
  const ui::DialogPalette& dark = ui::DialogPaletteFor(true);
  EXPECT_GT(Luminance(dark.Field), Luminance(dark.Background));
  EXPECT_GE(Contrast(dark.Field, dark.Background), 1.2);
}

}  // namespace
