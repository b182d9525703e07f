/*
 * Holds a second X connection on which the root window's property changes queue up until Changed()
 * drains them, so several changes give one answer.
 */
#include "ResourceWatch.h"

#include <FL/x.H>
#include <X11/Xatom.h>

namespace fltk_backend {

ResourceWatch::~ResourceWatch() {
  if (display_) XCloseDisplay(display_);
}

bool ResourceWatch::Start() {
  display_ = XOpenDisplay(DisplayString(fl_display));
  if (!display_) return false;
  XSelectInput(display_, DefaultRootWindow(display_), PropertyChangeMask);
  // XSelectInput only buffers its request; unflushed, changes before the first Changed() would go
  // unseen.
  XFlush(display_);
  return true;
}

bool ResourceWatch::Changed() {
  if (!display_) return false;
  bool changed = false;
  // Only what has arrived already: no round trip, no waiting.
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type == PropertyNotify && event.xproperty.atom == XA_RESOURCE_MANAGER) changed = true;
  }
  return changed;
}

}  // namespace fltk_backend
