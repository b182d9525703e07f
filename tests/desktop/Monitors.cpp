#include "XSession.h"

#include <X11/Xatom.h>
#include <X11/extensions/Xrandr.h>

namespace e2e {

bool XSession::Xrandr(const std::vector<std::string>& arguments) const {
  std::vector<std::string> argv{"xrandr"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  Process xrandr = Start(argv);
  if (!WaitFor([&] { return xrandr.Poll().has_value(); })) return false;
  return xrandr.Poll() == 0;
}

std::vector<Rect> XSession::Monitors() const {
  int count = 0;
  XRRMonitorInfo* monitors = XRRGetMonitors(display_, DefaultRootWindow(display_), True, &count);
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

std::vector<Rect> XSession::SettledMonitors() const {
  // mutter, loaded, has been seen to lay them out again more than a second after a change.
  const auto quiet = manager_ == WindowManager::Mutter ? 3s : 1s;
  std::vector<Rect> last = Monitors();
  auto since = std::chrono::steady_clock::now();
  const bool settled = WaitFor(
      [&] {
        const std::vector<Rect> now = Monitors();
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

void XSession::SetResources(const std::optional<std::string>& resources) const {
  const ::Window root = DefaultRootWindow(display_);
  if (resources)
    XChangeProperty(display_, root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources->data()),
                    static_cast<int>(resources->size()));
  else
    XDeleteProperty(display_, root, XA_RESOURCE_MANAGER);
  XSync(display_, False);
}

}  // namespace e2e
