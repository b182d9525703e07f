#include "WindowManager.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <cstdio>
#include <cstdlib>

namespace fltk_backend {

void OpenDisplayOrExit() {
  if (fl_display) return;
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) {
    std::fputs("Dorvane: no X display to show the clock on (DISPLAY is not set)\n", stderr);
    std::exit(1);
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "Dorvane: cannot open the X display \"%s\"\n", name);
    std::exit(1);
  }
  fl_open_display(display);
  // FLTK watches the root window's properties for work-area changes that this program never
  // asks about; the window manager rewrites its stacking list there at every raise, which would
  // wake the program for nothing each second.
  XSelectInput(fl_display, RootWindow(fl_display, fl_screen), NoEventMask);
}

namespace {
Atom Intern(const char* name) {
  return XInternAtom(fl_display, name, False);
}

// A request to the window manager, as EWMH asks of clients once a window is mapped.
void SendState(::Window window, bool add, Atom property) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = Intern("_NET_WM_STATE");
  event.xclient.format = 32;
  event.xclient.data.l[0] = add ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
  event.xclient.data.l[1] = static_cast<long>(property);
  event.xclient.data.l[3] = 1;  // from a normal application
  XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
}
}  // namespace

void ApplyState(::Window window, const WindowManagerState& state) {
  SendState(window, state.above, Intern("_NET_WM_STATE_ABOVE"));
  SendState(window, state.skipTaskbar, Intern("_NET_WM_STATE_SKIP_TASKBAR"));
  SendState(window, state.skipPager, Intern("_NET_WM_STATE_SKIP_PAGER"));
}

void ApplyOpacity(::Window window, std::optional<std::uint8_t> alpha) {
  const Atom opacity = Intern("_NET_WM_WINDOW_OPACITY");
  if (!alpha || *alpha == 255) {
    XDeleteProperty(fl_display, window, opacity);
    return;
  }
  // 0xFFFFFFFF is opaque: the byte value repeated in all four bytes keeps the same fraction.
  const unsigned long value = static_cast<unsigned long>(*alpha) * 0x01010101UL;
  XChangeProperty(fl_display, window, opacity, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&value), 1);
}

void Raise(::Window window) {
  // Raised every second even when already on top: asking the server first would cost a round
  // trip, which blocks as long as the window manager's answer to the raise wakes the program.
  XRaiseWindow(fl_display, window);
  // mutter leaves a raise by a window without the focus undone (its focus-stealing prevention);
  // a restack asked as a pager does is honoured, and takes no focus.
  static const Atom restack = Intern("_NET_RESTACK_WINDOW");
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = restack;
  event.xclient.format = 32;
  event.xclient.data.l[0] = 2;      // from a pager
  event.xclient.data.l[1] = 0;      // above every other window
  event.xclient.data.l[2] = Above;  // the stack mode
  XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace fltk_backend
