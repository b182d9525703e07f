// The floor the Linux clock is measured against: a bare Xlib window of the clock's size that
// paints a countdown with Xft once a second, and does nothing else.
#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <time.h>

#include <cstdio>

namespace {
// Monotonic, so that setting the system time cannot shift the ticks.
long long NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}
}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("floor: cannot open the X display\n", stderr);
    return 1;
  }
  const int screen = DefaultScreen(display);
  const int width = 60, height = 24;
  const Window window = XCreateSimpleWindow(
      display, RootWindow(display, screen), DisplayWidth(display, screen) - width,
      DisplayHeight(display, screen) - height, width, height, 0, 0, 0xF0F0F0);
  XClassHint hint{};
  char name[] = "floor", className[] = "DorvaneFloor";
  hint.res_name = name;
  hint.res_class = className;
  // Set before mapping: xwatch takes a window for a program's only if it has a class hint.
  XSetClassHint(display, window, &hint);
  XStoreName(display, window, "floor");
  // Selected before mapping, or the Expose that brings the first painting could be missed.
  XSelectInput(display, window, ExposureMask);
  XMapWindow(display, window);

  Visual* visual = DefaultVisual(display, screen);
  const Colormap colormap = DefaultColormap(display, screen);
  XftDraw* draw = XftDrawCreate(display, window, visual, colormap);
  XftFont* font = XftFontOpenName(display, screen, "sans:pixelsize=16");
  XftColor blue;
  XftColorAllocName(display, visual, colormap, "#0000FF", &blue);
  if (!draw || !font) {
    std::fputs("floor: no Xft font\n", stderr);
    return 1;
  }

  const long long start = NowMs();
  int secondsLeft = 25 * 60;
  long long due = start + 1000;
  bool paint = false;
  for (;;) {
    // Emptied before the poll, which sees the socket but not events Xlib has already queued;
    // XPending also sends buffered requests, the first mapping among them.
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == Expose && event.xexpose.count == 0) paint = true;
    }
    if (NowMs() >= due) {
      --secondsLeft;
      // Counted from the last due time, not from now, so lateness does not add up: a tick handled
      // 1030 ms after the start leaves the next due at 2000.
      due += 1000;
      paint = true;
    }
    if (paint) {
      char text[16];
      // Past zero the count runs upwards: -65 is shown as 1:05.
      const int shown = secondsLeft < 0 ? -secondsLeft : secondsLeft;
      const int length = std::snprintf(text, sizeof text, "%d:%02d", shown / 60, shown % 60);
      XClearWindow(display, window);
      XftDrawStringUtf8(draw, &blue, font, 8, 18, reinterpret_cast<const FcChar8*>(text), length);
      // Otherwise the drawing could sit in Xlib's buffer during the poll, up to a second.
      XFlush(display);
      paint = false;
    }
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    const long long wait = due - NowMs();
    // A negative timeout would block without end, so an overdue tick polls with 0.
    poll(&fd, 1, wait > 0 ? static_cast<int>(wait) : 0);
  }
}
