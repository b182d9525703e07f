#include "XSession.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
}

// ---- Process ----

Process Process::Group(const std::vector<std::string>& argv,
                       const std::vector<std::string>& extraEnv) {
  return Process(argv, extraEnv, -1, -1, true);
}

Process::Process(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                 int keepFd, int stderrFd, bool ownGroup) {
  std::vector<std::string> env(extraEnv);
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const std::string& extra : extraEnv)
      if (extra.substr(0, extra.find('=')) == name) replaced = true;
    if (!replaced) env.push_back(entry);
  }
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  if (stderrFd >= 0)
    posix_spawn_file_actions_adddup2(&actions, stderrFd, 2);
  else
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  (void)keepFd;  // opened without close-on-exec by the caller
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  if (ownGroup) {
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    group_ = true;
  }
  const int error = posix_spawnp(&pid_, args[0], &actions, &attributes, args.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    pid_ = -1;
    throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
  }
}

Process::Process(Process&& other) noexcept
    : pid_(other.pid_), group_(other.group_), status_(other.status_) {
  other.pid_ = -1;
}

Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
    Stop();
    pid_ = other.pid_;
    group_ = other.group_;
    status_ = other.status_;
    other.pid_ = -1;
  }
  return *this;
}

Process::~Process() {
  Stop();
}

std::optional<int> Process::Poll() {
  if (status_ || pid_ < 0) return status_;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_)
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return status_;
}

namespace {
// The processes of the group that still run. One that has ended but is not yet reaped does not
// count: the helpers a session bus starts are handed to init, which reaps them when it will.
std::vector<pid_t> GroupMembers(pid_t group) {
  std::vector<pid_t> members;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    FILE* file = std::fopen((entry.path() / "stat").c_str(), "r");
    if (!file) continue;
    char line[1024];
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    const char* afterName = read ? std::strrchr(line, ')') : nullptr;
    char state = 0;
    int parent = 0, processGroup = 0;
    if (afterName && std::sscanf(afterName, ") %c %d %d", &state, &parent, &processGroup) == 3 &&
        processGroup == group && state != 'Z' && state != 'X')
      members.push_back(std::atoi(entry.path().filename().c_str()));
  }
  return members;
}

bool GroupRuns(pid_t group) {
  return !GroupMembers(group).empty();
}

// A running process's arguments, from /proc.
std::vector<std::string> Arguments(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  std::vector<std::string> arguments;
  for (std::string argument; std::getline(in, argument, '\0');) arguments.push_back(argument);
  return arguments;
}

// The group's running process of that program, if there is one.
std::optional<pid_t> GroupMember(pid_t group, const std::string& program) {
  for (pid_t pid : GroupMembers(group)) {
    const auto arguments = Arguments(pid);
    if (!arguments.empty() && std::filesystem::path(arguments[0]).filename() == program) return pid;
  }
  return std::nullopt;
}
}  // namespace

void Process::Stop() {
  if (pid_ < 0) return;
  const pid_t target = group_ ? -pid_ : pid_;
  // A group outlives its first process: the helpers a session bus started stay in it.
  const auto groupGone = [&] { return !group_ || !GroupRuns(pid_); };
  if (Poll() && groupGone()) return;
  kill(target, SIGTERM);
  if (!WaitFor([&] { return Poll().has_value() && groupGone(); }, 5s)) {
    kill(target, SIGKILL);
    if (!Poll()) {
      int status = 0;
      waitpid(pid_, &status, 0);
      status_ = 137;
    }
  }
}

// ---- Image ----

