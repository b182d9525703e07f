/*
 * Puts each question to the X server afresh and keeps no answer, so a returned list may be out of
 * date at once. The searches by class and by title filter TopLevels, which joins the window
 * manager's client list, read through Cardinals, with the root's override-redirect children;
 * Popups walks those children itself. A window may vanish between being listed and being asked
 * about: the session's error handler swallows the X error, and the failed call's result is what
 * drops the window. ShowPlainWindow and AskWindowManager end in XSync, so the server has handled
 * their requests when they return.
 */
#include "XWindows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "XSession.h"

namespace e2e {

Display* XWindows::Dpy() const {
  // Fetched at each call, since the session builds this object before its constructor has opened
  // the display.
  return session_.Dpy();
}

// Reads at most 1024 items; what lies beyond is left out. A property that is missing, or not of
// 32-bit items, gives an empty list, the same as an empty property.
std::vector<unsigned long> XWindows::Cardinals(::Window window, const char* property) const {
  Atom type;
  int format;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(Dpy(), window, XInternAtom(Dpy(), property, False), 0, 1024, False,
                         AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
      data && format == 32) {
    // Where a long has 64 bits, the item 0xFFFFFFFF arrives as -1, and the mask makes it
    // 4294967295 again.
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    // Xlib hands 32-bit items over in longs, sign-extended.
    for (unsigned long i = 0; i < count; ++i) values.push_back(longs[i] & 0xFFFFFFFFUL);
  }
  if (data) XFree(data);
  return values;
}

std::vector<std::string> XWindows::AtomList(::Window window, const char* property) const {
  std::vector<std::string> names;
  for (unsigned long atom : Cardinals(window, property)) {
    // Null for a value that is no atom, which is skipped: the names can be fewer than the items.
    char* name = XGetAtomName(Dpy(), atom);
    if (name) {
      names.emplace_back(name);
      XFree(name);
    }
  }
  return names;
}

// Managed clients come first, then override-redirect windows from the bottom of the stack up,
// mapped or not.
std::vector<::Window> XWindows::TopLevels() const {
  std::vector<::Window> found;
  for (unsigned long client : Cardinals(DefaultRootWindow(Dpy()), "_NET_CLIENT_LIST"))
    found.push_back(client);
  ::Window root, parent, *children = nullptr;
  unsigned count = 0;
  if (XQueryTree(Dpy(), DefaultRootWindow(Dpy()), &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes a;
      if (XGetWindowAttributes(Dpy(), children[i], &a) && a.override_redirect)
        found.push_back(children[i]);
    }
  }
  if (children) XFree(children);
  return found;
}

std::vector<::Window> XWindows::ClientsOfClass(const std::string& wmClass) const {
  std::vector<::Window> found;
  for (::Window client : TopLevels()) {
    XClassHint hint{};
    if (XGetClassHint(Dpy(), client, &hint)) {
      if (hint.res_class && wmClass == hint.res_class) found.push_back(client);
      if (hint.res_name) XFree(hint.res_name);
      if (hint.res_class) XFree(hint.res_class);
    }
  }
  return found;
}

bool XWindows::Managed(::Window window) const {
  const auto clients = Cardinals(DefaultRootWindow(Dpy()), "_NET_CLIENT_LIST");
  return std::find(clients.begin(), clients.end(), window) != clients.end();
}

std::string XWindows::Title(::Window window) const {
  char* title = nullptr;
  std::string text;
  // Reads WM_NAME alone. A window without one gives an empty text, so ClientsNamed with an empty
  // name finds the untitled windows.
  if (XFetchName(Dpy(), window, &title) && title) text = title;
  if (title) XFree(title);
  return text;
}

std::vector<::Window> XWindows::ClientsNamed(const std::string& name) const {
  std::vector<::Window> found;
  for (::Window client : TopLevels())
    if (Title(client) == name) found.push_back(client);
  return found;
}

std::optional<::Window> XWindows::ClientNamed(const std::string& name) const {
  const auto found = ClientsNamed(name);
  if (found.empty()) return std::nullopt;
  // Among windows of the same name, a managed one wins over an override-redirect one, by the order
  // of TopLevels.
  return found.front();
}

std::vector<::Window> XWindows::Popups(const std::vector<::Window>& except) const {
  ::Window root, parent, *children = nullptr;
  unsigned count = 0;
  std::vector<::Window> found;
  // The screen as it is now: RandR changes it, and Xlib's own idea of it stays as it was.
  XWindowAttributes screen{};
  if (!XGetWindowAttributes(Dpy(), DefaultRootWindow(Dpy()), &screen) ||
      !XQueryTree(Dpy(), DefaultRootWindow(Dpy()), &root, &parent, &children, &count))
    return found;
  // XQueryTree lists children from the bottom of the stack to the top, and the result keeps that
  // order. A menu 200 wide at x = -150 ends at 50 and counts as on the screen; at x = -200 it ends
  // at 0 and is passed over.
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    // No window that draws nothing (KWin's and xfwm4's screen edges and hot corners) or lies off
    // the screen (xfwm4 keeps one of its own at -1000,-1000): no menu is either.
    if (!XGetWindowAttributes(Dpy(), children[i], &a) || a.c_class == InputOnly ||
        a.x + a.width <= 0 || a.y + a.height <= 0 || a.x >= screen.width || a.y >= screen.height)
      continue;
    // Not the window manager's own: its 1x1 helpers, and a compositing manager's output window
    // over the whole screen.
    if (a.override_redirect && a.map_state == IsViewable && a.width > 1 &&
        !(a.width == screen.width && a.height == screen.height) &&
        std::find(except.begin(), except.end(), children[i]) == except.end())
      found.push_back(children[i]);
  }
  if (children) XFree(children);
  return found;
}

