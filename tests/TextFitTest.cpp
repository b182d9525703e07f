#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "TextFit.h"

namespace {
// A face whose every character is as wide as half its size.
int SixCharactersWide(int size) {
  return 6 * size / 2;
}

TEST(FittingFontSize, KeepsTheSizeWhenTheTextFitsAndShrinksItOtherwise) {
  struct Case {
    int wanted, available, expected;
  } cases[] = {
      {10, 60, 10},   // 30 px in 56 px of room
      {20, 60, 18},   // 60 px do not fit 56; 54 do
      {20, 61, 19},   // 57 px fit 57 px of room exactly
      {40, 120, 37},  // the margin grows with the label: 4 px at each side
      {20, 4, 1},     // never below one pixel, however narrow the label
      {0, 60, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ui::FittingFontSize(c.wanted, c.available, SixCharactersWide), c.expected)
        << c.wanted << " in " << c.available;
}

// Hinted text: each character's advance is rounded to whole pixels at each size, so the width
// grows with the size but not in step with it ("25:00" in a face like DejaVu Sans).
int HintedClockText(int size) {
  const double advances[] = {0.636, 0.636, 0.337, 0.636, 0.636};
  int width = 0;
  for (double advance : advances) width += static_cast<int>(std::lround(advance * size));
  return width;
}

TEST(FittingFontSize, FindsTheLargestFittingSizeFromAFewMeasurements) {
  // Each size measured is a font the desktop opens and keeps.
  for (int wanted = 1; wanted <= 80; ++wanted) {
    for (int available = 1; available <= 240; ++available) {
      const int room = available - 2 * std::max(1, available / 30);
      int largestFitting = 1;
      for (int size = 2; size <= wanted; ++size)
        if (HintedClockText(size) <= room) largestFitting = size;
      std::set<int> measured;
      const int size = ui::FittingFontSize(wanted, available, [&](int candidate) {
        EXPECT_GE(candidate, 1);
        EXPECT_LE(candidate, wanted);
        measured.insert(candidate);
        return HintedClockText(candidate);
      });
      ASSERT_EQ(size, largestFitting) << wanted << " in " << available;
      ASSERT_LE(measured.size(), 4U) << wanted << " in " << available;
    }
  }
}
TEST(TextLeft, StartsTheTextByTheAlignmentWithAnOddPixelOfCentringOnTheRight) {
  const struct {
    TAlignment alignment;
    int labelWidth, textWidth, left;
  } cases[] = {
      {taLeftJustify, 60, 40, 0},    {taCenter, 60, 40, 10}, {taRightJustify, 60, 40, 20},
      {taCenter, 60, 41, 9},         {taCenter, 60, 60, 0},  {taRightJustify, 60, 60, 0},
      {taLeftJustify, 60, 70, 0},    {taCenter, 60, 70, -5}, {taCenter, 60, 71, -5},
      {taRightJustify, 60, 70, -10}, {taCenter, 60, 0, 30},  {taRightJustify, 0, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ui::TextLeft(c.alignment, c.labelWidth, c.textWidth), c.left)
        << static_cast<int>(c.alignment) << " " << c.labelWidth << " " << c.textWidth;
}

}  // namespace
