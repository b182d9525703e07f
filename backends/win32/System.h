#pragma once
// The Windows system's own functions, for this backend alone: the window and the components see
// only the system's types (WindowsTypes.h), so their calls cannot go past the layer.
#include <windows.h>

#include "Area.h"
#include "WindowsTypes.h"

// The system's rectangle (its edges) as the layer's (a corner and a size).
inline ui::Rect AreaOf(const RECT& r) {
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}
