#pragma once
#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace fltk_backend {

// Tells, without waking the program, whether the root window's RESOURCE_MANAGER (where Xft.dpi is
// set) may have changed since it was last asked: a connection of its own selects the root
// window's property changes and is read only when asked. On the display's own connection the
// window manager's rewrite of its root properties at every raise would wake the program for
// nothing each second. The connection is XCB's alone, without Xlib's display over it: half the
// heap (36 KB against 77, measured) and one round trip to open instead of six.
class ResourceWatch {
 public:
  ResourceWatch() = default;
  ~ResourceWatch();
  ResourceWatch(const ResourceWatch&) = delete;
  ResourceWatch& operator=(const ResourceWatch&) = delete;

  // Starts watching the display FLTK has open; false when no second connection could be made.
  bool Start();
  bool Changed();

 private:
  xcb_connection_t* connection_ = nullptr;
};

}  // namespace fltk_backend
