#pragma once
// Where the Linux program's context menu opens: the rule its backend follows.
//
// The menu's top-left corner goes at the point. Near the right or bottom edge of the monitor that
// holds the point it opens to the left of or above the point instead, ending at the point, so it
// is fully visible there and the pointer is not over a row. It is then kept on that monitor; a
// menu wider or taller than the monitor starts at the monitor's left or top edge. A point on no
// monitor counts as on the primary one.
//
// The Windows program leaves its menu to the system's TrackPopupMenu, which sizes it itself and
// places it otherwise: at the point, or pushed back onto the monitor nearest the point so that it
// ends at that monitor's edge, the pointer over it (as the desktop suite sees under Wine; the fake
// desktop of the Windows build places it so).
#include <vector>

#include "Area.h"

namespace ui {

struct MenuCorner {
  int Left = 0, Top = 0;
  bool operator==(const MenuCorner&) const = default;
};

// Any units, the same for the point, the menu's size and the monitors; the primary monitor first.
// Throws std::invalid_argument when there is no monitor.
MenuCorner PlaceMenu(int x, int y, int width, int height, const std::vector<Rect>& monitors);

}  // namespace ui
