#include "Monitors.h"

#include <X11/Xatom.h>
#include <X11/extensions/Xrandr.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "RunningProcesses.h"
#include "XSession.h"

namespace e2e {

namespace {
// The primary first, then the others from the top-left: one order for RandR's and mutter's lists.
std::vector<Rect> InOneOrder(std::vector<Rect> monitors) {
  if (monitors.size() > 1)
    std::sort(monitors.begin() + 1, monitors.end(),
              [](const Rect& a, const Rect& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  return monitors;
}

std::string Described(const std::vector<Rect>& monitors) {
  std::ostringstream out;
  for (const Rect& monitor : monitors)
    out << " " << monitor.width << "x" << monitor.height << "+" << monitor.x << "+" << monitor.y;
  return monitors.empty() ? " none" : out.str();
}
}  // namespace

bool Monitors::Xrandr(const std::vector<std::string>& arguments) const {
  std::vector<std::string> argv{"xrandr"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  Process xrandr = session_.Start(argv);
  if (!WaitFor([&] { return xrandr.Poll().has_value(); })) return false;
  return xrandr.Poll() == 0;
}

std::vector<Rect> Monitors::Now() const {
  int count = 0;
  XRRMonitorInfo* monitors =
      XRRGetMonitors(session_.Dpy(), DefaultRootWindow(session_.Dpy()), True, &count);
  std::vector<Rect> areas;
  for (int i = 0; i < count; ++i) {
    const Rect area{monitors[i].x, monitors[i].y, monitors[i].width, monitors[i].height};
    if (monitors[i].primary)
      areas.insert(areas.begin(), area);
    else
      areas.push_back(area);
  }
  if (monitors) XRRFreeMonitors(monitors);
  return areas;
}

std::optional<std::vector<Rect>> Monitors::MutterMonitors() const {
  const std::optional<pid_t> mutter = GroupMember(session_.WindowManagerGroup(), "mutter");
  const std::optional<std::string> bus =
      mutter ? EnvironmentOf(*mutter, "DBUS_SESSION_BUS_ADDRESS") : std::nullopt;
  if (!bus) return std::nullopt;
  const std::string out = session_.Folder() + "/mutter-monitors.txt";
  Process ask = session_.Start({"/bin/sh", "-c", "exec \"$0\" monitors >'" + out + "'",
                                DORVANE_SOURCE "/tests/desktop/compositor.py"},
                               {"DBUS_SESSION_BUS_ADDRESS=" + *bus}, STDERR_FILENO);
  if (!WaitFor([&] { return ask.Poll().has_value(); }, 20s) || ask.Poll() != 0) return std::nullopt;
  std::ifstream in(out);
  std::vector<Rect> monitors;
  Rect monitor;
  int primary = 0;
  while (in >> monitor.x >> monitor.y >> monitor.width >> monitor.height >> primary)
    monitors.insert(primary ? monitors.begin() : monitors.end(), monitor);
  std::filesystem::remove(out);
  return monitors;
}

std::vector<Rect> Monitors::Settled() const {
  if (session_.Manager() == WindowManager::Mutter) {
    // mutter may lay them out again its own way after a change, on a busy machine seconds
    // later: settled once mutter's monitors are those RandR has. (Until mutter has taken a change
    // in, its own are the ones before it; while it lays them out again, RandR's are its new ones
    // and its own are not yet.)
    std::vector<Rect> randr, mutters;
    const bool agreed = WaitFor([&] {
      randr = InOneOrder(Now());
      const auto own = MutterMonitors();
      if (!own) return false;
      mutters = InOneOrder(*own);
      return randr == mutters;
    });
    if (!agreed)
      throw std::runtime_error("mutter's monitors (" + Described(mutters) +
                               " ) did not become RandR's (" + Described(randr) + " ) in 30 s");
    return randr;
  }
  // No other window manager lays them out again; they are taken once they stay the same.
  const auto quiet = 1s;
  std::vector<Rect> last = Now();
  auto since = std::chrono::steady_clock::now();
  const bool settled = WaitFor(
      [&] {
        const std::vector<Rect> now = Now();
        if (now != last) {
          last = now;
          since = std::chrono::steady_clock::now();
        }
        return std::chrono::steady_clock::now() - since > quiet;
      },
      20s);
  if (!settled)
    throw std::runtime_error("the monitors did not stay the same for " +
                             std::to_string(std::chrono::milliseconds(quiet).count()) +
                             " ms within 20 s");
  return last;
}

void Monitors::SetResources(const std::optional<std::string>& resources) const {
  const ::Window root = DefaultRootWindow(session_.Dpy());
  if (resources)
    XChangeProperty(session_.Dpy(), root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources->data()),
                    static_cast<int>(resources->size()));
  else
    XDeleteProperty(session_.Dpy(), root, XA_RESOURCE_MANAGER);
  XSync(session_.Dpy(), False);
}

}  // namespace e2e
