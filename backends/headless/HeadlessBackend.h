#pragma once
// A working fake desktop for tests: a screen of a chosen size, a clock that moves only when the
// test advances it (due timers then fire), scripted answers for menus and dialogs, and a record of
// everything the program asked to be shown. Mouse input is delivered the way a real backend
// delivers it, in screen coordinates that are turned into the client coordinates of the window
// under the pointer. Windows are stacked as on a real desktop: the shown forms, the menu and boxes
// while they are open, and windows of other programs and forms of other copies of the program
// that a test opens; a raise restacks a form as the rule decides for the program this build makes
// (ui::DecideRaise with ui::kProgramRaise: in the Windows build, the Windows program's raise). The
// menu opens where the program's own system puts it: in the Windows build as Windows'
// TrackPopupMenu places it, in the Linux build by ui::PlaceMenu.
//
// The screen is in pixels and its monitors have densities, as the system of each build has them
// (kDensityPerMonitor): in the Windows build every monitor has its own, a form is sized at its
// monitor's and the system suggests a rectangle when that changes (WM_DPICHANGED); in the Linux
// build the X screen has one (Xft.dpi), the primary's entry. Places, sizes and the mouse cross into
// the layer's units by ui::ScreenUnits, as in the real backends.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Backend.h"
#include "BackendEvents.h"
#include "ScreenUnits.h"
#include "Stacking.h"
#include "ThisSystem.h"

namespace headless {

// Windows' per-monitor densities, or X's one density for the whole screen.
inline constexpr bool kDensityPerMonitor = ui::kThisSystem == ui::System::Windows;

struct Window {
  // A menu or box is the program's own window while it is open; another program's window, or
  // another copy's form (another clock), is one a test put on the screen.
  enum class Kind { Application, Form, Label, Menu, Box, OtherProgram, OtherCopy };
  explicit Window(Kind k) : kind(k) {}
  Kind kind;
  HWND parent = nullptr;
  ui::NativeEvents* events = nullptr;  // forms only
  ui::FormLook form;
  ui::LabelLook label;
  // On the screen, in pixels: a form's window, a menu, a box, another program's or copy's window.
  ui::Rect area;
  int dpi = ui::kLayerDpi;  // a form's: of the monitor the system lays it out for
  ui::Rect laidOutFor;      // a form's: that monitor, in pixels (Windows)
  bool visible = false;
  bool destroyed = false;
  bool unmanaged = false;     // another program's window that no window manager manages
  std::uint32_t exStyle = 0;  // as the system would report it: WS_EX_TOPMOST on a box on top
  bool enabled = true;        // a form: false while a box blocks it
  std::string title;          // the application window's
  int raises = 0;             // RaiseTopmost requests
  int placedAgain = 0;        // a box placed on top again at a raise of the form under it
  int updates = 0;            // UpdateForm or UpdateLabel requests
};

struct MenuShown {
  std::vector<ui::MenuRow> rows;
  int x, y;
  HWND window;  // stacked while the menu is open
};

struct QueryShown {
  std::string title, prompt, initial;
  HWND window;  // stacked while the dialog is open
};

struct MessageShown {
  std::string title, text;
  ui::MessageKind kind;
  HWND window;  // stacked while the box is open
};

class FakeDesktop final : public ui::Backend {
 public:
  // Forgets every window and record; the clock goes back to 0. Call before each test.
  void Reset();

  // ---- set-up ----
  // In the screen's pixels.
  int screenWidth = 1920, screenHeight = 1080;  // the primary monitor, at 0,0
  std::vector<ui::Rect> otherMonitors;          // beside it
  // The primary's first, then the others'; a monitor left out is at 96 DPI. With one density for
  // the screen (X), the primary's is the screen's.
  std::vector<int> densities;
  std::string executablePath = "/opt/dorvane/Dorvane";
  std::function<void()> beforeCreateForm;  // may throw, as a system that cannot make a window
  bool refuseTimers = false;               // WakeAt throws "Not enough timers available"

  // ---- time ----
  ui::TimePoint now = 0;
  // Moves the clock forward, stopping at each requested wake-up to run the due timers.
  void Advance(ui::TimePoint milliseconds);
  // Moves the clock without waking the loop, as when the machine sleeps or the loop is blocked;
  // the next Advance catches up.
  void Stall(ui::TimePoint milliseconds) { now += milliseconds; }
  std::optional<ui::TimePoint> wakeAt;
  int wakeRequests = 0;

  // ---- the message loop ----
  // Steps run one after another by RunMessageLoop, which returns when the loop is told to quit
  // or when the script runs out.
  std::deque<std::function<void()>> script;
  bool loopRunning = false;
  bool quitRequested = false;
  bool scriptRanOut = false;

  // ---- scripted answers; an empty queue dismisses the menu or cancels the dialog ----
  std::deque<std::function<std::optional<std::size_t>(const MenuShown&)>> menuAnswers;
  void ChooseMenuCaption(const std::string& caption);
  std::deque<std::function<std::optional<std::string>(const QueryShown&)>> queryAnswers;
  std::function<void(const MessageShown&)> whileMessageShown;

  // ---- records ----
  std::map<HWND, Window> windows;
  std::vector<HWND> creationOrder;
  std::vector<MenuShown> menus;
  std::vector<QueryShown> queries;
  std::vector<MessageShown> messages;
  std::vector<std::string> documentsOpened;

  Window& At(HWND handle);
  // The first form made, and the label inside it.
  HWND FirstForm() const;
  HWND LabelOf(HWND form) const;

