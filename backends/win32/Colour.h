#pragma once
// The layer's colours as the system's.
#include "System.h"
#include "Types.h"

namespace win32 {

inline COLORREF ToColorRef(TColor color) {
  if (color & clSystemColor) return GetSysColor(static_cast<int>(color & 0xFF));
  return static_cast<COLORREF>(color & 0x00FFFFFF);
}

}  // namespace win32
