#include "BoxPlacement.h"

#include <vector>

#include "BoxPlace.h"

namespace win32 {

void CentreOnScreen(HWND window) {
  RECT frame;
  if (!GetWindowRect(window, &frame)) return;
  // In the system's pixels, as the box's own size: the primary monitor first.
  std::vector<ui::Rect> monitors;
  const auto add = [](HMONITOR monitor, HDC, LPRECT, LPARAM list) -> BOOL {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoA(monitor, &info)) return TRUE;
    auto& found = *reinterpret_cast<std::vector<ui::Rect>*>(list);
    found.insert(info.dwFlags & MONITORINFOF_PRIMARY ? found.begin() : found.end(),
                 AreaOf(info.rcMonitor));
    return TRUE;
  };
  EnumDisplayMonitors(nullptr, nullptr, add, reinterpret_cast<LPARAM>(&monitors));
  if (monitors.empty())
    monitors.push_back({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
  const ui::Rect place = ui::PlaceBox(frame.right - frame.left, frame.bottom - frame.top, monitors);
  SetWindowPos(window, nullptr, place.Left, place.Top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win32
