#include "XSession.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <thread>

#include "RunningProcesses.h"

namespace e2e {

void XSession::StartCompositor() {
  const std::string runtime = configFolder_ + "/runtime";
  std::filesystem::create_directory(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  if (manager_ == WindowManager::KWinWayland)
    StartKWinWayland();
  else
    StartGnomeShell();
}

void XSession::StartKWinWayland() {
  // KDE's own start of a session runs kwin_wayland with the capabilities its file carries; here
  // a copy without them runs (the file's own cannot be started in this sandbox). KWin takes its
  // own Qt platform only in a program of that name.
  const auto bin = std::filesystem::path(configFolder_) / "bin";
  std::filesystem::create_directories(bin);
  std::filesystem::copy_file("/usr/bin/kwin_wayland", bin / "kwin_wayland");
  const std::string runtime = configFolder_ + "/runtime";
  // The first program of the session writes down its X display and session bus.
  const std::string started = configFolder_ + "/started";
  if (outputScale_ != 1) {
    // Plasma's "apply scaling themselves" for X programs (its display settings write this):
    // Xwayland's screen in the output's pixels, X windows drawn 1:1, not enlarged by KWin.
    std::ofstream kwinrc(configFolder_ + "/kwinrc");
    kwinrc << "[Xwayland]\nScale=" << outputScale_ << "\n";
    if (!kwinrc.flush()) throw std::runtime_error("cannot write kwinrc");
  }
  // The size in logical pixels: at scale 2 the output has twice as many.
  windowManager_ = Process::Group(
      {"dbus-run-session", "--", (bin / "kwin_wayland").string(), "--virtual", "--xwayland",
       "--width", "1280", "--height", "1024", "--scale", std::to_string(outputScale_), "--socket",
       "dorvane-wayland",
       "sh -c 'echo \"$DISPLAY $DBUS_SESSION_BUS_ADDRESS $$\" >" + started + ".part && mv " +
           started + ".part " + started + " && exec sleep infinity'"},
      {"XDG_CONFIG_HOME=" + configFolder_, "XDG_DATA_HOME=" + configFolder_,
       "XDG_CACHE_HOME=" + configFolder_, "XDG_RUNTIME_DIR=" + runtime, "NO_AT_BRIDGE=1",
       // Its screenshot interface and its fake input (a keyboard of its own) answer only
       // programs of KDE's list, but for tests.
       "KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1", "KWIN_WAYLAND_NO_PERMISSION_CHECKS=1",
       "DISPLAY=", "WAYLAND_DISPLAY="});
  if (!WaitFor([&] { return std::filesystem::exists(started); }, 60s))
    throw std::runtime_error("kwin_wayland did not start its session");
  std::ifstream in(started);
  std::string display;
  in >> display >> compositorBus_ >> sessionProgram_;
  if (display.size() < 2 || display[0] != ':')
    throw std::runtime_error("kwin_wayland's Xwayland has no display: " + display);
  number_ = std::stoi(display.substr(1));
}

void XSession::StartGnomeShell() {
  const std::string runtime = configFolder_ + "/runtime";
  const std::string bus = configFolder_ + "/bus";
  // gnome-shell ends at its start without a system bus (it asks logind there, and this machine
  // has systemd's seats but no system bus): a second bus of the session's own stands in for it.
  // The session bus's address is written down before gnome-shell starts on it.
  windowManager_ = Process::Group(
      {"dbus-run-session", "--", "sh", "-c",
       "DBUS_SYSTEM_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS exec dbus-run-session -- sh -c '"
       "echo \"$DBUS_SESSION_BUS_ADDRESS\" >" +
           bus + ".part && mv " + bus + ".part " + bus +
           " && exec gnome-shell --wayland --headless --virtual-monitor " +
           std::to_string(1280 * outputScale_) + "x" + std::to_string(1024 * outputScale_) +
           " --wayland-display dorvane-wayland'"},
      {"XDG_CONFIG_HOME=" + configFolder_, "XDG_DATA_HOME=" + configFolder_,
       "XDG_CACHE_HOME=" + configFolder_, "XDG_RUNTIME_DIR=" + runtime, "NO_AT_BRIDGE=1",
       "DISPLAY=", "WAYLAND_DISPLAY="});
  const bool shellStarted = WaitFor([&] {
    gnomeShell_ = GroupMember(windowManager_.Pid(), "gnome-shell").value_or(-1);
    return gnomeShell_ > 0;
  });
  if (!shellStarted) throw std::runtime_error("gnome-shell did not start");
  unwedging_ = std::jthread(EndWedgedChildren, windowManager_.Pid(), gnomeShell_);
  // mutter starts Xwayland with the display it chose and the cookie it wrote for it.
  std::optional<pid_t> xwayland;
  if (!WaitFor(
          [&] { return (xwayland = GroupMember(windowManager_.Pid(), "Xwayland")).has_value(); },
          60s))
    throw std::runtime_error("gnome-shell started no Xwayland");
  const auto arguments = Arguments(*xwayland);
  std::string cookie;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (arguments[i].size() > 1 && arguments[i][0] == ':')
      number_ = std::stoi(arguments[i].substr(1));
    if (arguments[i] == "-auth" && i + 1 < arguments.size()) cookie = arguments[i + 1];
  }
  if (number_ < 0 || cookie.empty() || gnomeShell_ < 0)
    throw std::runtime_error("gnome-shell's Xwayland has no display or no cookie");
  setenv("XAUTHORITY", cookie.c_str(), 1);  // for this process and every program it starts
  const bool busKnown = WaitFor([&] { return std::filesystem::exists(bus); });
  std::ifstream address(bus);
  if (!busKnown || !(address >> compositorBus_))
    throw std::runtime_error("gnome-shell's session bus is not known");
  // Xwayland answers once mutter has set its X side up.
  const bool answers = WaitFor([&] {
    Display* display = XOpenDisplay(DisplayName().c_str());
    if (display) XCloseDisplay(display);
    return display != nullptr;
  });
  if (!answers) throw std::runtime_error("gnome-shell's Xwayland does not answer");
}

void XSession::EndWedgedChildren(std::stop_token starting, pid_t group, pid_t gnomeShell) {
  // A fork's child that runs more than a moment before its exec.
  constexpr auto kWedged = 3s;
  std::map<pid_t, std::chrono::steady_clock::time_point> forked;
  while (!starting.stop_requested()) {
    const auto now = std::chrono::steady_clock::now();
    for (pid_t pid : GroupMembers(group)) {
      const auto arguments = Arguments(pid);
      if (pid == gnomeShell || arguments.empty() || arguments[0] != "gnome-shell") continue;
      const auto seen = forked.emplace(pid, now).first->second;
      if (now - seen > kWedged) kill(pid, SIGKILL);
    }
    std::this_thread::sleep_for(100ms);
  }
}

void XSession::StartWindowManager() {
  const std::string name = DesktopOfThisRun();

  // Window managers as users run them, each with its default configuration, read from the
  // system's folders because the configuration, data and cache homes are an empty folder of our
  // own.
  std::vector<std::string> home = {"XDG_CONFIG_HOME=" + configFolder_,
                                   "XDG_DATA_HOME=" + configFolder_,
                                   "XDG_CACHE_HOME=" + configFolder_, "DISPLAY=" + DisplayName()};
  // KDE's and Xfce's as their sessions start them: on a session bus of their own (xfwm4 ends
  // without one: its settings come from xfconfd on the bus; KWin's bus starts kglobalaccel5),
  // without the accessibility bridge, and with a runtime folder of this session's.
  const std::string runtime = configFolder_ + "/runtime";
  const std::vector<std::string> desktopSession = {"NO_AT_BRIDGE=1", "XDG_RUNTIME_DIR=" + runtime};
  switch (manager_) {
    case WindowManager::Openbox:  // click-to-focus, Alt+drag, Alt+F4
      windowManager_ = Process({"openbox", "--sm-disable"}, home);
      break;
    case WindowManager::Mutter:  // GNOME's, in its X11 mode, on a session bus of its own
      windowManager_ = Process::Group(
          {"dbus-run-session", "--", "mutter", "--x11", "--replace", "--sm-disable"}, home);
      break;
    case WindowManager::KWinWayland:  // already there: the compositor is the window manager
    case WindowManager::GnomeWayland:
      break;
    case WindowManager::KWin:
    case WindowManager::Xfwm4:
      std::filesystem::create_directory(runtime);
      std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
      home.insert(home.end(), desktopSession.begin(), desktopSession.end());
      windowManager_ =
          Process::Group({"dbus-run-session", "--",
                          manager_ == WindowManager::KWin ? "kwin_x11" : "xfwm4", "--replace"},
                         home);
      break;
  }
  const ::Window root = DefaultRootWindow(display_);
  // What it was last waited for: said when it never comes.
  std::string awaited = "its announcement (_NET_SUPPORTING_WM_CHECK)";
  bool ready =
      WaitFor([&] { return !windows_.Cardinals(root, "_NET_SUPPORTING_WM_CHECK").empty(); });
  // A window manager announces itself before the rest of its start (KWin: its compositor,
  // workspaces and decorations, which take it up to seconds more on a busy machine; openbox: a
  // window mapped or a workspace asked for before its event loop runs is never answered): it is
  // ready once a window of ours has come and gone through its hands, and KWin's and xfwm4's
  // compositor runs (both composite here by default; KWin through Mesa's software OpenGL on Xvfb).
  const bool kwin = manager_ == WindowManager::KWin || manager_ == WindowManager::KWinWayland;
  if (ready && (kwin || manager_ == WindowManager::Xfwm4)) {
    awaited = "its compositor";
    ready = WaitFor([this] { return Composited(); });
  }
  if (ready && manager_ != WindowManager::GnomeWayland) {
    awaited = "a new window managed and let go";
    ready = ManagesANewWindow();
  }
  // KWin starts with one workspace here; two, as `xdotool set_num_desktops 2` asks, let a
  // scenario send a window to another.
  if (ready && kwin) {
    awaited = "two workspaces";
    windows_.AskWindowManager(root, "_NET_NUMBER_OF_DESKTOPS", {2});
    ready = WaitFor([&] {
      return windows_.Cardinals(root, "_NET_NUMBER_OF_DESKTOPS").size() == 1 &&
             windows_.Cardinals(root, "_NET_NUMBER_OF_DESKTOPS")[0] == 2;
    });
  }
  // gnome-shell opens its overview at its start; the desktop shows once it is closed.
  if (ready && manager_ == WindowManager::GnomeWayland) {
    awaited = "its overview closed";
    Process leave({DORVANE_SOURCE "/tests/desktop/compositor.py", "leave-overview"},
                  {"DBUS_SESSION_BUS_ADDRESS=" + compositorBus_});
    ready = WaitFor([&] { return leave.Poll().has_value(); }, 90s) && leave.Poll() == 0;
  }
  if (!ready) {
    // Whether it is still there tells a slow start from one that failed.
    std::string state = "started by no process of ours";
    if (windowManager_.Pid() > 0) {
      const std::optional<int> ended = windowManager_.Poll();
      state = ended ? "it ended with status " + std::to_string(*ended) : "it still runs";
    }
    throw std::runtime_error(name + " did not start: waited for " + awaited + "; " + state);
  }
}

void XSession::StartScaledSession() {
  const std::string dpi = std::to_string(96 * outputScale_);
  if (manager_ == WindowManager::GnomeWayland) {
    // mutter 43 refuses scale 2 on a 1280 × 1024 monitor and takes it on the 2560 × 2048 one
    // started here; its layout stays in the monitor's pixels, and so does Xwayland's screen.
    Process scale(
        {DORVANE_SOURCE "/tests/desktop/compositor.py", "scale", std::to_string(outputScale_)},
        {"DBUS_SESSION_BUS_ADDRESS=" + compositorBus_}, -1, STDERR_FILENO);
    if (!WaitFor([&] { return scale.Poll().has_value(); }) || scale.Poll() != 0)
      throw std::runtime_error("gnome-shell's monitor did not take scale " +
                               std::to_string(outputScale_));
    // gnome-settings-daemon's XSETTINGS at that scale: the density in 1024ths, and GTK's own
    // scale with the density it divides.
    const std::string settings = configFolder_ + "/xsettingsd.conf";
    std::ofstream conf(settings);
    conf << "Xft/DPI " << 96 * 1024 * outputScale_ << "\nGdk/WindowScalingFactor " << outputScale_
         << "\nGdk/UnscaledDPI " << 96 * 1024 << "\n";
    if (!conf.flush()) throw std::runtime_error("cannot write " + settings);
    settingsManager_ = Start({"xsettingsd", "-c", settings});
    const Atom selection = windows_.AtomNamed("_XSETTINGS_S0");
    if (!WaitFor([&] { return XGetSelectionOwner(display_, selection) != 0; }))
      throw std::runtime_error("xsettingsd serves no settings");
  }
  // Both desktops' settings give X programs the density as an X resource (GNOME's XSETTINGS
  // plug-in, Plasma's font settings through xrdb).
  monitors_.SetResources("Xft.dpi:\t" + dpi + "\n");
}

bool XSession::ManagesANewWindow() const {
  // A window mapped while the window manager is still starting can go unseen for good (openbox
  // drops the requests that come before its event loop runs): a new one is mapped every 250 ms
  // until one of them is managed.
  const ::Window root = DefaultRootWindow(display_);
  std::vector<::Window> probes;
  const auto listed = [&] {
    const auto clients = windows_.Cardinals(root, "_NET_CLIENT_LIST");
    return std::any_of(probes.begin(), probes.end(), [&](::Window probe) {
      return std::find(clients.begin(), clients.end(), probe) != clients.end();
    });
  };
  bool managed = false;
  for (int tries = 0; !managed && tries < 120; ++tries) {
    const ::Window probe = XCreateSimpleWindow(display_, root, 0, 0, 10, 10, 0, 0, 0);
    XStoreName(display_, probe, "window manager ready?");
    XMapWindow(display_, probe);
    XSync(display_, False);
    probes.push_back(probe);
    managed = WaitFor(listed, 250ms);
  }
  for (const ::Window probe : probes) XDestroyWindow(display_, probe);
  XSync(display_, False);
  return managed && WaitFor([&] { return !listed(); });
}

}  // namespace e2e
