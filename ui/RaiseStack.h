#pragma once
// Which windows the Windows program's raise looks at (the stack ui::DecideRaise is given), from
// what it asks the system. The program sees no other program's windows under Wine (they are X
// windows), and asking the system costs: the stack is the form, the other copies' forms over it
// (peers) and our open menus, dialogs and boxes, bottom to top as the system stacks them; with any
// of them over the form, also the shown window right above it, whoever's it is (the raise leaves
// alone a form already just under the window it names).
#include <vector>

#include "WindowsTypes.h"

namespace ui {

struct RaiseStackWindow {
  HWND Window = nullptr;
  bool Peer = false;   // another copy's form
  bool Other = false;  // the shown window right above the form, none of ours nor a peer
  bool operator==(const RaiseStackWindow&) const = default;
};

// Asked of the system only when the answer is needed; plain functions, which need nothing but the
// system (the raise runs each second, and a smaller program starts faster under Wine).
struct RaiseStackQuestions {
  // The system's top-level windows, top first: asked only with one of ours open (under Wine a
  // round trip for every window on the desktop). Without it the peers stand over the form in
  // their order.
  std::vector<HWND> (*Order)() = nullptr;
  // The shown window right above the form, or nullptr: asked only when one of the stack is over
  // the form.
  HWND (*ShownAbove)(HWND form) = nullptr;
};

// peersAbove: the other copies' forms over the form, top first; ours: our menus, dialogs and boxes
// on the screen. A form that the system's order leaves out is left out (it is no top-level).
std::vector<RaiseStackWindow> RaiseStack(HWND form, const std::vector<HWND>& peersAbove,
                                         const std::vector<HWND>& ours,
                                         const RaiseStackQuestions& questions);

}  // namespace ui
