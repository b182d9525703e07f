#pragma once
// The windows of an X session as a program sees them: the clients and their titles, geometry,
// properties and focus, the popups, plain windows of our own, and requests to the window manager.
#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

#include "Rect.h"

namespace e2e {

class XSession;

class XWindows {
 public:
  explicit XWindows(const XSession& session) : session_(session) {}

  // Programs' top-level windows, with their WM_CLASS class or WM_NAME: those the window manager
  // manages, and those it does not (override-redirect, as the Linux clock is).
  std::vector<::Window> ClientsOfClass(const std::string& wmClass) const;
  std::optional<::Window> ClientNamed(const std::string& name) const;
  // The clients' windows at the top of the tree (their frames' children under a window manager).
  std::vector<::Window> TopLevels() const;
  std::vector<::Window> ClientsNamed(const std::string& name) const;
  std::string Title(::Window window) const;
  // Whether the window manager manages the window (it is in its client list).
  bool Managed(::Window window) const;
  // Viewable override-redirect windows other than these (menus, not the Linux clocks), topmost
  // last.
  std::vector<::Window> Popups(const std::vector<::Window>& except = {}) const;
  bool Viewable(::Window window) const;
  Rect Geometry(::Window window) const;  // in root coordinates
  std::vector<std::string> AtomList(::Window window, const char* property) const;
  std::vector<unsigned long> Cardinals(::Window window, const char* property) const;
  ::Window Focus() const;

  // A window of one colour of our own, without a frame, exactly there: managed by the window
  // manager and kept above others (as an always-on-top program asks) or not, or not managed at all
  // (as an on-screen display), mapped on top.
  enum class Stacking { Normal, KeptAbove, Unmanaged };
  ::Window ShowPlainWindow(const Rect& where, unsigned long pixel, const char* name,
                           Stacking stacking) const;

  // A request to the window manager about the window, as a program sends it (EWMH, ICCCM): a
  // client message of the given type to the root window, with up to five 32-bit items.
  void AskWindowManager(::Window window, const char* type, const std::vector<long>& items) const;
  Atom AtomNamed(const char* name) const;

 private:
  Display* Dpy() const;

  const XSession& session_;
};

}  // namespace e2e
