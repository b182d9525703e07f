#pragma once
// What a window asks of the X window manager, through the EWMH properties and messages that FLTK
// has no call for.
#include <cstdint>
#include <optional>

#include <X11/Xlib.h>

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
// _NET_WM_WINDOW_OPACITY, or no such property for an opaque window.
void ApplyOpacity(::Window window, std::optional<std::uint8_t> alpha);
// Back on top of its layer. A restack request only: the keyboard focus stays where it is.
void Raise(::Window window);
// Whether a viewable window stacked above the window's top-level (its window manager's frame, or
// itself) overlaps it, or the window is not viewable at all. Asks the server: a few round trips.
bool IsCovered(::Window window);
// Whether an X event is a report of the root's children (mapped, moved, restacked, gone...).
bool IsStackingReport(const XEvent& event);
// Whether the report can have put a window over another (a map, move or restack).
bool MayCover(const XEvent& event);

}  // namespace fltk_backend
