#pragma once
// A real X session for end-to-end tests: Xvfb on a free display with a window manager, and programs
// started in it. It hands out its parts: a user's hands (Input.h), a user's eyes (Capture.h), the
// windows as a program sees them (XWindows.h), the monitors and density (Monitors.h). Every
// process started here is stopped by its PID, or with its process group, when the session ends.
#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>
#include <thread>
#include <vector>

#include "Capture.h"
#include "Desktops.h"
#include "Input.h"
#include "Monitors.h"
#include "Process.h"
#include "Rect.h"
#include "XWindows.h"

namespace e2e {

// The X server a session runs: Xvfb, or the Xorg server with the dummy video driver, whose
// monitors and resolution change through RandR (started as root; one 1920 × 1080 monitor at
// first).
enum class XServer { Xvfb, XorgDummy };

class XSession {
 public:
  // Xvfb (1280 × 1024) and the window manager of this run (RunSettings.h), with its default
  // configuration, ready to manage windows. A Wayland compositor's output (1280 × 1024 logical
  // pixels) may be at a scale of 2, as a user's 200 % session is (see StartScaledSession).
  explicit XSession(XServer server = XServer::Xvfb, int outputScale = 1);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // The desktop of this run (RunSettings.h; "openbox" unless its main chose another), and its
  // window manager (the desktops' table, Desktops.h).
  static std::string DesktopOfThisRun();
  static WindowManager ManagerOfThisRun();
  static WindowManager ManagerNamed(const std::string& desktop);
  // The session started last of those running, if any: whose screen a failure keeps.
  static XSession* Latest();

  Display* Dpy() const { return display_; }
  WindowManager Manager() const { return manager_; }
  int OutputScale() const { return outputScale_; }
  // Whether a compositing manager runs: the owner of the _NET_WM_CM_S0 selection. Here mutter,
  // KWin and xfwm4 do; openbox does not.
  bool Composited() const;
  std::string DisplayName() const { return ":" + std::to_string(number_); }
  int ScreenWidth() const;
  int ScreenHeight() const;

  // Starts a program with DISPLAY set to this session.
  Process Start(const std::vector<std::string>& argv, std::vector<std::string> extraEnv = {},
                int stderrFd = -1) const;
  // Under a Wayland compositor: whether one runs, and a program of its session started as its
  // native Wayland clients are (GTK's Wayland backend, drawn without a GPU; the compositor's
  // session bus), not through Xwayland.
  bool OnWayland() const { return IsWayland(manager_); }
  static bool IsWayland(WindowManager manager);
  Process StartNative(const std::vector<std::string>& argv) const;

  // The session's parts, each on its display: a user's hands, a user's eyes, the windows as a
  // program sees them, and the monitors with their density.
  const e2e::Input& Input() const { return input_; }
  const e2e::Capture& Capture() const { return capture_; }
  const XWindows& Windows() const { return windows_; }
  const e2e::Monitors& Monitors() const { return monitors_; }

  // What the parts work with: the folder of the session's own (the window managers' homes, and
  // the files the parts write), removed when the session ends; the Wayland compositor's session
  // bus; and the process group the window manager or compositor runs in.
  const std::string& Folder() const { return configFolder_; }
  const std::string& CompositorBus() const { return compositorBus_; }
  pid_t WindowManagerGroup() const { return windowManager_.Pid(); }

 private:
  static std::vector<XSession*>& Running();  // started and not yet ended, oldest first

  void StartServer(XServer server);
  // A Wayland compositor with its Xwayland, headless, on a session bus of its own.
  void StartCompositor();
  void StartKWinWayland();
  void StartGnomeShell();
  // gnome-shell 43 starts ibus-daemon as it starts and ends, by forking and running a JavaScript
  // function in the child before the exec; now and then the child waits for ever for a lock
  // another thread held at the fork, and gnome-shell waits for the child (seen here on a busy
  // machine). A GNOME session runs ibus as a systemd unit of its own instead, and gnome-shell
  // starts none. While gnome-shell starts and ends, a child of it that is still gnome-shell seconds
  // after its fork is ended: gnome-shell then goes on as if ibus-daemon had started and ended.
  static void EndWedgedChildren(std::stop_token starting, pid_t group, pid_t gnomeShell);
  void StartWindowManager();
  // What a 200 % session gives X programs once its compositor runs: GNOME's scale set on its
  // monitor as its display settings set it, and what each desktop's settings daemon sets (Xft.dpi,
  // and under GNOME XSETTINGS), since neither daemon runs here.
  void StartScaledSession();
  // The window manager has put a window of ours in its client list and taken it out again.
  bool ManagesANewWindow() const;

  Process server_;
  Process windowManager_;
  Process settingsManager_;  // XSETTINGS, at an output scale other than 1 under GNOME
  WindowManager manager_ = WindowManager::Openbox;
  int outputScale_ = 1;
  std::string compositorBus_;  // the Wayland compositor's session bus
  pid_t sessionProgram_ = -1;  // the program KWin starts its session with
  pid_t gnomeShell_ = -1;
  std::jthread unwedging_;  // EndWedgedChildren, while gnome-shell starts and ends
  Display* display_ = nullptr;
  int number_ = -1;
  std::string configFolder_;
  const e2e::Input input_{*this};
  const e2e::Capture capture_{*this};
  const XWindows windows_{*this};
  const e2e::Monitors monitors_{*this};
};

}  // namespace e2e
