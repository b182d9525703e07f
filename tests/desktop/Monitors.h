#pragma once
// An X session's monitors and density: RandR's monitors, changed through xrandr (the Xorg dummy
// server, XServer::XorgDummy), as the window manager settles them, and the X resources that give
// programs the density.
#include <optional>
#include <string>
#include <vector>

#include "Rect.h"

namespace e2e {

class XSession;

class Monitors {
 public:
  explicit Monitors(const XSession& session) : session_(session) {}

  // Runs xrandr with these arguments on this session's display; returns whether it succeeded.
  bool Xrandr(const std::vector<std::string>& arguments) const;
  // The monitors as RandR has them now, the primary first.
  std::vector<Rect> Now() const;
  // The same once settled: a window manager that manages the monitors itself (mutter) lays them
  // out again its own way after a change, so under mutter they are settled once its own monitors
  // (its display configuration, on its session bus) are those RandR has; under the others, once
  // they have stayed the same for a while.
  std::vector<Rect> Settled() const;
  // The root window's RESOURCE_MANAGER, as xrdb sets it (e.g. "Xft.dpi:\t192\n"); nothing
  // removes it.
  void SetResources(const std::optional<std::string>& resources) const;

 private:
  // mutter's own monitors (its logical monitors), the primary first; none when it does not answer.
  std::optional<std::vector<Rect>> MutterMonitors() const;

  const XSession& session_;
};

}  // namespace e2e
