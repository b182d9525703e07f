#pragma once
// What a system's mouse report means to the layer, the same on every system: the button a report
// names, the shift state a press and a release carry (a press with its own button, a release
// without it), which press is the second of a double-click, and when the capture of the pointer
// that a press took ends. Every backend reports its forms' mouse through these.
#include <optional>

#include "Types.h"

namespace ui {

// The bit a system's report has for each flag of the layer's shift state (0: it has none).
struct ShiftBits {
  unsigned Shift = 0, Alt = 0, Ctrl = 0, Left = 0, Middle = 0, Right = 0;
};
// The keys and buttons held, from a report's state word.
TShiftState ShiftFromBits(unsigned state, const ShiftBits& bits);

// A button's flag in a shift state.
TShiftState ButtonShift(TMouseButton button);
// The button a system numbers as X and FLTK do (1 left, 2 middle, 3 right); none for the further
// numbers, wheels and side keys, which the layer has no button for.
std::optional<TMouseButton> ButtonOfNumber(int number);

// Whether a press is the second of a double-click, from how many presses of its run of clicks came
// before it: every second press of a run, as on Windows.
bool IsSecondClick(int pressesBefore);

// The shift state of a press, from the keys and buttons held as the system reports them (with or
// without the button pressed): with the button, and ssDouble on the second press of a double-click.
TShiftState PressShift(TShiftState held, TMouseButton button, bool secondClick);
// The shift state of a release: the button released is no longer held.
TShiftState ReleaseShift(TShiftState held, TMouseButton button);
// Whether the pointer's capture, taken at a press so that moves and the release come even from
// outside the window, ends: with the release of the last button held.
bool CaptureEnds(TShiftState afterRelease);

}  // namespace ui