Image::Image(int width, int height, std::vector<Rgb> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

int Image::Count(Rgb colour, int tolerance) const {
  int count = 0;
  for (const Rgb& p : pixels_)
    if (std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
        std::abs(p.b - colour.b) <= tolerance)
      ++count;
  return count;
}

std::vector<bool> Image::Shape(Rgb background) const {
  std::vector<bool> shape;
  for (const Rgb& p : pixels_)
    shape.push_back(std::abs(p.r - background.r) + std::abs(p.g - background.g) +
                        std::abs(p.b - background.b) >
                    90);
  return shape;
}

void Image::SavePpm(const std::string& path) const {
  std::ofstream file(path, std::ios::binary);
  file << "P6\n" << width_ << " " << height_ << "\n255\n";
  for (const Rgb& p : pixels_) {
    const char rgb[3] = {static_cast<char>(p.r), static_cast<char>(p.g), static_cast<char>(p.b)};
    file.write(rgb, 3);
  }
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

// ---- XSession ----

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
  const char* wanted = std::getenv("DORVANE_TEST_WM");
  return wanted && *wanted ? wanted : "openbox";
}

WindowManager XSession::ManagerOfThisRun() {
  return ManagerNamed(DesktopOfThisRun());
}

WindowManager XSession::ManagerNamed(const std::string& name) {
  if (name == "openbox") return WindowManager::Openbox;
  if (name == "mutter") return WindowManager::Mutter;
  if (name == "kwin") return WindowManager::KWin;
  if (name == "xfwm4") return WindowManager::Xfwm4;
  if (name == "kwin-wayland") return WindowManager::KWinWayland;
  if (name == "gnome-wayland") return WindowManager::GnomeWayland;
  throw std::runtime_error(
      "DORVANE_TEST_WM is openbox, mutter, kwin, xfwm4, kwin-wayland or gnome-wayland, not " +
      name);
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
  return manager == WindowManager::KWinWayland || manager == WindowManager::GnomeWayland;
}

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
  bool ready = WaitFor([&] { return !Cardinals(root, "_NET_SUPPORTING_WM_CHECK").empty(); });
  // A window manager announces itself before the rest of its start (KWin: its compositor,
  // workspaces and decorations, which take it up to seconds more on a busy machine; openbox: a
  // window mapped or a workspace asked for before its event loop runs is never answered): it is
  // ready once a window of ours has come and gone through its hands, and KWin's and xfwm4's
  // compositor runs (both composite here by default; KWin through Mesa's software OpenGL on Xvfb).
  const bool kwin = manager_ == WindowManager::KWin || manager_ == WindowManager::KWinWayland;
  if (ready && (kwin || manager_ == WindowManager::Xfwm4))
    ready = WaitFor([this] { return Composited(); });
  if (ready && manager_ != WindowManager::GnomeWayland) ready = ManagesANewWindow();
  // KWin starts with one workspace here; two, as `xdotool set_num_desktops 2` asks, let a
  // scenario send a window to another.
  if (ready && kwin) {
    AskWindowManager(root, "_NET_NUMBER_OF_DESKTOPS", {2});
    ready = WaitFor([&] {
      return Cardinals(root, "_NET_NUMBER_OF_DESKTOPS").size() == 1 &&
             Cardinals(root, "_NET_NUMBER_OF_DESKTOPS")[0] == 2;
    });
  }
  // gnome-shell opens its overview at its start; the desktop shows once it is closed.
  if (ready && manager_ == WindowManager::GnomeWayland) {
    Process leave({DORVANE_SOURCE "/tests/desktop/compositor.py", "leave-overview"},
                  {"DBUS_SESSION_BUS_ADDRESS=" + compositorBus_});
    ready = WaitFor([&] { return leave.Poll().has_value(); }, 90s) && leave.Poll() == 0;
  }
  if (!ready) throw std::runtime_error(name + " did not start");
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
    const Atom selection = AtomNamed("_XSETTINGS_S0");
    if (!WaitFor([&] { return XGetSelectionOwner(display_, selection) != 0; }))
      throw std::runtime_error("xsettingsd serves no settings");
  }
  // Both desktops' settings give X programs the density as an X resource (GNOME's XSETTINGS
  // plug-in, Plasma's font settings through xrdb).
  SetResources("Xft.dpi:\t" + dpi + "\n");
}

bool XSession::ManagesANewWindow() const {
  // A window mapped while the window manager is still starting can go unseen for good (openbox
  // drops the requests that come before its event loop runs): a new one is mapped every 250 ms
  // until one of them is managed.
  const ::Window root = DefaultRootWindow(display_);
  std::vector<::Window> probes;
  const auto listed = [&] {
    const auto clients = Cardinals(root, "_NET_CLIENT_LIST");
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

bool XSession::Composited() const {
  if (OnWayland()) return true;  // a Wayland compositor draws it all
  const std::string selection = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display_));
  return XGetSelectionOwner(display_, AtomNamed(selection.c_str())) != 0;
}

