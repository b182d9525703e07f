/*
 * Compares rectangles as half-open spans, from Left up to but not including Left + Width, and
 * likewise downwards.
 */
#include "Area.h"

bool ui::Overlap(const Rect& a, const Rect& b) {
  // Rectangles that only touch do not overlap: with one spanning 0 to 10 and the other starting at
  // 10, 10 < 10 fails.
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
         b.Top < a.Top + a.Height;
}

bool ui::Holds(const Rect& area, int x, int y) {
  return x >= area.Left && x < area.Left + area.Width && y >= area.Top &&
         y < area.Top + area.Height;
}

bool ui::Covers(const Rect& outer, const Rect& inner) {
  return outer.Left <= inner.Left && outer.Top <= inner.Top &&
         outer.Left + outer.Width >= inner.Left + inner.Width &&
         outer.Top + outer.Height >= inner.Top + inner.Height;
}

bool ui::CoversAMonitor(const Rect& area, const std::vector<Rect>& monitors) {
  for (const Rect& monitor : monitors)
    if (Covers(area, monitor)) return true;
  return false;
}

// The pointer is into the caller's vector and lasts no longer than its elements.
const ui::Rect* ui::MonitorHolding(int x, int y, const std::vector<Rect>& monitors) {
  for (const Rect& monitor : monitors)
    if (Holds(monitor, x, y)) return &monitor;
  return nullptr;
}
