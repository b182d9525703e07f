// A window over the whole screen that no window manager manages (override-redirect), painted one
// colour until the program is ended: what a video player's or a slide show's legacy full screen
// shows. With --lock it also does what screen lockers and screensavers do (the GTK lockers of
// Cinnamon- and MATE-like desktops, xscreensaver, xsecurelock): it holds the keyboard and the
// pointer, and raises itself whenever another window is mapped or restacked (as those do, since a
// compositor leaves no other way to see a window coming over it).
//   dorvane_screen_cover [--lock] RRGGBB
// Once it is shown (and, with --lock, holds the input) its window's name is "shown".
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

bool GrabInput(Display* display, ::Window window) {
  // A locker keeps trying: another program (a menu) may hold the input for a moment.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int keyboard =
        XGrabKeyboard(display, window, True, GrabModeAsync, GrabModeAsync, CurrentTime);
    const int pointer = XGrabPointer(display, window, True, ButtonPressMask, GrabModeAsync,
                                     GrabModeAsync, None, None, CurrentTime);
    if (keyboard == GrabSuccess && pointer == GrabSuccess) return true;
    if (keyboard == GrabSuccess) XUngrabKeyboard(display, CurrentTime);
    if (pointer == GrabSuccess) XUngrabPointer(display, CurrentTime);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const bool lock = argc == 3 && std::strcmp(argv[1], "--lock") == 0;
  if (argc != 2 && !lock) {
    std::fputs("usage: dorvane_screen_cover [--lock] RRGGBB\n", stderr);
    return 2;
  }
  const unsigned long colour = std::strtoul(argv[argc - 1], nullptr, 16);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("dorvane_screen_cover: no X display\n", stderr);
    return 1;
  }
  const int screen = DefaultScreen(display);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixel = colour;  // a 24-bit TrueColor visual
  attributes.event_mask = VisibilityChangeMask | StructureNotifyMask;
  const ::Window window = XCreateWindow(
      display, RootWindow(display, screen), 0, 0,
      static_cast<unsigned>(DisplayWidth(display, screen)),
      static_cast<unsigned>(DisplayHeight(display, screen)), 0, CopyFromParent, InputOutput,
      CopyFromParent, CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
  XClassHint hint{const_cast<char*>("dorvane_screen_cover"),
                  const_cast<char*>("dorvane_screen_cover")};
  XSetClassHint(display, window, &hint);
  XMapRaised(display, window);
  for (XEvent event;;) {
    XNextEvent(display, &event);
    if (event.type == MapNotify) break;
  }
  if (lock && !GrabInput(display, window)) {
    std::fputs("dorvane_screen_cover: cannot take the keyboard and the pointer\n", stderr);
    return 1;
  }
  if (lock) XSelectInput(display, RootWindow(display, screen), SubstructureNotifyMask);
  XStoreName(display, window, "shown");
  XFlush(display);
  for (XEvent event;;) {
    XNextEvent(display, &event);
    if (!lock) continue;
    const bool covering =
        (event.type == VisibilityNotify && event.xvisibility.state != VisibilityUnobscured) ||
        (event.type == MapNotify && event.xmap.window != window) ||
        (event.type == ConfigureNotify && event.xconfigure.window != window);
    if (covering) XRaiseWindow(display, window);
  }
}
