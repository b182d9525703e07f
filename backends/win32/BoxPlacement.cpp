/*
 * Reads the system's monitor list afresh on each call, leaves its order and the box's position to
 * the layer's rules, and applies the result to the window.
 */
#include "BoxPlacement.h"

#include "BoxPlace.h"
#include "MonitorList.h"

namespace win32 {

std::vector<ui::Rect> MonitorAreas() {
  std::vector<ui::Output> outputs;
  // Captures nothing, so it converts to the plain callback the system wants; the vector travels
  // through the LPARAM, and outputs outlives the enumeration, which ends before the call returns.
  const auto add = [](HMONITOR monitor, HDC, LPRECT, LPARAM list) -> BOOL {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoA(monitor, &info))
      reinterpret_cast<std::vector<ui::Output>*>(list)->push_back(
          {AreaOf(info.rcMonitor), true, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
    // TRUE keeps the enumeration going, so a monitor that gives no information is merely left out.
    return TRUE;
  };
  EnumDisplayMonitors(nullptr, nullptr, add, reinterpret_cast<LPARAM>(&outputs));
  std::vector<ui::Rect> monitors = ui::MonitorsShown(outputs);
  if (monitors.empty())
    monitors.push_back({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
  return monitors;
}

void CentreOnScreen(HWND window) {
  RECT frame;
  if (!GetWindowRect(window, &frame)) return;
  // In the system's pixels, as the box's own size.
  const ui::Rect place =
      ui::PlaceBox(frame.right - frame.left, frame.bottom - frame.top, MonitorAreas());
  SetWindowPos(window, nullptr, place.Left, place.Top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win32
