#include "Stacking.h"

#include <stdexcept>

#include "Area.h"

namespace {
ui::MonitorArea AreaOf(const ui::StackedWindow& window) {
  return {window.Left, window.Top, window.Width, window.Height};
}
}  // namespace

ui::RaisePlan ui::PlanRaise(const std::vector<StackedWindow>& stack, std::size_t form) {
  if (form >= stack.size()) throw std::out_of_range("the form is not in the stack");
  RaisePlan plan;
  const StackedWindow& self = stack[form];
  const auto overlapping = [&](const StackedWindow& other) {
    return other.Shown && Overlap(AreaOf(self), AreaOf(other));
  };
  // A screen locker: the form stays under it, or goes there.
  for (std::size_t index = 0; index < stack.size(); ++index) {
    if (index == form || !stack[index].LocksScreen || !overlapping(stack[index])) continue;
    if (index > form) return {};
    plan.Raise = true;
    plan.Under = index;
    return plan;
  }
  // Not on the screen yet counts as covered: a window manager may lose a map asked for while it
  // starts up, and does show the window once it is raised.
  plan.Raise = !self.Shown;
  for (std::size_t index = 0; index < stack.size(); ++index) {
    const StackedWindow& other = stack[index];
    if (index == form || !overlapping(other)) continue;
    if (other.Ours) {
      if (!plan.Under) plan.Under = index;
      if (index < form) plan.Raise = true;  // the form lies over it
    } else if (other.Peer) {
      if (index > form && !plan.Under) plan.Under = index;  // the two keep their order
    } else if (index > form) {
      plan.Raise = true;
      plan.CoveredBy.push_back(index);
    }
  }
  return plan;
}
