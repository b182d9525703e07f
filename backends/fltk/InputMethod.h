#pragma once
// The X input method. FLTK opens one as it opens the display, for composed and input-method
// text: Xlib's locale database and compose table for the locale, and a core font set for the
// method's own drawing (about 75 KiB of heap and 1 ms of start-up); and while it has one, it opens
// and closes another each time any window on the desktop is destroyed. The program's only text
// box takes a number of minutes, digits: without an input method FLTK reads each key through the
// keyboard map (XLookupString), and the box takes what is typed as before. So none is opened.
#include <X11/Xlib.h>

namespace fltk_backend {

// FLTK's fl_open_display on the display, its input method left unopened (FLTK's warning that it
// could not open one is not printed; every other warning is).
void OpenDisplayWithoutInputMethod(Display* display);

}  // namespace fltk_backend
