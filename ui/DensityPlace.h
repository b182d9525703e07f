#pragma once
// Where a form goes when the density under it changes, in the screen's pixels.
#include <vector>

#include "Area.h"

namespace ui {

// The Linux program (one density for the X screen, Xft.dpi): the window stays at the same corner
// of the monitor it is on (the nearer one on each axis, by its middle), its distance from that
// corner the same in the layer's units, at its new size. A clock in its corner stays in it.
Rect Reanchored(const Rect& window, int newWidth, int newHeight, const Rect& monitor, int dpiBefore,
                int dpiAfter);

// The Linux program, once the monitors or the density changed: a shown window stays where it is,
// unless the density changed; then it keeps its corner (Reanchored) of the monitor holding its
// middle, or of the primary (the first) when none does, at its size in the layer's units at the
// new density. Without monitors it stays.
Rect AfterLayoutChange(const Rect& window, int widthUnits, int heightUnits,
                       const std::vector<Rect>& monitors, int dpiBefore, int dpiAfter);

// The Windows program: the system suggests a rectangle as a window's density changes
// (WM_DPICHANGED). A window still on the monitor it was laid out for had that monitor's density
// change under it: it keeps its corner of the monitor, as the Linux program's does (Reanchored).
// A window that went to a monitor of another density (the system moved it, or a drag took it
// there) takes the suggested place, which keeps it under the pointer, at its own size there: a
// system that did not ask the form for its size (WM_GETDPISCALEDSIZE) suggests the old size
// scaled, rounded its own way.
struct DpiChange {
  Rect window;      // where it is, still at the density before
  Rect suggested;   // the system's rectangle
  Rect laidOutFor;  // the monitor it was laid out for at the density before
  Rect monitor;     // the monitor it is on now
  int dpiBefore = 0, dpiAfter = 0;
  int newWidth = 0, newHeight = 0;  // its own size at the new density
};
Rect FollowDpiChange(const DpiChange& change);

}  // namespace ui
