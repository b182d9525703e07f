// The backend itself: the screen, the window classes, the hidden application window, the message
// loop and the wake-up timer.
#include "Win32Backend.h"

#include <algorithm>

#include "BoxPlacement.h"
#include "Dpi.h"
#include "ShellOpen.h"
#include "SysUtils.h"

namespace win32 {
namespace {

constexpr UINT_PTR kWakeTimer = 1;  // on the application window
static_assert(ui::WakeTimer::kShortestPeriod == USER_TIMER_MINIMUM &&
              ui::WakeTimer::kLongestPeriod == USER_TIMER_MAXIMUM);

ATOM Register(HINSTANCE instance, const char* name, WNDPROC procedure, UINT style, bool cursor) {
  WNDCLASSA windowClass{};
  windowClass.style = style;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, "MAINICON");
  if (cursor) windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.lpszClassName = name;
  const ATOM atom = RegisterClassA(&windowClass);
  if (!atom) throw Exception(std::string("Cannot register the window class ") + name);
  return atom;
}

}  // namespace

Win32Backend& TheBackend() {
  static Win32Backend backend;
  return backend;
}

Win32Backend::Win32Backend() noexcept
    : instance_(GetModuleHandleA(nullptr)), positionDpi_(PrimaryMonitorDpi()) {}

const char* Win32Backend::ApplicationClass() {
  constexpr const char* name = "TApplication";
  if (!applicationClass_) applicationClass_ = Register(instance_, name, ApplicationProc, 0, false);
  return name;
}

const char* Win32Backend::FormClass() {
  if (!formClass_) formClass_ = Register(instance_, kFormClassName, FormProc, CS_DBLCLKS, true);
  return kFormClassName;
}

const char* Win32Backend::LabelClass() {
  constexpr const char* name = "TLabel";
  if (!labelClass_)
    labelClass_ = Register(instance_, name, LabelProc, CS_HREDRAW | CS_VREDRAW, true);
  return name;
}

// ---- the screen and the program ---------------------------------------------------------------

int Win32Backend::ScreenWidth() {
  return ui::ToUnits(GetSystemMetrics(SM_CXSCREEN), positionDpi_);
}

int Win32Backend::ScreenHeight() {
  return ui::ToUnits(GetSystemMetrics(SM_CYSCREEN), positionDpi_);
}

std::vector<ui::Rect> Win32Backend::Monitors() {
  std::vector<ui::Rect> monitors;
  for (const ui::Rect& area : MonitorAreas()) monitors.push_back(Units().ToUnits(area));
  return monitors;
}

std::string Win32Backend::ExecutablePath() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return std::string(path, std::min<DWORD>(length, MAX_PATH));
}

void Win32Backend::DisplayChanged() {
  positionDpi_ = PrimaryMonitorDpi();
  // The windows stay where they are on the screen: their places in new units, if they differ.
  for (auto& [window, form] : forms_) {
    NoteMonitor(window, form);
    ReportPlace(window, form);
  }
  ui::DisplayChanged();  // brings back a form left on no monitor
}

// ---- the application window -------------------------------------------------------------------

HWND Win32Backend::ApplicationWindow() {
  if (application_) return application_;
  // Hidden and never shown: it carries the wake-up timer, owns the boxes, and the forms follow
  // its WS_EX_TOOLWINDOW. Made at the first of these (a timer may come first); the
  // components name it.
  application_ = CreateWindowExA(0, ApplicationClass(), "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                 instance_, nullptr);
  if (!application_) throw Exception("Cannot create the application window");
  return application_;
}

HWND Win32Backend::CreateApplicationWindow(const std::string& title) {
  const HWND window = ApplicationWindow();
  SetApplicationTitle(window, title);
  return window;
}

void Win32Backend::SetApplicationTitle(HWND application, const std::string& title) {
  SetWindowTextA(application, title.c_str());
}

std::uint32_t Win32Backend::ExStyle(HWND window) {
  return static_cast<std::uint32_t>(GetWindowLongA(window, GWL_EXSTYLE));
}

void Win32Backend::SetExStyle(HWND window, std::uint32_t exStyle) {
  // The forms follow the application window's WS_EX_TOOLWINDOW by the layer's rule
  // (ui/ToolWindow.h), which sets each form's style here too.
  SetWindowLongA(window, GWL_EXSTYLE, static_cast<LONG>(exStyle));
}

bool Win32Backend::OpenDocument(const std::string& address) {
  return OpenWithShell(address);
}

LRESULT CALLBACK Win32Backend::ApplicationProc(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  Win32Backend& backend = TheBackend();
  switch (message) {
    case WM_TIMER:
      if (wParam != kWakeTimer) break;
      backend.wakeTimer_.Rang();
      return 0;
    case WM_DISPLAYCHANGE:  // sent once Monitors() and the screen's size answer the new layout
    case WM_DPICHANGED:     // the primary's density changed
      backend.DisplayChanged();
      return 0;
    case WM_CLOSE:  // the system asks the program to end
      ui::ApplicationCloseRequest();
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// ---- the loop and time ------------------------------------------------------------------------

void Win32Backend::RunMessageLoop() {
  quit_ = false;
  MSG message;
  while (!quit_) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0) break;  // WM_QUIT
    if (got == -1) throw Exception("The message loop failed");
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void Win32Backend::QuitMessageLoop() {
  quit_ = true;
  if (application_) PostMessageA(application_, WM_NULL, 0, 0);  // wakes GetMessage
}

ui::TimePoint Win32Backend::Now() {
  // Counts on through sleep and hibernation, and never jumps with the wall clock.
  return static_cast<ui::TimePoint>(GetTickCount64());
}

ui::TimePoint Win32Backend::WakeHost::Now() {
  return backend_.Now();
}

bool Win32Backend::WakeHost::SetSystemTimer(ui::TimePoint period) {
  const HWND window = backend_.ApplicationWindow();
  return SetTimer(window, kWakeTimer, static_cast<UINT>(period), nullptr) != 0;
}

void Win32Backend::WakeHost::KillSystemTimer() {
  KillTimer(backend_.ApplicationWindow(), kWakeTimer);
}

void Win32Backend::WakeHost::DispatchDueTimers() noexcept {
  ui::DispatchDueTimers();
}

void Win32Backend::WakeAt(ui::TimePoint deadline) {
  wakeTimer_.WakeAt(deadline);
}

}  // namespace win32

ui::Backend& ui::CurrentBackend() {
  return win32::TheBackend();
}
