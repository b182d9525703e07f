/*
 * Anchored handles one axis: it takes the window's gap to the nearer monitor edge, rescales it and
 * sets the new size against that edge. Reanchored does this for both axes, while AfterLayoutChange
 * and FollowDpiChange decide which monitor to use and whether to anchor at all.
 */
#include "DensityPlace.h"

#include "ScreenUnits.h"

namespace ui {
namespace {

int Anchored(int start, int size, int newSize, int monitorStart, int monitorSize, int dpiBefore,
             int dpiAfter) {
  const int monitorEnd = monitorStart + monitorSize;
  if (start + size / 2 < monitorStart + monitorSize / 2)
    return monitorStart + Rescaled(start - monitorStart, dpiBefore, dpiAfter);
  // The new size comes off the far edge, so growth goes inwards: on a monitor from 0 to 1920, a
  // window at 1700, 200 wide, has a gap of 20; doubled density gives 1920 - 400 - 40 = 1480.
  return monitorEnd - newSize - Rescaled(monitorEnd - start - size, dpiBefore, dpiAfter);
}

}  // namespace

Rect Reanchored(const Rect& window, int newWidth, int newHeight, const Rect& monitor, int dpiBefore,
                int dpiAfter) {
  return {Anchored(window.Left, window.Width, newWidth, monitor.Left, monitor.Width, dpiBefore,
                   dpiAfter),
          Anchored(window.Top, window.Height, newHeight, monitor.Top, monitor.Height, dpiBefore,
                   dpiAfter),
          newWidth, newHeight};
}

Rect AfterLayoutChange(const Rect& window, int widthUnits, int heightUnits,
                       const std::vector<Rect>& monitors, int dpiBefore, int dpiAfter) {
  // The empty check also keeps monitors.front() below valid.
  if (dpiBefore == dpiAfter || monitors.empty()) return window;
  const Rect* holding =
      MonitorHolding(window.Left + window.Width / 2, window.Top + window.Height / 2, monitors);
  return Reanchored(window, ToPixels(widthUnits, dpiAfter), ToPixels(heightUnits, dpiAfter),
                    holding ? *holding : monitors.front(), dpiBefore, dpiAfter);
}

Rect FollowDpiChange(const DpiChange& change) {
  const Rect& was = change.laidOutFor;
  const Rect& now = change.monitor;
  if (was == now)
    return Reanchored(change.window, change.newWidth, change.newHeight, now, change.dpiBefore,
                      change.dpiAfter);
  return {change.suggested.Left, change.suggested.Top, change.newWidth, change.newHeight};
}

}  // namespace ui
