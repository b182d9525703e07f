/*
 * Reduces the outputs to the distinct areas they show.
 */
#include "MonitorList.h"

#include <algorithm>

std::vector<ui::Rect> ui::MonitorsShown(const std::vector<Output>& outputs) {
  std::vector<Rect> monitors;
  for (const Output& output : outputs) {
    const Rect& area = output.Area;
    const bool same = std::find(monitors.begin(), monitors.end(), area) != monitors.end();
    if (!output.Active || area.Width <= 0 || area.Height <= 0 || same) continue;
    // Only a primary goes in front, so the others keep their order.
    monitors.insert(output.Primary ? monitors.begin() : monitors.end(), area);
  }
  return monitors;
}
