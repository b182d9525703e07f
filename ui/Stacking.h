#pragma once
// Where the raise each second puts a form that stays on top: the rule every backend follows.
//
// The window asks for the raise every second (SetWindowPos with HWND_TOPMOST). A form that another
// program's window covers goes back on top, but never over the program's own menu and boxes: it
// goes just under the lowest of those that overlap it, also when it is found over one of them (a
// window manager may stack a new box under an unmanaged window). A form of another running copy of
// the program (a second clock) is neither: one above the form never makes it raise, so two clocks
// dragged over one another keep their order instead of taking turns on top each second; and when
// another program's window makes the form raise, it goes no higher than just under the lowest
// such form above it that overlaps it. A screen locker's or screensaver's window hides the
// session: a form that it overlaps stays under it for as long as it is there (no raise each
// second), and one found over it goes just under it. Every backend's RaiseTopmost
// follows it: the Win32 backend raises at each request, to the top or under our open windows (it
// sees no other program's windows under Wine), unless the form already lies just under the window
// the rule names; the X11 backend restacks only a form this rule
// finds out of place, since every restack there costs the program a wake-up; the headless backend
// restacks its fake desktop by it for the window's tests.
#include <cstddef>
#include <optional>
#include <vector>

namespace ui {

// A top-level window as the system stacks it. Any units, the same for every window of a stack.
struct StackedWindow {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Shown = true;
  bool Ours = false;         // the program's own: its forms, its menu, its boxes
  bool Peer = false;         // a form of another running copy of the program
  bool LocksScreen = false;  // a screen locker's or screensaver's window
};

struct RaisePlan {
  // The form is not shown, a shown window of another program above it overlaps it, or it lies
  // over a window of ours or a screen locker that it overlaps; never while a screen locker above
  // it overlaps it.
  bool Raise = false;
  std::vector<std::size_t> CoveredBy;  // those windows of other programs (never a peer)
  // The form goes just under this window: the lowest screen locker below it that overlaps it;
  // else the lowest of those that overlap it among ours and the peers above it; with none, to the
  // top.
  std::optional<std::size_t> Under;
};

// The stack runs bottom to top; `form` is the index of the form being raised.
RaisePlan PlanRaise(const std::vector<StackedWindow>& stack, std::size_t form);

}  // namespace ui
