#pragma once
// A real X session for end-to-end tests: Xvfb on a free display with a window manager, programs
// started in it, and a user's hands and eyes (XTest input, window properties, pixels). Every
// process started here is stopped by its PID, or with its process group, when the session ends.
#include <X11/Xlib.h>
#include <sys/types.h>

#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "Desktops.h"
#include "Image.h"
#include "Process.h"

namespace e2e {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};
// How a test failure shows it.
inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

struct Point {
  int x, y;
};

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

  // What the screen shows there (in root coordinates, one pixel a root pixel): under a compositing
  // manager, translucent windows blended with what lies behind them.
  Image Capture(const Rect& area) const;
  // What the window itself draws, whatever covers it or blends it; nothing while it is hidden.
  Image CaptureWindow(::Window window) const;

  // A window of one colour of our own, without a frame, exactly there: managed by the window
  // manager and kept above others (as an always-on-top program asks) or not, or not managed at all
  // (as an on-screen display), mapped on top.
  enum class Stacking { Normal, KeptAbove, Unmanaged };
  ::Window ShowPlainWindow(const Rect& where, unsigned long pixel, const char* name,
                           Stacking stacking) const;

  void MoveTo(int x, int y) const;
  Point Pointer() const;  // where the pointer is, on the screen
  // No program holds the pointer grabbed (a menu, a window manager's move).
  bool PointerFree() const;
  // No program holds the keyboard grabbed (a screen locker, a menu).
  bool KeyboardFree() const;
  void Press(unsigned button) const;
  void Release(unsigned button) const;
  void Click(unsigned button) const;
  // Two clicks as fast as a hand makes them. Not back to back: openbox's click-to-focus grab
  // freezes the pointer at the first press, and a second press queued within a millisecond or two
  // of the first is now and then lost before any client sees it (xev loses it too).
  void DoubleClick(unsigned button) const;
  void Key(unsigned long keysym) const;
  // The key pressed while the modifier (e.g. XK_Alt_L) is held.
  void KeyWith(unsigned long modifier, unsigned long keysym) const;
  void Type(const std::string& text) const;
  // A shortcut of the window manager's own (Alt+F4): under a Wayland compositor typed on its own
  // keyboard, which is where it hears them (XTest keys reach X clients alone there); elsewhere as
  // KeyWith.
  void WindowManagerShortcut(unsigned long modifier, unsigned long keysym) const;
  // A click of the left button on something the window manager draws (a title bar's button):
  // under KWin on Wayland with its own pointer, which is where it hears it; elsewhere with XTest.
  // (gnome-shell's own pointer cannot be moved here: see BoxCloses in DialogTest.cpp.)
  void WindowManagerClick(int x, int y) const;

  // A request to the window manager about the window, as a program sends it (EWMH, ICCCM): a
  // client message of the given type to the root window, with up to five 32-bit items.
  void AskWindowManager(::Window window, const char* type, const std::vector<long>& items) const;
  Atom AtomNamed(const char* name) const;

  // ---- Monitors and density (XServer::XorgDummy) ----
  // Runs xrandr with these arguments on this session's display; returns whether it succeeded.
  bool Xrandr(const std::vector<std::string>& arguments) const;
  // The monitors as RandR has them now, the primary first.
  std::vector<Rect> Monitors() const;
  // The same once settled: a window manager that manages the monitors itself (mutter) lays them
  // out again its own way after a change, so under mutter they are settled once its own monitors
  // (its display configuration, on its session bus) are those RandR has; under the others, once
  // they have stayed the same for a while.
  std::vector<Rect> SettledMonitors() const;
  // The root window's RESOURCE_MANAGER, as xrdb sets it (e.g. "Xft.dpi:\t192\n"); nothing
  // removes it.
  void SetResources(const std::optional<std::string>& resources) const;

 private:
  static std::vector<XSession*>& Running();  // started and not yet ended, oldest first
  std::optional<Image> CaptureOf(::Window window, const Rect& area) const;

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
  // What the compositor shows there, from its own screenshot.
  std::optional<Image> CompositorCapture(const Rect& area) const;
  // The window manager has put a window of ours in its client list and taken it out again.
  bool ManagesANewWindow() const;
  // mutter's own monitors (its logical monitors), the primary first; none when it does not answer.
  std::optional<std::vector<Rect>> MutterMonitors() const;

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
};

}  // namespace e2e
