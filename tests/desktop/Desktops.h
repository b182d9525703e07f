#pragma once
// The desktops the suite runs under, once: their names (as a run's --wm= and ctest's
// "PROGRAM:DESKTOP:…" give them), their window manager, whether their X server is their own or a
// Wayland compositor's Xwayland, and whether they composite as they start. The session starts
// them by this table (XSession), the scenarios' declarations name only these (Scenario.h), and
// CMake reads the names from the rows below (Desktops.cmake): keep each row's name and its
// window manager side by side.
#include <stdexcept>
#include <string>
#include <string_view>

namespace e2e {

// The window managers a session runs: openbox, mutter, kwin (KDE's kwin_x11) and xfwm4 (Xfce's)
// on an X server of the session's own; KDE's KWin and GNOME's gnome-shell as Wayland compositors,
// whose Xwayland is then the session's X server.
enum class WindowManager { Openbox, Mutter, KWin, Xfwm4, KWinWayland, GnomeWayland };

enum class DisplayServer { X, Wayland };

struct DesktopKind {
  std::string_view name;
  WindowManager manager;
  DisplayServer server;
  bool composited;  // a compositing manager runs from the start (_NET_WM_CM_S0 has an owner)
};

inline constexpr DesktopKind kDesktops[] = {
    {"openbox", WindowManager::Openbox, DisplayServer::X, false},
    {"mutter", WindowManager::Mutter, DisplayServer::X, true},
    {"kwin", WindowManager::KWin, DisplayServer::X, true},
    {"xfwm4", WindowManager::Xfwm4, DisplayServer::X, true},
    {"kwin-wayland", WindowManager::KWinWayland, DisplayServer::Wayland, true},
    {"gnome-wayland", WindowManager::GnomeWayland, DisplayServer::Wayland, true},
};

// Whether the table holds a desktop so named.
constexpr bool IsDesktop(std::string_view name) {
  for (const DesktopKind& desktop : kDesktops)
    if (desktop.name == name) return true;
  return false;
}

// The row of the desktop so named; it throws, naming the desktops there are, for a name the table
// does not hold.
inline const DesktopKind& DesktopNamed(std::string_view name) {
  for (const DesktopKind& desktop : kDesktops)
    if (desktop.name == name) return desktop;
  std::string known;
  for (const DesktopKind& desktop : kDesktops)
    known += (known.empty() ? "" : ", ") + std::string(desktop.name);
  throw std::runtime_error("the desktop is one of " + known + ", not " + std::string(name));
}

inline const DesktopKind& DesktopOf(WindowManager manager) {
  for (const DesktopKind& desktop : kDesktops)
    if (desktop.manager == manager) return desktop;
  throw std::logic_error("a window manager without a desktop in the table");
}

// Refuses to compile a desktop's name that the table does not hold (in a declaration's NotUnder
// or KnownFault).
void ThisNamesNoDesktopOfTheTable();
struct KnownDesktop {
  consteval KnownDesktop(const char* desktop) : name(desktop) {  // NOLINT: from a literal
    if (!IsDesktop(desktop)) ThisNamesNoDesktopOfTheTable();
  }
  const char* name;
};

}  // namespace e2e