XSession::~XSession() {
  std::erase(Running(), this);
  settingsManager_.Stop();
  if (display_) XCloseDisplay(display_);
  // gnome-shell ends its Xwayland and removes its X sockets and lock files itself when it is
  // asked to end alone; ended with the rest of its group, it leaves them behind in /tmp.
  if (gnomeShell_ > 0) {
    unwedging_ = std::jthread(EndWedgedChildren, windowManager_.Pid(), gnomeShell_);
    if (kill(gnomeShell_, SIGTERM) == 0)
      WaitFor([&] { return !GroupMember(windowManager_.Pid(), "gnome-shell"); }, 10s);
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

std::vector<unsigned long> XSession::Cardinals(::Window window, const char* property) const {
  Atom type;
  int format;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(display_, window, XInternAtom(display_, property, False), 0, 1024, False,
                         AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
      data && format == 32) {
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    // Xlib hands 32-bit items over in longs, sign-extended.
    for (unsigned long i = 0; i < count; ++i) values.push_back(longs[i] & 0xFFFFFFFFUL);
  }
  if (data) XFree(data);
  return values;
}

std::vector<std::string> XSession::AtomList(::Window window, const char* property) const {
  std::vector<std::string> names;
  for (unsigned long atom : Cardinals(window, property)) {
    char* name = XGetAtomName(display_, atom);
    if (name) {
      names.emplace_back(name);
      XFree(name);
    }
  }
  return names;
}

std::vector<::Window> XSession::TopLevels() const {
  std::vector<::Window> found;
  for (unsigned long client : Cardinals(DefaultRootWindow(display_), "_NET_CLIENT_LIST"))
    found.push_back(client);
  ::Window root, parent, *children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes a;
      if (XGetWindowAttributes(display_, children[i], &a) && a.override_redirect)
        found.push_back(children[i]);
    }
  }
  if (children) XFree(children);
  return found;
}

std::vector<::Window> XSession::ClientsOfClass(const std::string& wmClass) const {
  std::vector<::Window> found;
  for (::Window client : TopLevels()) {
    XClassHint hint{};
    if (XGetClassHint(display_, client, &hint)) {
      if (hint.res_class && wmClass == hint.res_class) found.push_back(client);
      if (hint.res_name) XFree(hint.res_name);
      if (hint.res_class) XFree(hint.res_class);
    }
  }
  return found;
}

bool XSession::Managed(::Window window) const {
  const auto clients = Cardinals(DefaultRootWindow(display_), "_NET_CLIENT_LIST");
  return std::find(clients.begin(), clients.end(), window) != clients.end();
}

std::string XSession::Title(::Window window) const {
  char* title = nullptr;
  std::string text;
  if (XFetchName(display_, window, &title) && title) text = title;
  if (title) XFree(title);
  return text;
}

std::vector<::Window> XSession::ClientsNamed(const std::string& name) const {
  std::vector<::Window> found;
  for (::Window client : TopLevels())
    if (Title(client) == name) found.push_back(client);
  return found;
}

std::optional<::Window> XSession::ClientNamed(const std::string& name) const {
  const auto found = ClientsNamed(name);
  if (found.empty()) return std::nullopt;
  return found.front();
}

