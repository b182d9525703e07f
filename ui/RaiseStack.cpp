/*
 * Builds the list of windows to raise, from the bottom up: the form, its peers above it and the
 * program's other windows, in the system's order when that can be asked. A window shown above the
 * form may then be added.
 */
#include "RaiseStack.h"

#include <algorithm>

namespace {
bool Among(const std::vector<HWND>& windows, HWND window) {
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}
}  // namespace

std::vector<ui::RaiseStackWindow> ui::RaiseStack(HWND form, const std::vector<HWND>& peersAbove,
                                                 const std::vector<HWND>& ours,
                                                 const RaiseStackQuestions& questions) {
  std::vector<RaiseStackWindow> stack;
  if (ours.empty() || !questions.Order) {
    stack.push_back({form});
    // Walked backwards, so the first peer given ends up on top.
    for (auto peer = peersAbove.rbegin(); peer != peersAbove.rend(); ++peer)
      stack.push_back({*peer, true});
  } else {
    for (HWND window : questions.Order()) {
      const bool peer = Among(peersAbove, window);
      if (window == form || peer || Among(ours, window)) stack.push_back({window, peer});
    }
    std::reverse(stack.begin(), stack.end());  // the system lists the top first
  }
  const auto isForm = [form](const RaiseStackWindow& shown) { return shown.Window == form; };
  const auto self = std::find_if(stack.begin(), stack.end(), isForm);
  // A form that is missing from the stack or already last in it needs no question about what is
  // shown above.
  if (self == stack.end() || self + 1 == stack.end() || !questions.ShownAbove) return stack;
  const HWND above = questions.ShownAbove(form);
  if (!above || std::any_of(stack.begin(), stack.end(), [above](const RaiseStackWindow& shown) {
        return shown.Window == above;
      }))
    return stack;
  // It goes directly over the form, below whatever followed it.
  stack.insert(self + 1, {above, false, true});
  return stack;
}
