#pragma once
// Where our dialogs and boxes open.
#include "System.h"

namespace win32 {

// Moves the box where the layer's rule puts it (ui::PlaceBox: the middle of the primary monitor);
// size and stacking are kept.
void CentreOnScreen(HWND window);

}  // namespace win32