std::vector<::Window> XSession::Popups(const std::vector<::Window>& except) const {
  ::Window root, parent, *children = nullptr;
  unsigned count = 0;
  std::vector<::Window> found;
  // The screen as it is now: RandR changes it, and Xlib's own idea of it stays as it was.
  XWindowAttributes screen{};
  if (!XGetWindowAttributes(display_, DefaultRootWindow(display_), &screen) ||
      !XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
    return found;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    // No window that draws nothing (KWin's and xfwm4's screen edges and hot corners) or lies off
    // the screen (xfwm4 keeps one of its own at -1000,-1000): no menu is either.
    if (!XGetWindowAttributes(display_, children[i], &a) || a.c_class == InputOnly ||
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

bool XSession::Viewable(::Window window) const {
  XWindowAttributes a;
  return XGetWindowAttributes(display_, window, &a) && a.map_state == IsViewable;
}

Rect XSession::Geometry(::Window window) const {
  XWindowAttributes a;
  if (!XGetWindowAttributes(display_, window, &a)) return {};
  int x = 0, y = 0;
  ::Window child;
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y, a.width, a.height};
}

::Window XSession::Focus() const {
  ::Window focus;
  int revert;
  XGetInputFocus(display_, &focus, &revert);
  return focus;
}

Image XSession::Capture(const Rect& area) const {
  // Under a Wayland compositor the X server draws no screen: what is seen is the compositor's.
  auto image = OnWayland() ? CompositorCapture(area) : CaptureOf(DefaultRootWindow(display_), area);
  if (!image) throw std::runtime_error("cannot read the screen");
  return *image;
}

Image XSession::CaptureWindow(::Window window) const {
  const Rect where = Geometry(window);
  // A window that is hidden, even for a moment, has nothing drawn to see.
  return CaptureOf(window, {0, 0, where.width, where.height}).value_or(Image(0, 0, {}));
}

std::optional<Image> XSession::CaptureOf(::Window window, const Rect& area) const {
  XImage* image = XGetImage(display_, window, area.x, area.y, static_cast<unsigned>(area.width),
                            static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  std::vector<Rgb> pixels;
  for (int y = 0; y < area.height; ++y)
    for (int x = 0; x < area.width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      pixels.push_back({static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                        static_cast<int>(p & 0xFF)});
    }
  XDestroyImage(image);
  return Image(area.width, area.height, std::move(pixels));
}

std::optional<Image> XSession::CompositorCapture(const Rect& area) const {
  const std::string ppm = configFolder_ + "/screen.ppm";
  std::filesystem::remove(ppm);
  // Both compositors take the area in logical pixels and return the output's pixels, which are
  // Xwayland's root pixels at any scale: the logical pixels that hold the area, then cut to it.
  const int s = outputScale_;
  const int left = area.x / s, top = area.y / s;
  const int right = (area.x + area.width + s - 1) / s, bottom = (area.y + area.height + s - 1) / s;
  Process shot(
      {DORVANE_SOURCE "/tests/desktop/compositor.py", "screenshot",
       manager_ == WindowManager::KWinWayland ? "kwin" : "gnome-shell", std::to_string(left),
       std::to_string(top), std::to_string(right - left), std::to_string(bottom - top), ppm},
      {"DBUS_SESSION_BUS_ADDRESS=" + compositorBus_});
  if (!WaitFor([&] { return shot.Poll().has_value(); }, 20s) || shot.Poll() != 0)
    return std::nullopt;
  std::ifstream in(ppm, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  in >> magic >> width >> height >> maximum;
  in.get();
  if (magic != "P6" || width != (right - left) * s || height != (bottom - top) * s)
    return std::nullopt;
  std::vector<Rgb> shotPixels;
  for (int i = 0; i < width * height; ++i) {
    unsigned char rgb[3];
    if (!in.read(reinterpret_cast<char*>(rgb), 3)) return std::nullopt;
    shotPixels.push_back({rgb[0], rgb[1], rgb[2]});
  }
  const Image whole(width, height, std::move(shotPixels));
  std::vector<Rgb> pixels;
  for (int y = 0; y < area.height; ++y)
    for (int x = 0; x < area.width; ++x)
      pixels.push_back(whole.At(area.x - left * s + x, area.y - top * s + y));
  return Image(area.width, area.height, std::move(pixels));
}

::Window XSession::ShowPlainWindow(const Rect& where, unsigned long pixel, const char* name,
                                   Stacking stacking) const {
  Display* display = display_;
  const ::Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), where.x, where.y,
                                              static_cast<unsigned>(where.width),
                                              static_cast<unsigned>(where.height), 0, 0, pixel);
  if (stacking == Stacking::Unmanaged) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    XChangeWindowAttributes(display, window, CWOverrideRedirect, &attributes);
  }
  XSizeHints hints{};
  hints.flags = USPosition | USSize;
  hints.x = where.x;
  hints.y = where.y;
  hints.width = where.width;
  hints.height = where.height;
  XSetWMNormalHints(display, window, &hints);
  if (stacking == Stacking::KeptAbove) {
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
  XSync(display, False);
  return window;
}

void XSession::MoveTo(int x, int y) const {
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  XSync(display_, False);
}
Point XSession::Pointer() const {
  ::Window root = 0, child = 0;
  int x = 0, y = 0, windowX = 0, windowY = 0;
  unsigned mask = 0;
  XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &x, &y, &windowX, &windowY,
                &mask);
  return {x, y};
}

bool XSession::PointerFree() const {
  const bool free = XGrabPointer(display_, DefaultRootWindow(display_), False, 0, GrabModeAsync,
                                 GrabModeAsync, 0, 0, CurrentTime) == GrabSuccess;
  if (free) XUngrabPointer(display_, CurrentTime);
  XSync(display_, False);
  return free;
}

bool XSession::KeyboardFree() const {
  const bool free = XGrabKeyboard(display_, DefaultRootWindow(display_), False, GrabModeAsync,
                                  GrabModeAsync, CurrentTime) == GrabSuccess;
  if (free) XUngrabKeyboard(display_, CurrentTime);
  XSync(display_, False);
  return free;
}

void XSession::Press(unsigned button) const {
  XTestFakeButtonEvent(display_, button, True, CurrentTime);
  XSync(display_, False);
}
void XSession::Release(unsigned button) const {
  XTestFakeButtonEvent(display_, button, False, CurrentTime);
  XSync(display_, False);
}
void XSession::Click(unsigned button) const {
  Press(button);
  Release(button);
}

void XSession::DoubleClick(unsigned button) const {
  Click(button);
  std::this_thread::sleep_for(40ms);
  Click(button);
}

void XSession::Key(unsigned long keysym) const {
  const KeyCode code = XKeysymToKeycode(display_, keysym);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  XSync(display_, False);
}

void XSession::KeyWith(unsigned long modifier, unsigned long keysym) const {
  const KeyCode held = XKeysymToKeycode(display_, modifier);
  XTestFakeKeyEvent(display_, held, True, CurrentTime);
  Key(keysym);
  XTestFakeKeyEvent(display_, held, False, CurrentTime);
  XSync(display_, False);
}

Atom XSession::AtomNamed(const char* name) const {
  return XInternAtom(display_, name, False);
}

void XSession::AskWindowManager(::Window window, const char* type,
                                const std::vector<long>& items) const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = AtomNamed(type);
  event.xclient.format = 32;
  for (std::size_t i = 0; i < items.size() && i < 5; ++i) event.xclient.data.l[i] = items[i];
  XSendEvent(display_, DefaultRootWindow(display_), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display_, False);
}

