// Forms and labels: their look, painting, the mouse, moves made by the system and stacking.
#include <windowsx.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "DensityPlace.h"
#include "Dpi.h"
#include "Guard.h"
#include "ModalBox.h"
#include "Stacking.h"
#include "SysUtils.h"
#include "TextFit.h"
#include "Win32Backend.h"

namespace win32 {
namespace {

constexpr UINT kActivateModal = WM_APP + 1;  // to a form: hand activation to the open dialog
constexpr WPARAM kAnyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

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

// The look's font at a pixel height; the sign keeps the look's meaning (character or cell).
HFONT MakeFont(const ui::LabelLook& look, int pixels) {
  const HFONT font =
      CreateFontA(look.FontHeight < 0 ? -pixels : pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                  DEFAULT_PITCH | FF_DONTCARE, look.FontName.c_str());
  if (!font) throw Exception("Cannot make the font " + look.FontName);
  return font;
}

int TextWidth(HDC dc, HFONT font, const std::string& text) {
  const HGDIOBJ previous = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, previous);
  return extent.cx;
}

}  // namespace

// ---- forms ------------------------------------------------------------------------------------

RECT Win32Backend::Frame(const ui::FormLook& look, int dpi, DWORD exStyle) const {
  const ui::ScreenUnits units = Units();
  const int left = units.ToScreenX(look.Left), top = units.ToScreenY(look.Top);
  RECT frame{left, top, left + ui::ToPixels(look.Width, dpi), top + ui::ToPixels(look.Height, dpi)};
  AdjustFrameForDpi(frame, FormStyle(look), exStyle, dpi);
  return frame;
}

int Win32Backend::FormDpi(HWND form) const {
  const auto found = forms_.find(form);
  return found == forms_.end() ? positionDpi_ : found->second.dpi;
}

HWND Win32Backend::CreateForm(ui::NativeEvents& events, const ui::FormLook& look) {
  // Made at the density of the monitor it opens on.
  const int dpi = DpiAt(POINT{Units().ToScreenX(look.Left), Units().ToScreenY(look.Top)});
  const DWORD exStyle = FormExStyle(look);
  const RECT frame = Frame(look, dpi, exStyle);
  // Owned by no window: Wine makes a popup with an owner an X dialog transient for the owner, and
  // as the hidden application window is never mapped, GNOME's mutter drops that owner and then
  // lists the dialog in the taskbar and the window switcher whatever it asks for.
  const HWND window = CreateWindowExA(
      exStyle, FormClass(), look.Caption.c_str(), FormStyle(look), frame.left, frame.top,
      frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance_, nullptr);
  if (!window) throw Exception("Cannot create the window " + look.Caption);
  // The mark by which other copies of the program know it (IsOtherCopysForm).
  if (!SetPropA(window, kFormMark, reinterpret_cast<HANDLE>(std::uintptr_t{1}))) {
    DestroyWindow(window);
    throw Exception("Cannot mark the window " + look.Caption);
  }
  Form& form = forms_[window] = Form{&events, {}, nullptr, WindowDpi(window), MonitorOf(window)};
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

  const RECT frame = Frame(look, form.dpi, static_cast<DWORD>(wantedExStyle));
  UINT flags = SWP_NOACTIVATE | SWP_NOOWNERZORDER;
  HWND after = nullptr;
  if (fresh || look.StayOnTop != old.StayOnTop)
    after = look.StayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST;
  else
    flags |= SWP_NOZORDER;
  if (look.Borderless != old.Borderless) flags |= SWP_FRAMECHANGED;
  const bool moved = look.Left != old.Left || look.Top != old.Top || look.Width != old.Width ||
                     look.Height != old.Height;
  if (fresh || moved || !(flags & SWP_NOZORDER) || (flags & SWP_FRAMECHANGED)) {
    // The components asked for this place: it is not reported back to them as a move.
    placingForm_ = window;
    SetWindowPos(window, after, frame.left, frame.top, frame.right - frame.left,
                 frame.bottom - frame.top, flags);
    placingForm_ = nullptr;
  }
  if (look.Caption != old.Caption) SetWindowTextA(window, look.Caption.c_str());
}

