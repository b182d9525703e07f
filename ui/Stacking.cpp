#include "Stacking.h"

#include <stdexcept>

namespace {
ui::Rect AreaOf(const ui::StackedWindow& window) {
  return {window.Left, window.Top, window.Width, window.Height};
}

bool Overlapping(const ui::StackedWindow& self, const ui::StackedWindow& other) {
  return other.Shown && ui::Overlap(AreaOf(self), AreaOf(other));
}

ui::RaiseDecision Stay() {
  return {};
}
}  // namespace

std::vector<std::size_t> ui::ScreenLockerCandidates(const std::vector<StackedWindow>& stack,
                                                    std::size_t form,
                                                    const std::vector<Rect>& monitors) {
  if (form >= stack.size()) throw std::out_of_range("the form is not in the stack");
  std::vector<std::size_t> candidates;
  for (std::size_t index = 0; index < stack.size(); ++index) {
    const StackedWindow& window = stack[index];
    if (index != form && window.Unmanaged && !window.Ours && !window.Peer &&
        Overlapping(stack[form], window) && CoversAMonitor(AreaOf(window), monitors))
      candidates.push_back(index);
  }
  return candidates;
}

ui::RaiseDecision ui::DecideRaise(std::vector<StackedWindow> stack, std::size_t form,
                                  const std::vector<Rect>& monitors, const RaisePolicy& policy,
                                  const StackQuestions& questions) {
  if (form >= stack.size()) throw std::out_of_range("the form is not in the stack");
  const StackedWindow self = stack[form];
  // Another copy's form can only be an unmanaged window over the form: only those are asked.
  if (questions.IsPeer)
    for (std::size_t index = form + 1; index < stack.size(); ++index) {
      StackedWindow& other = stack[index];
      if (other.Unmanaged && !other.Ours && !other.Peer && Overlapping(self, other))
        other.Peer = questions.IsPeer(index);
    }
  // A screen locker: the form stays under the lowest one, or goes there.
  const std::vector<std::size_t> lockers = ScreenLockerCandidates(stack, form, monitors);
  if (!lockers.empty() && questions.InputHeldByAnother && questions.InputHeldByAnother()) {
    if (lockers.front() > form) return Stay();
    RaiseDecision decision;
    decision.Do = RaiseDecision::Action::GoUnder;
    decision.Under = lockers.front();
    return decision;
  }
  RaiseDecision decision;
  // Not on the screen yet counts as covered: a window manager may lose a map asked for while it
  // starts up, and does show the window once it is raised.
  bool raise = !self.Shown || policy.EveryTick;
  std::optional<std::size_t> under;
  for (std::size_t index = 0; index < stack.size(); ++index) {
    const StackedWindow& other = stack[index];
    if (index == form || !Overlapping(self, other)) continue;
    if (other.Ours) {
      if (!under) under = index;
      if (index < form) raise = true;  // the form lies over it
    } else if (other.Peer) {
      if (index > form && !under) under = index;  // the two keep their order
    } else if (index > form) {
      raise = true;
      decision.CoveredBy.push_back(index);
      if (policy.MapAgainOverUnmanaged && other.Unmanaged) decision.MapAgain = true;
    }
  }
  if (!raise) return Stay();
  if (!under) {
    decision.Do = RaiseDecision::Action::GoToTop;
    return decision;
  }
  // Under a window that is not topmost a topmost form would stop being so.
  if (policy.TopmostBand && self.Topmost && !stack[*under].Topmost) return Stay();
  // Already just under it: nothing is asked of the system (under Wine every placing sends the X
  // window manager the window's states again, and mutter raises a window each time it is told
  // "above"; on X a restack costs a wake-up). A form not shown yet is still raised.
  std::size_t next = form + 1;
  while (next < stack.size() && !stack[next].Shown) ++next;
  if (self.Shown && next == *under) {
    RaiseDecision stay = Stay();
    if (policy.EveryTick && stack[next].Box) stay.PlaceAgain = next;
    return stay;
  }
  decision.Do = RaiseDecision::Action::GoUnder;
  decision.Under = *under;
  return decision;
}
