#pragma once
// A rectangle on the screen, a monitor's or a window's, and the questions every placing rule asks
// of one.
#include <vector>

namespace ui {

// In the units and coordinates of form positions as Backend::Monitors() gives them (the pure
// units that take areas, such as PlaceMenu, work in any units, the same for all).
struct MonitorArea {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

// Whether the two share a pixel.
bool Overlap(const MonitorArea& a, const MonitorArea& b);
// Whether the pixel x, y is in the area (its right and bottom edges are outside).
bool Holds(const MonitorArea& area, int x, int y);
// Whether every pixel of `inner` is in `outer`.
bool Covers(const MonitorArea& outer, const MonitorArea& inner);
// Whether the area covers one of the monitors whole.
bool CoversAMonitor(const MonitorArea& area, const std::vector<MonitorArea>& monitors);
// The first of the monitors that holds the pixel, or nullptr.
const MonitorArea* MonitorHolding(int x, int y, const std::vector<MonitorArea>& monitors);

}  // namespace ui
