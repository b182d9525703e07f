/*
 * Translates reported buttons and state bits into the layer's shift flags, and derives from those
 * the state of a press or release and the end of a capture. It keeps no state, so the caller
 * supplies the press count and the flags held.
 */
#include "MouseInput.h"

namespace ui {

namespace {
constexpr TShiftState kButtons = ssLeft | ssMiddle | ssRight;
}  // namespace

TShiftState ShiftFromBits(unsigned state, const ShiftBits& bits) {
  const struct {
    unsigned bit;
    TShiftState flag;
  } table[] = {{bits.Shift, ssShift}, {bits.Alt, ssAlt},       {bits.Ctrl, ssCtrl},
               {bits.Left, ssLeft},   {bits.Middle, ssMiddle}, {bits.Right, ssRight}};
  TShiftState shift = 0;
  for (const auto& entry : table)
    if (entry.bit != 0 && (state & entry.bit) != 0) shift |= entry.flag;
  return shift;
}

TShiftState ButtonShift(TMouseButton button) {
  switch (button) {
    case mbLeft:
      return ssLeft;
    case mbRight:
      return ssRight;
    case mbMiddle:
      return ssMiddle;
  }
  return 0;
}

std::optional<TMouseButton> ButtonOfNumber(int number) {
  switch (number) {
    case 1:
      return mbLeft;
    case 2:
      return mbMiddle;
    case 3:
      return mbRight;
    default:
      return std::nullopt;
  }
}

bool IsSecondClick(int pressesBefore) {
  // With 0, 1, 2 and 3 presses before it, the answer is no, yes, no, yes.
  return pressesBefore % 2 == 1;
}

TShiftState PressShift(TShiftState held, TMouseButton button, bool secondClick) {
  return held | ButtonShift(button) | (secondClick ? ssDouble : 0u);
}

TShiftState ReleaseShift(TShiftState held, TMouseButton button) {
  return held & ~(ButtonShift(button) | ssDouble);
}

bool CaptureEnds(TShiftState afterRelease) {
  // Modifier keys are masked out, so a held Shift does not prolong the capture.
  return (afterRelease & kButtons) == 0;
}

}  // namespace ui