void Win32Backend::ShowForm(HWND window) {
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
}

void Win32Backend::DestroyForm(HWND window) {
  DestroyWindow(window);  // WM_NCDESTROY forgets it and its labels
}

void Win32Backend::PositionChanging(HWND window, WINDOWPOS& change) {
  // A shown form changes place or stacking without taking the keyboard, whoever asks: the raise
  // each second must not take it from the program the user types in. A click still activates.
  if (IsWindowVisible(window)) change.flags |= SWP_NOACTIVATE;
}

void Win32Backend::RaiseTopmost(HWND window) {
  // Whether another program's window covers the form is not asked: under Wine the program sees
  // none of them (they are X windows), and on Windows the system's raise is cheap. The stack is
  // the form, our open windows and other copies' forms over it (ui::DecideRaise, by the Windows
  // program's policy: raised at every tick).
  const std::vector<Stacked> stack = OwnStack(window);
  const auto form = static_cast<std::size_t>(
      std::find_if(stack.begin(), stack.end(),
                   [window](const Stacked& shown) { return shown.window == window; }) -
      stack.begin());
  // Our open box is looked for only while a window of ours other than the form is there.
  const bool popups = std::ranges::any_of(stack, [window](const Stacked& shown) {
    return !shown.peer && !shown.other && shown.window != window;
  });
  const HWND dialog = popups ? OpenDialog() : nullptr;
  std::vector<ui::StackedWindow> places;
  for (const Stacked& shown : stack) {
    RECT rect{};
    GetWindowRect(shown.window, &rect);
    ui::StackedWindow& place = places.emplace_back();
    place.Left = static_cast<int>(rect.left);
    place.Top = static_cast<int>(rect.top);
    place.Width = static_cast<int>(rect.right - rect.left);
    place.Height = static_cast<int>(rect.bottom - rect.top);
    place.Shown = IsWindowVisible(shown.window);
    place.Ours = !shown.peer && !shown.other;
    place.Peer = shown.peer;
    place.Box = dialog && shown.window == dialog;
    place.Topmost = GetWindowLongA(shown.window, GWL_EXSTYLE) & WS_EX_TOPMOST;
  }
  const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  if (form == stack.size()) {  // not a top-level window of the system's
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, flags);
    return;
  }
  // No screen locker is seen: the program sees no window of another program's.
  const ui::RaiseDecision decision = ui::DecideRaise(places, form, {}, ui::kProgramRaise);
  switch (decision.Do) {
    case ui::RaiseDecision::Action::Stay:
      if (decision.PlaceAgain)
        SetWindowPos(stack[*decision.PlaceAgain].window, HWND_TOP, 0, 0, 0, 0, flags);
      return;
    case ui::RaiseDecision::Action::GoUnder:
      SetWindowPos(window, stack[decision.Under].window, 0, 0, 0, 0, flags);
      return;
    case ui::RaiseDecision::Action::GoToTop:
      SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, flags);
      return;
  }
}

void Win32Backend::PositionChanged(HWND window, const WINDOWPOS& change) {
  if (change.flags & SWP_NOMOVE) return;
  Form& form = forms_.at(window);
  NoteMonitor(window, form);
  if (window == placingForm_) return;
  // Moved by the system (the window manager, another program): the components follow it.
  ReportPlace(window, form);
}

RECT Win32Backend::MonitorOf(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info)) return RECT{};
  return info.rcMonitor;
}

void Win32Backend::NoteMonitor(HWND window, Form& form) {
  // On a monitor of its density the window is laid out for that one. On one of another density
  // it is still laid out for the one before until WM_DPICHANGED (sent after a move or before it):
  // that is how a window moved there is told from one whose monitor's density changed under it.
  if (MonitorDpi(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)) == form.dpi)
    form.monitor = MonitorOf(window);
}

POINT Win32Backend::ClientUnits(const Form& form, POINT screen) const {
  // The pointer in the layer's units first, then the form's place in them: rounded the same
  // wherever the window is, on a monitor of any density.
  const ui::ScreenUnits units = Units();
  return POINT{units.ClientX(screen.x, form.look.Left), units.ClientY(screen.y, form.look.Top)};
}

