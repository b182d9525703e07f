// What a system's mouse report means to the layer (ui::MouseInput): the shift state a report's bits
// give, a press's and a release's, the buttons a system numbers, the second press of a double-click
// and the end of the capture.
#include <gtest/gtest.h>

#include "MouseInput.h"

namespace {

TEST(MouseInput, EachBitOfTheReportIsItsFlagAndOnlyThat) {
  // Bits as a system might have them, out of the layer's order, one of them missing.
  constexpr ui::ShiftBits bits{0x100, 0, 0x4, 0x1, 0x20, 0x8};
  const struct {
    unsigned state;
    TShiftState shift;
  } cases[] = {
      {0, 0},
      {0x100, ssShift},
      {0x4, ssCtrl},
      {0x1, ssLeft},
      {0x20, ssMiddle},
      {0x8, ssRight},
      {0x100 | 0x4 | 0x1 | 0x20 | 0x8, ssShift | ssCtrl | ssLeft | ssMiddle | ssRight},
      {0x2 | 0x10 | 0x40 | 0x80 | 0x200, 0},  // bits the table does not name
      {0xFFFFFFFFu, ssShift | ssCtrl | ssLeft | ssMiddle | ssRight},  // never Alt: it has no bit
  };
  for (const auto& c : cases) EXPECT_EQ(ui::ShiftFromBits(c.state, bits), c.shift) << c.state;
}

TEST(MouseInput, APressCarriesItsButtonAndAReleaseNoLonger) {
  const struct {
    const char* what;
    TShiftState held;
    TMouseButton button;
    bool second;
    TShiftState press, release;
  } cases[] = {
      {"left, reported without it", 0, mbLeft, false, ssLeft, 0},
      {"left, reported with it", ssLeft, mbLeft, false, ssLeft, 0},
      {"right with shift", ssShift, mbRight, false, ssShift | ssRight, ssShift},
      {"middle while left is held", ssLeft, mbMiddle, false, ssLeft | ssMiddle, ssLeft},
      {"the second click", ssCtrl, mbLeft, true, ssCtrl | ssLeft | ssDouble, ssCtrl},
      {"right released, left and alt held", ssLeft | ssRight | ssAlt, mbRight, false,
       ssLeft | ssRight | ssAlt, ssLeft | ssAlt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::PressShift(c.held, c.button, c.second), c.press) << c.what;
    EXPECT_EQ(ui::ReleaseShift(c.held, c.button), c.release) << c.what;
  }
  EXPECT_EQ(ui::ReleaseShift(ssLeft | ssDouble, mbLeft), 0u) << "a release is never a double";
}

TEST(MouseInput, ButtonsByNumberAndTheSecondPressOfEachPair) {
  EXPECT_EQ(ui::ButtonOfNumber(1), mbLeft);
  EXPECT_EQ(ui::ButtonOfNumber(2), mbMiddle);
  EXPECT_EQ(ui::ButtonOfNumber(3), mbRight);
  for (int wheelOrSide : {0, 4, 5, 6, 7, 8, 9, -1}) EXPECT_FALSE(ui::ButtonOfNumber(wheelOrSide));
  // A run of presses: the second, fourth, ... are double-clicks.
  const bool second[] = {false, true, false, true, false};
  for (int before = 0; before < 5; ++before)
    EXPECT_EQ(ui::IsSecondClick(before), second[before]) << before;
}

TEST(MouseInput, TheCaptureEndsWithTheLastButtonReleased) {
  EXPECT_TRUE(ui::CaptureEnds(0));
  EXPECT_TRUE(ui::CaptureEnds(ssShift | ssAlt | ssCtrl));  // keys hold no capture
  for (TShiftState button : {ssLeft, ssRight, ssMiddle})
    EXPECT_FALSE(ui::CaptureEnds(button | ssShift)) << button;
}

}  // namespace
