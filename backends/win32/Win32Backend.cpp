#include "Win32Backend.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>

#include "Forms.h"
#include "InputDialog.h"
#include "SysUtils.h"

namespace win32 {
namespace {

constexpr const char* kApplicationClass = "TApplication";
constexpr const char* kFormClass = "TForm";
constexpr const char* kLabelClass = "TLabel";
constexpr UINT_PTR kWakeTimer = 1;           // on the application window
constexpr UINT kActivateModal = WM_APP + 1;  // to a form: hand activation to the open dialog

Win32Backend& TheBackend() {
  static Win32Backend backend;
  return backend;
}

// What a handler let out is shown by the application object, as for any handler; the loop goes on.
template <class Action>
void Guarded(Action action) {
  try {
    action();
  } catch (...) {
    if (!Application) throw;
    Application->HandleException(nullptr);
  }
}

COLORREF ToColorRef(TColor color) {
  if (color & clSystemColor) return GetSysColor(static_cast<int>(color & 0xFF));
  return static_cast<COLORREF>(color & 0x00FFFFFF);
}

DWORD FormStyle(const ui::FormLook& look) {
  return WS_CLIPCHILDREN | (look.Borderless ? WS_POPUP : WS_OVERLAPPEDWINDOW);
}

DWORD FormExStyle(const ui::FormLook& look) {
  DWORD exStyle = 0;
  if (look.StayOnTop) exStyle |= WS_EX_TOPMOST;
  if (look.Alpha || look.TransparentColor) exStyle |= WS_EX_LAYERED;
  return exStyle;
}

TMouseButton ButtonOf(UINT message) {
  switch (message) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
      return mbRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_MBUTTONUP:
      return mbMiddle;
    default:
      return mbLeft;
  }
}

TShiftState ShiftOf(WPARAM keys) {
  TShiftState shift = 0;
  if (keys & MK_SHIFT) shift |= ssShift;
  if (keys & MK_CONTROL) shift |= ssCtrl;
  if (keys & MK_LBUTTON) shift |= ssLeft;
  if (keys & MK_RBUTTON) shift |= ssRight;
  if (keys & MK_MBUTTON) shift |= ssMiddle;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  return shift;
}

constexpr WPARAM kAnyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

// Message boxes place themselves in the work area; ours sit in the middle of the screen.
HHOOK centringHook = nullptr;

void CentreOnScreen(HWND window) {
  RECT rect;
  if (!GetWindowRect(window, &rect)) return;
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  SetWindowPos(window, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK CentreWhenActivated(int code, WPARAM wParam, LPARAM lParam) {
  const HHOOK hook = centringHook;
  char name[16] = {};
  if (code == HCBT_ACTIVATE && GetClassNameA(reinterpret_cast<HWND>(wParam), name, sizeof name) &&
      std::strcmp(name, "#32770") == 0) {  // the message box's dialog class
    CentreOnScreen(reinterpret_cast<HWND>(wParam));
    UnhookWindowsHookEx(hook);
    centringHook = nullptr;
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

Win32Backend::Win32Backend() : instance_(GetModuleHandleA(nullptr)) {
  // The manifest declares the program DPI-aware, so this is the display's real density.
  if (HDC screen = GetDC(nullptr)) {
    dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
  }
  if (dpi_ <= 0) dpi_ = 96;
  RegisterClasses();
}

void Win32Backend::RegisterClasses() {
  const HICON icon = LoadIconA(instance_, "MAINICON");
  const HCURSOR arrow = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  WNDCLASSA application{};
  application.lpfnWndProc = ApplicationProc;
  application.hInstance = instance_;
  application.hIcon = icon;
  application.lpszClassName = kApplicationClass;
  WNDCLASSA form{};
  form.style = CS_DBLCLKS;
  form.lpfnWndProc = FormProc;
  form.hInstance = instance_;
  form.hIcon = icon;
  form.hCursor = arrow;
  form.lpszClassName = kFormClass;
  WNDCLASSA label{};
  label.style = CS_HREDRAW | CS_VREDRAW;
  label.lpfnWndProc = LabelProc;
  label.hInstance = instance_;
  label.hCursor = arrow;
  label.lpszClassName = kLabelClass;
  for (const WNDCLASSA* windowClass : {&application, &form, &label})
    if (!RegisterClassA(windowClass))
      throw Exception(std::string("Cannot register the window class ") +
                      windowClass->lpszClassName);
}

// ---- the screen and the program ---------------------------------------------------------------

int Win32Backend::ScreenWidth() {
  return Unscale(GetSystemMetrics(SM_CXSCREEN));
}

int Win32Backend::ScreenHeight() {
  return Unscale(GetSystemMetrics(SM_CYSCREEN));
}

std::string Win32Backend::ExecutablePath() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return std::string(path, std::min<DWORD>(length, MAX_PATH));
}

// ---- windows ----------------------------------------------------------------------------------

HWND Win32Backend::ApplicationWindow() {
  if (application_) return application_;
  // Hidden and never shown: it owns the forms and carries the wake-up timer.
  application_ =
      CreateWindowExA(0, kApplicationClass, TitleFromExecutable(ExecutablePath()).c_str(), WS_POPUP,
                      0, 0, 0, 0, nullptr, nullptr, instance_, nullptr);
  if (!application_) throw Exception("Cannot create the application window");
  return application_;
}

HWND Win32Backend::CreateApplicationWindow() {
  return ApplicationWindow();
}

HWND Win32Backend::CreateForm(ui::NativeEvents& events, const ui::FormLook& look) {
  RECT frame{Scale(look.Left), Scale(look.Top), Scale(look.Left + look.Width),
             Scale(look.Top + look.Height)};
  AdjustWindowRectEx(&frame, FormStyle(look), FALSE, FormExStyle(look));
  const HWND window =
      CreateWindowExA(FormExStyle(look), kFormClass, look.Caption.c_str(), FormStyle(look),
                      frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                      ApplicationWindow(), nullptr, instance_, nullptr);
  if (!window) throw Exception("Cannot create the window " + look.Caption);
  if (!forms_.contains(mainForm_)) mainForm_ = window;
  Form& form = forms_[window] = Form{&events, {}, nullptr};
  ApplyFormLook(window, form, look);
  return window;
}

void Win32Backend::UpdateForm(HWND window, const ui::FormLook& look) {
  const auto found = forms_.find(window);
  if (found != forms_.end()) ApplyFormLook(window, found->second, look);
}

void Win32Backend::ApplyFormLook(HWND window, Form& form, const ui::FormLook& look) {
  const ui::FormLook old = form.look;
  form.look = look;
  const bool fresh = form.background == nullptr;

  if (fresh || look.Color != old.Color) {
    const HBRUSH brush = CreateSolidBrush(ToColorRef(look.Color));
    if (!brush) throw Exception("Cannot make the window's background");
    if (form.background) DeleteObject(form.background);
    form.background = brush;
    InvalidateRect(window, nullptr, TRUE);
  }
  if (look.Borderless != old.Borderless) {
    SetWindowLongA(window, GWL_STYLE,
                   static_cast<LONG>(FormStyle(look) | (GetWindowLongA(window, GWL_STYLE) &
                                                        static_cast<LONG>(WS_VISIBLE))));
  }
  const LONG ownExStyle = WS_EX_TOPMOST | WS_EX_LAYERED;
  const LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
  const LONG wantedExStyle = (exStyle & ~ownExStyle) | static_cast<LONG>(FormExStyle(look));
  if ((wantedExStyle & WS_EX_LAYERED) != (exStyle & WS_EX_LAYERED))
    SetWindowLongA(window, GWL_EXSTYLE,
                   (exStyle & ~WS_EX_LAYERED) | (wantedExStyle & WS_EX_LAYERED));
  const bool blendChanged =
      fresh || look.Alpha != old.Alpha || look.TransparentColor != old.TransparentColor;
  if ((wantedExStyle & WS_EX_LAYERED) && blendChanged) {
    DWORD flags = 0;
    if (look.Alpha) flags |= LWA_ALPHA;
    if (look.TransparentColor) flags |= LWA_COLORKEY;
    SetLayeredWindowAttributes(window, ToColorRef(look.TransparentColor.value_or(clBlack)),
                               look.Alpha.value_or(255), flags);
  }

  RECT frame{Scale(look.Left), Scale(look.Top), Scale(look.Left + look.Width),
             Scale(look.Top + look.Height)};
  AdjustWindowRectEx(&frame, FormStyle(look), FALSE, static_cast<DWORD>(wantedExStyle));
  UINT flags = SWP_NOACTIVATE | SWP_NOOWNERZORDER;
  HWND after = nullptr;
  if (fresh || look.StayOnTop != old.StayOnTop)
    after = look.StayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST;
  else
    flags |= SWP_NOZORDER;
  if (look.Borderless != old.Borderless) flags |= SWP_FRAMECHANGED;
  const bool moved = look.Left != old.Left || look.Top != old.Top || look.Width != old.Width ||
                     look.Height != old.Height;
  if (fresh || moved || !(flags & SWP_NOZORDER) || (flags & SWP_FRAMECHANGED))
    SetWindowPos(window, after, frame.left, frame.top, frame.right - frame.left,
                 frame.bottom - frame.top, flags);
  if (look.Caption != old.Caption) SetWindowTextA(window, look.Caption.c_str());
}

void Win32Backend::ShowForm(HWND window) {
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
}

void Win32Backend::DestroyForm(HWND window) {
  DestroyWindow(window);  // WM_NCDESTROY forgets it and its labels
}

HFONT Win32Backend::MakeFont(const ui::LabelLook& look) const {
  const HFONT font =
      CreateFontA(Scale(look.FontHeight), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                  DEFAULT_PITCH | FF_DONTCARE, look.FontName.c_str());
  if (!font) throw Exception("Cannot make the font " + look.FontName);
  return font;
}

HWND Win32Backend::CreateLabel(HWND form, const ui::LabelLook& look) {
  const HFONT font = MakeFont(look);
  const HWND window = CreateWindowExA(0, kLabelClass, look.Caption.c_str(), WS_CHILD | WS_VISIBLE,
                                      Scale(look.Left), Scale(look.Top), Scale(look.Width),
                                      Scale(look.Height), form, nullptr, instance_, nullptr);
  if (!window) {
    DeleteObject(font);
    throw Exception("Cannot create the label " + look.Caption);
  }
  labels_[window] = Label{look, font};
  return window;
}

void Win32Backend::UpdateLabel(HWND window, const ui::LabelLook& look) {
  const auto found = labels_.find(window);
  if (found == labels_.end()) return;
  Label& label = found->second;
  const ui::LabelLook old = label.look;
  if (look.FontName != old.FontName || look.FontHeight != old.FontHeight) {
    const HFONT font = MakeFont(look);
    DeleteObject(label.font);
    label.font = font;
  }
  label.look = look;
  // The window text is the caption, for screen readers.
  if (look.Caption != old.Caption) SetWindowTextA(window, look.Caption.c_str());
  if (look.Left != old.Left || look.Top != old.Top || look.Width != old.Width ||
      look.Height != old.Height)
    SetWindowPos(window, nullptr, Scale(look.Left), Scale(look.Top), Scale(look.Width),
                 Scale(look.Height), SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(window, nullptr, FALSE);
}

void Win32Backend::PaintLabel(HWND window, HDC dc) {
  const auto found = labels_.find(window);
  if (found == labels_.end()) return;
  const Label& label = found->second;
  RECT client;
  GetClientRect(window, &client);
  const HGDIOBJ previousFont = SelectObject(dc, label.font);
  SetTextColor(dc, ToColorRef(label.look.FontColor));
  SetBkColor(dc, ToColorRef(label.look.Color));
  SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  const std::string& text = label.look.Caption;
  const int length = static_cast<int>(text.size());
  SIZE extent{};
  GetTextExtentPoint32A(dc, text.c_str(), length, &extent);
  int x = 0;
  if (label.look.Alignment == taCenter) x = (client.right - extent.cx) / 2;
  if (label.look.Alignment == taRightJustify) x = client.right - extent.cx;
  // Background and text in one call: every pixel is drawn once, so nothing flickers.
  ExtTextOutA(dc, x, 0, ETO_OPAQUE | ETO_CLIPPED, &client, text.c_str(), static_cast<UINT>(length),
              nullptr);
  SelectObject(dc, previousFont);
}

// ---- window procedures ------------------------------------------------------------------------

LRESULT CALLBACK Win32Backend::ApplicationProc(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  Win32Backend& backend = TheBackend();
  switch (message) {
    case WM_TIMER:
      if (wParam != kWakeTimer) break;
      KillTimer(window, kWakeTimer);
      Guarded([] { ui::DispatchDueTimers(); });
      return 0;
    case WM_CLOSE:
      // The system asks the program to end: the first form made is the main one.
      if (backend.forms_.contains(backend.mainForm_))
        Guarded([&] { backend.forms_.at(backend.mainForm_).events->NativeCloseRequest(); });
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK Win32Backend::FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return TheBackend().FormMessage(window, message, wParam, lParam);
}

LRESULT Win32Backend::FormMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto found = forms_.find(window);
  if (found == forms_.end()) return DefWindowProcA(window, message, wParam, lParam);
  Form& form = found->second;
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(window, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, form.background);
      return 1;
    }
    case WM_CLOSE:
      Guarded([&] { form.events->NativeCloseRequest(); });
      return 0;
    case WM_WINDOWPOSCHANGING: {
      // A shown form changes place or stacking without taking the keyboard: the raise each
      // second must not take it from the program the user types in. A click still activates.
      auto& change = *reinterpret_cast<WINDOWPOS*>(lParam);
      if (IsWindowVisible(window)) change.flags |= SWP_NOACTIVATE;
      break;
    }
    case WM_ACTIVATE:
      // Activated while disabled, as by the clock's raise each second: a modal dialog is open and
      // keeps the keyboard. Handed on once this activation is over.
      if (LOWORD(wParam) != WA_INACTIVE && !IsWindowEnabled(window))
        PostMessageA(window, kActivateModal, 0, 0);
      break;
    case kActivateModal:
      if (!IsWindowEnabled(window))
        if (const HWND dialog = OpenDialog()) SetForegroundWindow(dialog);
      return 0;
    case WM_CAPTURECHANGED:
      // Another window took the pointer while a button was held: the press is over for us.
      if (!releasingCapture_ && reinterpret_cast<HWND>(lParam) != window) {
        POINT point;
        GetCursorPos(&point);
        ScreenToClient(window, &point);
        Guarded([&] { form.events->NativeMouseUp(mbLeft, 0, Unscale(point.x), Unscale(point.y)); });
      }
      return 0;
    case WM_NCDESTROY:
      if (form.background) DeleteObject(form.background);
      if (lastMouseForm_ == window) lastMouseForm_ = nullptr;
      forms_.erase(found);
      break;
    default:
      if (MouseMessage(window, message, wParam, lParam)) return 0;
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool Win32Backend::MouseMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ui::NativeEvents* events = forms_.at(window).events;
  const int x = Unscale(GET_X_LPARAM(lParam)), y = Unscale(GET_Y_LPARAM(lParam));
  const TShiftState shift = ShiftOf(wParam);
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
      lastMouseForm_ = window;
      // Moves and the release keep coming while the button is held, also outside the window.
      SetCapture(window);
      const bool second =
          message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
      Guarded([&] {
        events->NativeMouseDown(ButtonOf(message), shift | (second ? ssDouble : 0u), x, y);
      });
      return true;
    }
    case WM_MOUSEMOVE:
      Guarded([&] { events->NativeMouseMove(shift, x, y); });
      return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      lastMouseForm_ = window;
      // Capture ends before the release is reported: the release may open a menu.
      if (!(wParam & kAnyButton) && GetCapture() == window) {
        releasingCapture_ = true;
        ReleaseCapture();
        releasingCapture_ = false;
      }
      Guarded([&] { events->NativeMouseUp(ButtonOf(message), shift, x, y); });
      return true;
    default:
      return false;
  }
}

LRESULT CALLBACK Win32Backend::LabelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32Backend& backend = TheBackend();
  switch (message) {
    case WM_NCHITTEST:
      return HTTRANSPARENT;  // the mouse belongs to the form, which routes it to its controls
    case WM_ERASEBKGND:
      return 1;  // painted with the text
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      backend.PaintLabel(window, dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      backend.PaintLabel(window, reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_NCDESTROY: {
      const auto found = backend.labels_.find(window);
      if (found != backend.labels_.end()) {
        DeleteObject(found->second.font);
        backend.labels_.erase(found);
      }
      break;
    }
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

void Win32Backend::WakeAt(ui::TimePoint deadline) {
  // One timer for the earliest deadline, replaced at each request. WM_TIMER is delivered by every
  // message loop, the modal ones of menus and dialogs included.
  const ui::TimePoint delay =
      std::clamp<ui::TimePoint>(deadline - Now(), USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
  if (!SetTimer(ApplicationWindow(), kWakeTimer, static_cast<UINT>(delay), nullptr))
    throw Exception("Not enough timers available");
}

// ---- menus and dialogs ------------------------------------------------------------------------

std::optional<std::size_t> Win32Backend::TrackPopupMenu(const std::vector<ui::MenuRow>& rows, int x,
                                                        int y) {
  const HMENU menu = CreatePopupMenu();
  if (!menu) throw Exception("Cannot make the menu");
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const ui::MenuRow& item = rows[row];
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID;
    info.wID = static_cast<UINT>(row + 1);
    if (item.Separator) {
      info.fType = MFT_SEPARATOR;
    } else {
      info.fMask |= MIIM_STATE | MIIM_STRING;
      info.fType = MFT_STRING | (item.RadioItem ? MFT_RADIOCHECK : 0u);
      info.fState = (item.Checked ? MFS_CHECKED : 0u) | (item.Enabled ? 0u : MFS_GRAYED);
      info.dwTypeData = const_cast<char*>(item.Caption.c_str());
    }
    InsertMenuItemA(menu, static_cast<UINT>(row), TRUE, &info);
  }
  // The owner is made foreground first, or the menu would not close when the user clicks away.
  const HWND owner = lastMouseForm_ ? lastMouseForm_ : ApplicationWindow();
  SetForegroundWindow(owner);
  // The system keeps the menu on the screen, opening it up or to the left near the edges.
  const BOOL chosen = ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                       Scale(x), Scale(y), 0, owner, nullptr);
  PostMessageA(owner, WM_NULL, 0, 0);
  DestroyMenu(menu);
  if (chosen <= 0) return std::nullopt;
  return static_cast<std::size_t>(chosen - 1);
}

HWND Win32Backend::OpenDialog() const {
  struct Search {
    const Win32Backend* backend;
    HWND found;
  } search{this, nullptr};
  // Windows come in z-order, the topmost first.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto& state = *reinterpret_cast<Search*>(data);
        if (GetWindow(window, GW_OWNER) != state.backend->application_ ||
            state.backend->forms_.contains(window) || !IsWindowVisible(window) ||
            !IsWindowEnabled(window))
          return TRUE;
        state.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<HWND> Win32Backend::DisableForms() {
  std::vector<HWND> disabled;
  for (const auto& [window, form] : forms_)
    if (IsWindowEnabled(window)) {
      EnableWindow(window, FALSE);
      disabled.push_back(window);
    }
  return disabled;
}

void Win32Backend::EnableForms(const std::vector<HWND>& forms) {
  for (HWND window : forms)
    if (IsWindow(window)) EnableWindow(window, TRUE);
}

bool Win32Backend::InputQuery(const std::string& title, const std::string& prompt,
                              std::string& value) {
  const std::vector<HWND> disabled = DisableForms();
  bool confirmed = false;
  try {
    confirmed = RunInputDialog(instance_, ApplicationWindow(), title, prompt, value);
  } catch (...) {
    EnableForms(disabled);
    throw;
  }
  EnableForms(disabled);
  return confirmed;
}

void Win32Backend::ShowMessageBox(const std::string& title, const std::string& text,
                                  ui::MessageKind kind) {
  const std::vector<HWND> disabled = DisableForms();
  centringHook = SetWindowsHookExA(WH_CBT, CentreWhenActivated, nullptr, GetCurrentThreadId());
  const UINT icon = kind == ui::MessageKind::Error ? MB_ICONERROR : 0u;
  const int shown = MessageBoxA(ApplicationWindow(), text.c_str(), title.c_str(), MB_OK | icon);
  if (centringHook) UnhookWindowsHookEx(centringHook);
  centringHook = nullptr;
  EnableForms(disabled);
  if (shown == 0) throw Exception("Cannot show the message " + text);
}

}  // namespace win32

ui::Backend& ui::CurrentBackend() {
  return win32::TheBackend();
}
