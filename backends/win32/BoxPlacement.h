#pragma once
// Where our dialogs and boxes open, and the monitors the system has.
#include <vector>

#include "System.h"

namespace win32 {

// Every monitor in the system's pixels, the primary first (ui::MonitorsShown); the primary
// screen's size alone when the system lists none.
std::vector<ui::Rect> MonitorAreas();

// Moves the box where the layer's rule puts it (ui::PlaceBox: the middle of the primary monitor);
// size and stacking are kept.
void CentreOnScreen(HWND window);

}  // namespace win32