void XSession::WindowManagerShortcut(unsigned long modifier, unsigned long keysym) const {
  if (!OnWayland()) return KeyWith(modifier, keysym);
  Process keys = StartNative({DORVANE_SOURCE "/tests/desktop/compositor.py", "keys",
                              std::to_string(modifier), std::to_string(keysym)});
  if (!WaitFor([&] { return keys.Poll().has_value(); }) || keys.Poll() != 0)
    throw std::runtime_error("the compositor's keyboard typed nothing");
}

void XSession::WindowManagerClick(int x, int y) const {
  if (manager_ != WindowManager::KWinWayland) {
    MoveTo(x, y);
    return Click(Button1);
  }
  Process click = StartNative({DORVANE_SOURCE "/tests/desktop/compositor.py", "click",
                               std::to_string(x), std::to_string(y)});
  if (!WaitFor([&] { return click.Poll().has_value(); }) || click.Poll() != 0)
    throw std::runtime_error("KWin's pointer clicked nothing");
}

void XSession::Type(const std::string& text) const {
  for (char c : text) {
    const char name[2] = {c, 0};
    Key(XStringToKeysym(name));
  }
}

// ---- Monitors and density ----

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
  WaitFor(
      [&] {
        const std::vector<Rect> now = Monitors();
        if (now != last) {
          last = now;
          since = std::chrono::steady_clock::now();
        }
        return std::chrono::steady_clock::now() - since > quiet;
      },
      20s);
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
