#pragma once
// Where a box (the custom-time dialog, a message box) opens and whether it stays on top: the rule
// every backend carries out once the box knows its size and before it shows.
//
// A box opens in the middle of the primary monitor, wherever that monitor is; one larger than the
// monitor starts at the monitor's left or top edge, so that its title bar stays on the screen.
// While one of the program's forms stays on top the box does too, or the form could cover it.
#include <vector>

#include "Area.h"

namespace ui {

// Any units, the same for the size and the monitors; the primary monitor first. Throws
// std::invalid_argument when there is no monitor.
Rect PlaceBox(int width, int height, const std::vector<Rect>& monitors);

// formsStayOnTop: for each of the program's forms, whether it stays on top.
bool BoxStaysOnTop(const std::vector<bool>& formsStayOnTop);

}  // namespace ui
