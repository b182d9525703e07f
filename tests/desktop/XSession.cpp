#include "XSession.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "RunSettings.h"
#include "RunningProcesses.h"

namespace e2e {

namespace {
int IgnoreXErrors(Display*, XErrorEvent*) {
  return 0;  // windows come and go while they are looked at
}
}  // namespace

void XSession::StartServer(XServer server) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  // The server writes the free display it took to this pipe.
  if (server == XServer::Xvfb)
    server_ = Process({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                       "-nolisten", "tcp", "-noreset"},
                      {}, fds[1]);
  else  // as root, -config takes a file anywhere
    server_ = Process({"Xorg", "-displayfd", std::to_string(fds[1]), "-config", DORVANE_XORG_CONF,
                       "-logfile", configFolder_ + "/xorg.log", "-nolisten", "tcp", "-noreset"},
                      {}, fds[1]);
  close(fds[1]);
  std::string number;
  pollfd readable{fds[0], POLLIN, 0};
  const auto end = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < end && number.find('\n') == std::string::npos) {
    if (poll(&readable, 1, 200) <= 0) continue;
    char buffer[16];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    number.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (number.find('\n') == std::string::npos)
    throw std::runtime_error(server == XServer::Xvfb ? "Xvfb did not start" : "Xorg did not start");
  number_ = std::stoi(number);
}

std::string XSession::DesktopOfThisRun() {
  return ThisRun().desktop;
}

WindowManager XSession::ManagerOfThisRun() {
  return ManagerNamed(DesktopOfThisRun());
}

WindowManager XSession::ManagerNamed(const std::string& name) {
  return DesktopNamed(name).manager;
}

XSession::XSession(XServer server, int outputScale) : outputScale_(outputScale) {
  char folder[] = "/tmp/dorvane-wm-XXXXXX";
  if (!mkdtemp(folder)) throw std::runtime_error("mkdtemp failed");
  configFolder_ = folder;
  manager_ = ManagerOfThisRun();
  if (outputScale_ != 1 && !OnWayland())
    throw std::runtime_error("an output scale is a Wayland compositor's; X desktops have Xft.dpi");
  if (outputScale_ != 1 && outputScale_ != 2)
    throw std::runtime_error("the output scale is 1 or 2");
  // The compositors draw with Mesa's software GL, which compiles its shaders at each start unless
  // it finds them in its cache: one cache kept for every session, as a user's desktop keeps one,
  // spares every scenario that work (about a fifth of a mutter scenario's processor time).
  std::filesystem::create_directories(DORVANE_SHADER_CACHE);
  setenv("MESA_SHADER_CACHE_DIR", DORVANE_SHADER_CACHE, 1);  // for every program it starts
  if (OnWayland())
    StartCompositor();
  else
    StartServer(server);
  display_ = XOpenDisplay(DisplayName().c_str());
  if (!display_) throw std::runtime_error("cannot open " + DisplayName());
  XSetErrorHandler(IgnoreXErrors);
  StartWindowManager();
  if (outputScale_ != 1) StartScaledSession();
  unwedging_ = {};  // stopped and joined: the session is ready
  Running().push_back(this);
}

std::vector<XSession*>& XSession::Running() {
  static std::vector<XSession*> running;
  return running;
}

XSession* XSession::Latest() {
  return Running().empty() ? nullptr : Running().back();
}

bool XSession::IsWayland(WindowManager manager) {
  return DesktopOf(manager).server == DisplayServer::Wayland;
}

bool XSession::Composited() const {
  if (OnWayland()) return true;  // a Wayland compositor draws it all
  const std::string selection = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display_));
  return XGetSelectionOwner(display_, windows_.AtomNamed(selection.c_str())) != 0;
}

XSession::~XSession() {
  std::erase(Running(), this);
  settingsManager_.Stop();
  if (display_) XCloseDisplay(display_);
  // gnome-shell ends its Xwayland and removes its X sockets and lock files itself when it is
  // asked to end alone; ended with the rest of its group, it leaves them behind in /tmp.
  if (gnomeShell_ > 0) {
    unwedging_ = std::jthread(EndWedgedChildren, windowManager_.Pid(), gnomeShell_);
    if (kill(gnomeShell_, SIGTERM) == 0 &&
        !WaitFor([&] { return !GroupMember(windowManager_.Pid(), "gnome-shell"); }, 10s))
      std::cerr << "gnome-shell did not end within 10 s of being asked to; ended with its group, "
                   "it may leave its X sockets in /tmp\n";
    unwedging_ = {};
  }
  windowManager_.Stop();
  // KWin starts its session's program in a process group of its own, and leaves it running.
  if (sessionProgram_ > 0) kill(sessionProgram_, SIGKILL);
  server_.Stop();
  // The window managers may have left their own state there.
  if (!configFolder_.empty()) std::filesystem::remove_all(configFolder_);
}

int XSession::ScreenWidth() const {
  return DisplayWidth(display_, DefaultScreen(display_));
}
int XSession::ScreenHeight() const {
  return DisplayHeight(display_, DefaultScreen(display_));
}

Process XSession::Start(const std::vector<std::string>& argv, std::vector<std::string> extraEnv,
                        int stderrFd) const {
  extraEnv.push_back("DISPLAY=" + DisplayName());
  return Process(argv, extraEnv, -1, stderrFd);
}

Process XSession::StartNative(const std::vector<std::string>& argv) const {
  if (!OnWayland()) throw std::runtime_error("no Wayland compositor runs");
  // Both compositors are started on the socket of this name in the session's runtime folder.
  return Process(
      argv, {"WAYLAND_DISPLAY=dorvane-wayland", "XDG_RUNTIME_DIR=" + configFolder_ + "/runtime",
             "DISPLAY=", "GDK_BACKEND=wayland", "GSK_RENDERER=cairo", "NO_AT_BRIDGE=1",
             "DBUS_SESSION_BUS_ADDRESS=" + compositorBus_});
}

}  // namespace e2e
