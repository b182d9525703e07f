#pragma once
// Where our dialogs and boxes open.
#include "System.h"

namespace win32 {

// Our dialogs and boxes sit in the middle of the primary monitor; size and stacking are kept.
void CentreOnScreen(HWND window);

}  // namespace win32
