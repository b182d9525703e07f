#include "FreePlace.h"

#include <algorithm>

namespace {
// On an axis, from a place in the far half of the monitor the slots run back towards its start.
int StepTowardsTheMiddle(int start, int size, int monitorStart, int monitorSize) {
  // Compares the two middles, doubled so that no half is lost: start 900 and size 100 on a monitor
  // from 0 to 1000 give 1900 >= 1000, so the step is -100.
  return 2 * start + size >= 2 * monitorStart + monitorSize ? -size : size;
}
}  // namespace

ui::Rect ui::FreePlace(const Rect& wanted, const std::vector<Rect>& taken,
                       const std::vector<Rect>& monitors) {
  const auto free = [&taken](const Rect& place) {
    return std::none_of(taken.begin(), taken.end(),
                        [&place](const Rect& other) { return Overlap(place, other); });
  };
  const Rect* on =
      MonitorHolding(wanted.Left + wanted.Width / 2, wanted.Top + wanted.Height / 2, monitors);
  if (wanted.Width <= 0 || wanted.Height <= 0 || !on || free(wanted)) return wanted;
  const Rect& monitor = *on;
  const int stepX = StepTowardsTheMiddle(wanted.Left, wanted.Width, monitor.Left, monitor.Width);
  const int stepY = StepTowardsTheMiddle(wanted.Top, wanted.Height, monitor.Top, monitor.Height);
  // Slot by slot until past the monitor's other side: the steps go towards it.
  const auto passed = [](int start, int size, int step, int monitorStart, int monitorSize) {
    return step < 0 ? start + size <= monitorStart : start >= monitorStart + monitorSize;
  };
  for (Rect column = wanted; !passed(column.Left, column.Width, stepX, monitor.Left, monitor.Width);
       column.Left += stepX)
    for (Rect slot = column; !passed(slot.Top, slot.Height, stepY, monitor.Top, monitor.Height);
         slot.Top += stepY)
      if (ui::Covers(monitor, slot) && free(slot)) return slot;
  return wanted;
}
