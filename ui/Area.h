#pragma once
// A rectangle on the screen, a monitor's or a window's, and the questions every placing rule asks
// of one.
#include <vector>

namespace ui {

// A rectangle: a monitor's, a window's or a place asked for. In the units and coordinates of form
// positions as Backend::Monitors() gives them (the pure units that take rectangles, such as
// PlaceMenu, work in any units, the same for all).
struct Rect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const Rect&) const = default;
};

// Whether the two share a pixel.
bool Overlap(const Rect& a, const Rect& b);
// Whether the pixel x, y is in the area (its right and bottom edges are outside).
bool Holds(const Rect& area, int x, int y);
// Whether every pixel of `inner` is in `outer`.
bool Covers(const Rect& outer, const Rect& inner);
// Whether the area covers one of the monitors whole.
bool CoversAMonitor(const Rect& area, const std::vector<Rect>& monitors);
// The first of the monitors that holds the pixel, or nullptr.
const Rect* MonitorHolding(int x, int y, const std::vector<Rect>& monitors);

}  // namespace ui