void Win32Backend::ReportPlace(HWND window, Form& form) {
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const int left = Units().ToLeft(origin.x), top = Units().ToTop(origin.y);
  if (left == form.look.Left && top == form.look.Top) return;
  // Kept as the look's place too: a later request for the place the form had is a move again.
  form.look.Left = left;
  form.look.Top = top;
  form.events->NativeMoved(left, top);
}

void Win32Backend::DpiChanged(HWND window, Form& form, int dpi, const RECT& suggested) {
  const auto area = [](const RECT& r) {
    return ui::MonitorArea{r.left, r.top, r.right - r.left, r.bottom - r.top};
  };
  RECT now{};
  GetWindowRect(window, &now);
  const RECT frame = Frame(form.look, dpi, static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
  const ui::MonitorArea place =
      ui::FollowDpiChange({area(now), area(suggested), area(form.monitor), area(MonitorOf(window)),
                           form.dpi, dpi, frame.right - frame.left, frame.bottom - frame.top});
  form.dpi = dpi;
  const HWND placing = placingForm_;
  placingForm_ = window;
  SetWindowPos(window, nullptr, place.Left, place.Top, place.Width, place.Height,
               SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE);
  placingForm_ = placing;
  NoteMonitor(window, form);
  // The text is drawn again with a font made for the new density, not stretched.
  for (auto& [child, label] : labels_) {
    if (GetParent(child) != window) continue;
    PlaceLabel(child, label);
    FitLabelFont(child, label);
    InvalidateRect(child, nullptr, FALSE);
  }
  DisplayChanged();  // the primary's density may be the one that changed
}

bool Win32Backend::IsOwnPopup(HWND window) const {
  if (!IsWindowVisible(window) || forms_.contains(window) || window == application_) return false;
  char name[16] = {};
  const bool menu = GetClassNameA(window, name, sizeof name) && std::strcmp(name, "#32768") == 0;
  return menu || GetWindow(window, GW_OWNER) == application_;
}

bool Win32Backend::IsOtherCopysForm(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process != GetCurrentProcessId() && IsWindowVisible(window) &&
         GetPropA(window, kFormMark) != nullptr;
}

std::vector<HWND> Win32Backend::OtherCopiesFormsAbove(HWND form) {
  // Only the windows of the forms' class, top first: the system filters them (under Wine one
  // request to its server for each step), and as a rule the form is the top one, found at once.
  std::vector<HWND> found;
  for (HWND window = FindWindowExA(nullptr, nullptr, kFormClassName, nullptr);
       window && window != form; window = FindWindowExA(nullptr, window, kFormClassName, nullptr))
    if (IsOtherCopysForm(window)) found.push_back(window);
  return found;
}

std::vector<ui::MonitorArea> Win32Backend::OtherCopiesForms() {
  std::vector<ui::MonitorArea> forms;
  for (HWND window : OtherCopiesFormsAbove(nullptr)) {
    RECT rect{};
    if (!GetWindowRect(window, &rect)) continue;  // closed meanwhile
    forms.push_back(
        Units().ToUnits({rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}));
  }
  return forms;
}

void Win32Backend::ApartFromOtherCopies(const std::function<void()>& work) {
  // A mutex of the user's session that every copy holds while it places and shows its first
  // form; gone without when it cannot be made, or once the wait for it is over.
  struct Turn {
    HANDLE mutex = CreateMutexA(nullptr, FALSE, "Local\\Dorvane.FirstShow");
    bool held = false;
    Turn() {
      if (!mutex) return;
      const DWORD waited = WaitForSingleObject(mutex, ui::kTurnWaitMilliseconds);
      held = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;  // abandoned: its copy ended
    }
    ~Turn() {
      if (held) ReleaseMutex(mutex);
      if (mutex) CloseHandle(mutex);
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
  } turn;
  work();
}

std::vector<Win32Backend::Stacked> Win32Backend::OwnStack(HWND form) const {
  std::vector<Stacked> stack = OwnWindowsStack(form);
  // With any of them over the form, the shown window right above it too, whoever's it is: the
  // raise leaves alone a form already just under the window it names.
  if (stack.empty() || stack.back().window == form) return stack;
  HWND above = GetWindow(form, GW_HWNDPREV);
  while (above && !IsWindowVisible(above)) above = GetWindow(above, GW_HWNDPREV);
  const auto self = std::ranges::find(stack, form, &Stacked::window);
  if (above && self != stack.end() &&
      std::ranges::find(stack, above, &Stacked::window) == stack.end())
    stack.insert(self + 1, {above, false, true});
  return stack;
}

std::vector<Win32Backend::Stacked> Win32Backend::OwnWindowsStack(HWND form) const {
  // Other copies' forms over the form come first, a question or two to the system at each raise.
  // With none of our menus and boxes open, which we know without asking, nothing else is asked.
  // Else they are found among this thread's own windows, and only then is the system's whole
  // window order read (under Wine a round trip for every window on the desktop).
  const std::vector<HWND> peers = OtherCopiesFormsAbove(form);
  const auto alone = [&] {
    std::vector<Stacked> stack{{form, false}};
    for (auto peer = peers.rbegin(); peer != peers.rend(); ++peer) stack.push_back({*peer, true});
    return stack;
  };
  if (popupsOpen_ == 0) return alone();
  std::pair<const Win32Backend*, std::vector<HWND>> popups{this, {}};
  const auto collect = [](HWND window, LPARAM found) -> BOOL {
    auto& [backend, list] = *reinterpret_cast<decltype(popups)*>(found);
    if (backend->IsOwnPopup(window)) list.push_back(window);
    return TRUE;
  };
  EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&popups));
  if (popups.second.empty()) return alone();
  std::vector<Stacked> stack;
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    const bool peer = std::ranges::find(peers, window) != peers.end();
    if (window == form || peer || std::ranges::find(popups.second, window) != popups.second.end())
      stack.push_back({window, peer});
  }
  std::reverse(stack.begin(), stack.end());  // the system lists the top first
  return stack;
}

