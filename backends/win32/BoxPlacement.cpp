/*
 * Centres a window by its whole frame: one 400 pixels wide on a 1920-pixel screen gets its left
 * edge at 760.
 */
#include "BoxPlacement.h"

namespace win32 {

void CentreOnScreen(HWND window) {
  RECT frame;
  if (!GetWindowRect(window, &frame)) return;
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  SetWindowPos(window, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win32