bool XWindows::Viewable(::Window window) const {
  XWindowAttributes a;
  // IsViewable needs every ancestor mapped too, so a client in an unmapped frame is not viewable.
  return XGetWindowAttributes(Dpy(), window, &a) && a.map_state == IsViewable;
}

Rect XWindows::Geometry(::Window window) const {
  XWindowAttributes a;
  if (!XGetWindowAttributes(Dpy(), window, &a)) return {};
  // The attributes' x and y are relative to the parent, which is the frame once a window manager
  // has reparented the window. A client at 4,24 in a borderless frame at 100,100 is at 104,124 of
  // the root.
  int x = 0, y = 0;
  ::Window child;
  XTranslateCoordinates(Dpy(), window, DefaultRootWindow(Dpy()), 0, 0, &x, &y, &child);
  return {x, y, a.width, a.height};
}

::Window XWindows::Focus() const {
  ::Window focus;
  int revert;
  XGetInputFocus(Dpy(), &focus, &revert);
  // May be None or PointerRoot, which are no real windows.
  return focus;
}

::Window XWindows::ShowPlainWindow(const Rect& where, unsigned long pixel, const char* name,
                                   Stacking stacking) const {
  Display* display = Dpy();
  const ::Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), where.x, where.y,
                                              static_cast<unsigned>(where.width),
                                              static_cast<unsigned>(where.height), 0, 0, pixel);
  // Must come before the mapping, which the server would otherwise hand to the window manager as a
  // request.
  if (stacking == Stacking::Unmanaged) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    XChangeWindowAttributes(display, window, CWOverrideRedirect, &attributes);
  }
  // Position and size are marked as the user's choice, so that the window manager keeps them
  // rather than placing the window itself.
  XSizeHints hints{};
  hints.flags = USPosition | USSize;
  hints.x = where.x;
  hints.y = where.y;
  hints.width = where.width;
  hints.height = where.height;
  XSetWMNormalHints(display, window, &hints);
  if (stacking == Stacking::KeptAbove) {
    // Set as a property because the window is not mapped yet; the state of a mapped window is
    // changed by a message to the root, as AskWindowManager sends.
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom aboveAtom = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&aboveAtom), 1);
  }
  // No frame, so that it covers exactly the place asked.
  const unsigned long motif[5] = {2, 0, 0, 0, 0};
  const Atom motifAtom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(display, window, motifAtom, motifAtom, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(motif), 5);
  XStoreName(display, window, name);
  XMapWindow(display, window);
  // Waits for the server, not for the window manager, which may take the window in later.
  XSync(display, False);
  return window;
}

Atom XWindows::AtomNamed(const char* name) const {
  return XInternAtom(Dpy(), name, False);
}

void XWindows::AskWindowManager(::Window window, const char* type,
                                const std::vector<long>& items) const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = AtomNamed(type);
  event.xclient.format = 32;
  // Items past the fifth are dropped, and absent ones stay 0 from the zeroed event.
  for (std::size_t i = 0; i < items.size() && i < 5; ++i) event.xclient.data.l[i] = items[i];
  // These masks deliver the event to whoever selected them on the root, as a window manager does.
  XSendEvent(Dpy(), DefaultRootWindow(Dpy()), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(Dpy(), False);
}

}  // namespace e2e
