#include "MenuPlacement.h"

#include <algorithm>
#include <stdexcept>

namespace {
const ui::MonitorArea& MonitorHolding(int x, int y, const std::vector<ui::MonitorArea>& monitors) {
  for (const ui::MonitorArea& monitor : monitors)
    if (x >= monitor.Left && x < monitor.Left + monitor.Width && y >= monitor.Top &&
        y < monitor.Top + monitor.Height)
      return monitor;
  return monitors.front();
}

// One axis: the menu starts at the point, or ends there when it would pass the monitor's end.
int PlaceOnAxis(int point, int size, int monitorStart, int monitorSize) {
  const int monitorEnd = monitorStart + monitorSize;
  const int start = point + size > monitorEnd ? point - size : point;
  return std::clamp(start, monitorStart, std::max(monitorStart, monitorEnd - size));
}
}  // namespace

ui::MenuCorner ui::PlaceMenu(int x, int y, int width, int height,
                             const std::vector<MonitorArea>& monitors) {
  if (monitors.empty()) throw std::invalid_argument("no monitor to open the menu on");
  const MonitorArea& monitor = MonitorHolding(x, y, monitors);
  return {PlaceOnAxis(x, width, monitor.Left, monitor.Width),
          PlaceOnAxis(y, height, monitor.Top, monitor.Height)};
}
