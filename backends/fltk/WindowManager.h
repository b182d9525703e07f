#pragma once
// What a window asks of the X window manager, through the EWMH properties and messages that FLTK
// has no call for.
#include <cstdint>
#include <optional>
#include <vector>

#include <X11/Xlib.h>

#include "Stacking.h"

namespace fltk_backend {

// Opens the X display for FLTK, or says why not on stderr and ends the process with status 1.
// From then on the root's children's stacking is reported (SubstructureNotify on the root).
void OpenDisplayOrExit();

struct WindowManagerState {
  bool above = false;
  bool skipTaskbar = false;
  bool skipPager = false;
};

// Adds or removes _NET_WM_STATE_ABOVE/_SKIP_TASKBAR/_SKIP_PAGER on a mapped top-level window.
void ApplyState(::Window window, const WindowManagerState& state);
// _NET_WM_WINDOW_OPACITY (a fraction of 0xFFFFFFFF), or no such property when none is given.
void ApplyOpacity(::Window window, std::optional<std::uint32_t> opacity);
// The window's top-level: its window manager's frame, or itself.
::Window TopLevelOf(::Window window);

// One of the root's children: its place in root pixels, whether it is viewable and one of the
// program's own windows, and whether the window manager leaves it alone (override-redirect).
struct TopLevel {
  ::Window id = 0;
  ui::StackedWindow place;
  bool unmanaged = false;
};
// The root's children as the server stacks them now, bottom to top (a few round trips); ours are
// the given top-levels. A window that goes away meanwhile is left out.
std::vector<TopLevel> StackOfRoot(const std::vector<::Window>& ownTopLevels);

// Whether the window's WM_CLASS class is this name (false for a window that is gone meanwhile).
// One round trip.
bool OfClass(::Window window, const char* name);

// Whether another program holds both the keyboard and the pointer, as a screen locker or
// screensaver does to take every key and click. Two round trips; nothing is grabbed.
bool InputHeldByAnother();

// Back on top of its layer, for a window the window manager manages. A restack request only: the
// keyboard focus stays where it is.
void Raise(::Window window);
// Back on top of every window, or just under `under` (a top-level), for a window that is not
// managed (override-redirect): the server restacks it at once, and no focus moves. Over another
// such window it is mapped anew: mutter's compositor draws those in the order they were mapped,
// whatever their stacking.
void RaiseUnmanaged(::Window window, ::Window under, bool mapAgain);
// Whether an X event is a report of the root's children (mapped, moved, restacked, gone...).
bool IsStackingReport(const XEvent& event);
// Whether the report can have put a window over another (a map, move or restack).
bool MayCover(const XEvent& event);

}  // namespace fltk_backend
