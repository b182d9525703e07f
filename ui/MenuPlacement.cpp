#include "MenuPlacement.h"

#include <algorithm>
#include <stdexcept>

namespace {
// One axis: the menu starts at the point, or ends there when it would pass the monitor's end.
int PlaceOnAxis(int point, int size, int monitorStart, int monitorSize) {
  const int monitorEnd = monitorStart + monitorSize;
  const int start = point + size > monitorEnd ? point - size : point;
  return std::clamp(start, monitorStart, std::max(monitorStart, monitorEnd - size));
}
}  // namespace

ui::MenuCorner ui::PlaceMenu(int x, int y, int width, int height,
                             const std::vector<Rect>& monitors) {
  if (monitors.empty()) throw std::invalid_argument("no monitor to open the menu on");
  const Rect* holding = MonitorHolding(x, y, monitors);
  const Rect& monitor = holding ? *holding : monitors.front();
  return {PlaceOnAxis(x, width, monitor.Left, monitor.Width),
          PlaceOnAxis(y, height, monitor.Top, monitor.Height)};
}