// ---- labels -----------------------------------------------------------------------------------

HWND Win32Backend::CreateLabel(HWND form, const ui::LabelLook& look) {
  const int dpi = FormDpi(form);
  const HWND window = CreateWindowExA(0, LabelClass(), look.Caption.c_str(), WS_CHILD | WS_VISIBLE,
                                      ui::ToPixels(look.Left, dpi), ui::ToPixels(look.Top, dpi),
                                      ui::ToPixels(look.Width, dpi), ui::ToPixels(look.Height, dpi),
                                      form, nullptr, instance_, nullptr);
  if (!window) throw Exception("Cannot create the label " + look.Caption);
  Label& label = labels_[window] = Label{look, nullptr};
  FitLabelFont(window, label);
  return window;
}

void Win32Backend::UpdateLabel(HWND window, const ui::LabelLook& look) {
  const auto found = labels_.find(window);
  if (found == labels_.end()) return;
  Label& label = found->second;
  const ui::LabelLook old = label.look;
  label.look = look;
  // The window text is the caption, for screen readers.
  if (look.Caption != old.Caption) SetWindowTextA(window, look.Caption.c_str());
  if (look.Left != old.Left || look.Top != old.Top || look.Width != old.Width ||
      look.Height != old.Height)
    PlaceLabel(window, label);
  if (look.Caption != old.Caption || look.FontName != old.FontName ||
      look.FontHeight != old.FontHeight || look.Width != old.Width)
    FitLabelFont(window, label);
  InvalidateRect(window, nullptr, FALSE);
}

