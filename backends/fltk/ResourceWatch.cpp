#include "ResourceWatch.h"

#include <FL/x.H>

#include <cstdint>
#include <cstdlib>

namespace fltk_backend {

ResourceWatch::~ResourceWatch() {
  if (connection_) xcb_disconnect(connection_);
}

bool ResourceWatch::Start() {
  xcb_connection_t* connection = xcb_connect(DisplayString(fl_display), nullptr);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);  // a connection in error is freed all the same
    return false;
  }
  connection_ = connection;
  // The root window is the same window on every connection to the server (an X id has 29 bits).
  const auto root = static_cast<xcb_window_t>(RootWindow(fl_display, fl_screen));
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &events);
  return xcb_flush(connection_) > 0;
}

bool ResourceWatch::Changed() {
  if (!connection_) return false;
  bool changed = false;
  // Only what has arrived already: no round trip, no waiting.
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY &&
        reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom ==
            XCB_ATOM_RESOURCE_MANAGER)
      changed = true;
    std::free(event);
  }
  return changed;
}

}  // namespace fltk_backend
