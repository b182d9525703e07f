#include <gtest/gtest.h>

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
}  // namespace