void Win32Backend::PlaceLabel(HWND window, const Label& label) const {
  const ui::LabelLook& look = label.look;
  const int dpi = FormDpi(GetParent(window));
  SetWindowPos(window, nullptr, ui::ToPixels(look.Left, dpi), ui::ToPixels(look.Top, dpi),
               ui::ToPixels(look.Width, dpi), ui::ToPixels(look.Height, dpi),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

HDC Win32Backend::MeasuringDc() {
  if (!measuringDc_) measuringDc_ = CreateCompatibleDC(nullptr);
  return measuringDc_;
}

void Win32Backend::FitLabelFont(HWND window, Label& label) {
  const ui::LabelLook& look = label.look;
  const int dpi = FormDpi(GetParent(window));
  // Measured in pixels, as the label's own DC would: both map one unit to one pixel.
  const HDC dc = MeasuringDc();
  if (!dc) throw Exception("Cannot measure the label " + look.Caption);
  // The font the look asks for, or the largest smaller one at which the caption fits.
  HFONT fitted = nullptr;
  try {
    // Rendered at the density's size: crisp, not a bitmap stretched by the system.
    const int wanted = ui::ToPixels(std::abs(look.FontHeight), dpi);
    int measured = 0;
    const int size =
        wanted == 0 ? 0
                    : ui::FittingFontSize(wanted, ui::ToPixels(look.Width, dpi), [&](int pixels) {
                        const HFONT font = MakeFont(look, pixels);
                        if (fitted) DeleteObject(fitted);
                        fitted = font;
                        measured = pixels;
                        return TextWidth(dc, font, look.Caption);
                      });
    if (!fitted || size != measured) {
      const HFONT font = MakeFont(look, size);
      if (fitted) DeleteObject(fitted);
      fitted = font;
    }
  } catch (...) {
    if (fitted) DeleteObject(fitted);
    throw;
  }
  if (label.font) DeleteObject(label.font);
  label.font = fitted;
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
      form.events->NativeCloseRequest();
      return 0;
    case WM_ENTERMENULOOP:  // a menu of the form's, the system's own included, is open
      ++popupsOpen_;
      break;
    case WM_EXITMENULOOP:
      --popupsOpen_;
      break;
    case WM_WINDOWPOSCHANGING:
      PositionChanging(window, *reinterpret_cast<WINDOWPOS*>(lParam));
      break;
    case WM_WINDOWPOSCHANGED:
      PositionChanged(window, *reinterpret_cast<const WINDOWPOS*>(lParam));
      break;
    case WM_GETDPISCALEDSIZE: {
      // The size at the new density, for the rectangle WM_DPICHANGED then suggests.
      const RECT frame = Frame(form.look, static_cast<int>(wParam),
                               static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
      *reinterpret_cast<SIZE*>(lParam) = SIZE{frame.right - frame.left, frame.bottom - frame.top};
      return TRUE;
    }
    case WM_DPICHANGED:
      // A font the system refuses is reported like a handler's error.
      ui::Guarded([&] {
        DpiChanged(window, form, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      });
      return 0;
    case WM_ACTIVATE:
      // Activated while a box is open, as by a click: the box keeps the keyboard (ModalBox.h).
      // Handed on once this activation is over.
      if (LOWORD(wParam) != WA_INACTIVE && ui::ABoxIsOpen())
        PostMessageA(window, kActivateModal, 0, 0);
      break;
    case kActivateModal:
      if (ui::ABoxIsOpen())
        if (const HWND dialog = OpenDialog()) SetForegroundWindow(dialog);
      return 0;
    case WM_CAPTURECHANGED:
      // Another window took the pointer while a button was held: the press is over for us.
      if (!releasingCapture_ && reinterpret_cast<HWND>(lParam) != window) {
        POINT point;
        GetCursorPos(&point);
        const POINT client = ClientUnits(form, point);
        form.events->NativeMouseUp(mbLeft, 0, client.x, client.y);
      }
      return 0;
    case WM_NCDESTROY:
      RemovePropA(window, kFormMark);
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
  const Form& form = forms_.at(window);
  ui::NativeEvents* events = form.events;
  // The message's own client coordinates, right wherever the system has put the window, back on
  // the screen, and from there in the layer's units.
  POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ClientToScreen(window, &screen);
  const POINT client = ClientUnits(form, screen);
  const int x = client.x, y = client.y;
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
      events->NativeMouseDown(ButtonOf(message), shift | (second ? ssDouble : 0u), x, y);
      return true;
    }
    case WM_MOUSEMOVE:
      events->NativeMouseMove(shift, x, y);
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
      events->NativeMouseUp(ButtonOf(message), shift, x, y);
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
        if (found->second.font) DeleteObject(found->second.font);
        backend.labels_.erase(found);
      }
      break;
    }
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace win32