  // ---- the mouse, in screen coordinates ----
  void Press(TMouseButton button, int x, int y, bool secondOfDouble = false);
  void Move(int x, int y);
  void Release(TMouseButton button, int x, int y);
  void Click(TMouseButton button, int x, int y);
  void DoubleClick(int x, int y);
  // Right-click at the point, choosing the menu row with this caption.
  void ChooseFromContextMenu(int x, int y, const std::string& caption);

  // ---- the system ----
  // The window manager (or another program) puts the form's window there, in pixels.
  void MoveBySystem(HWND form, int left, int top);
  // The system asks to close the form's window (its close button, Alt+F4, another program).
  void CloseBySystem(HWND form);
  // The system asks the program to end (the session ends, a task manager).
  void EndProgramBySystem();
  // Monitors are plugged in, unplugged or change resolution; the primary becomes width x height.
  void ChangeDisplay(int width, int height, std::vector<ui::Rect> others);
  // A monitor's density changes (its index as in densities; with one density, the screen's).
  void ChangeDensity(std::size_t monitor, int dpi);
  // The density of a monitor, and of positions: the primary's.
  int DensityOf(std::size_t monitor) const;
  ui::ScreenUnits Units() const { return ui::ScreenUnits(0, 0, DensityOf(0)); }
  // Another program shows a window there, on top of all; or puts its window back on top.
  HWND OpenOtherProgramWindow(const ui::Rect& area);
  // Another program shows a window there that no window manager manages (an on-screen display,
  // a slide show, a screen locker), on top of all.
  HWND OpenUnmanagedWindow(const ui::Rect& area);
  // Whether another program holds the keyboard and the pointer (a screen locker does), and how
  // many times a raise asked.
  bool inputHeldByAnother = false;
  int inputQuestions = 0;
  // Another copy of the program shows its form there, on top of all.
  HWND OpenOtherCopyForm(const ui::Rect& area);
  // Another copy started at the same moment, which shows its form there first while this one
  // waits to place its own (ApartFromOtherCopies).
  std::optional<ui::Rect> copyStartingTogether;
  void BringToTop(HWND window);

  // ---- stacking: the shown windows, bottom to top ----
  std::vector<HWND> stacking;
  bool IsAbove(HWND upper, HWND lower) const;
  // Where the window is on the screen, in pixels.
  ui::Rect AreaOf(HWND window) const;

  // ---- ui::Backend ----
  int ScreenWidth() override { return ui::ToUnits(screenWidth, DensityOf(0)); }
  int ScreenHeight() override { return ui::ToUnits(screenHeight, DensityOf(0)); }
  std::vector<ui::Rect> Monitors() override;
  std::vector<ui::Rect> OtherCopiesForms() override;
  void ApartFromOtherCopies(const std::function<void()>& work) override;
  std::string ExecutablePath() override { return executablePath; }
  HWND CreateApplicationWindow(const std::string& title) override;
  void SetApplicationTitle(HWND application, const std::string& title) override;
  HWND CreateForm(ui::NativeEvents& events, const ui::FormLook& look) override;
  void UpdateForm(HWND form, const ui::FormLook& look) override;
  void ShowForm(HWND form) override;
  void DestroyForm(HWND form) override;
  HWND CreateLabel(HWND form, const ui::LabelLook& look) override;
  void UpdateLabel(HWND label, const ui::LabelLook& look) override;
  void RunMessageLoop() override;
  void QuitMessageLoop() override;
  std::optional<std::size_t> TrackPopupMenu(const std::vector<ui::MenuRow>& rows, int x,
                                            int y) override;
  bool InputQuery(const std::string& title, const std::string& prompt, std::string& value) override;
  void ShowMessageBox(const std::string& title, const std::string& text,
                      ui::MessageKind kind) override;
  std::uint32_t ExStyle(HWND window) override { return At(window).exStyle; }
  void SetExStyle(HWND window, std::uint32_t exStyle) override;
  void RaiseTopmost(HWND window) override;
  bool OpenDocument(const std::string& address) override;
  ui::TimePoint Now() override { return now; }
  void WakeAt(ui::TimePoint deadline) override;

 private:
  HWND NewWindow(Window window);
  HWND OpenOnTop(Window::Kind kind, const ui::Rect& area);
  // A menu or box open for as long as the object lives: on top, then gone.
  class OpenWindow;
  // A box open for as long as the object lives, placed and kept on top by the layer's rule
  // (ui/BoxPlace.h), the forms it blocks (ui::RulesForABox) disabled meanwhile.
  class OpenBox;
  HWND FormAt(int x, int y) const;
  std::vector<ui::Rect> MonitorPixels() const;
  // The monitor the system lays a window out for: the one it overlaps most (Windows), or the one
  // holding its middle (X); the primary when none does.
  std::size_t MonitorOf(const ui::Rect& area) const;
  // The form's window placed as the layer has it, at the form's density; on Windows the system
  // then lays it out for the density of the monitor it is now on.
  void PlaceForm(Window& window);
  // Windows: the window is on a monitor of another density than its own (WM_DPICHANGED).
  void FollowMonitorDensity(Window& window);
  // The form's place in the layer's units reported to it, if that is not where it has it.
  static void ReportPlace(Window& window, const ui::ScreenUnits& units);
  void Deliver(HWND form, const std::function<void(ui::NativeEvents&, int, int)>& event, int x,
               int y);

  HWND captured_ = nullptr;
  TShiftState buttons_ = 0;
};

FakeDesktop& TheFakeDesktop();

}  // namespace headless
