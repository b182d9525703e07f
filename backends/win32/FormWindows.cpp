// Forms: their look, where they are, and moves and density changes made by the system.
#include <cstdint>

#include "Colour.h"
#include "DensityPlace.h"
#include "Dpi.h"
#include "FormLookPlan.h"
#include "LookChange.h"
#include "SysUtils.h"
#include "Win32Backend.h"

namespace win32 {
namespace {

DWORD FormStyle(const ui::FormLook& look) {
  return WS_CLIPCHILDREN | (look.Borderless ? WS_POPUP : WS_OVERLAPPEDWINDOW);
}

}  // namespace

RECT Win32Backend::Frame(const ui::FormLook& look, int dpi, DWORD exStyle) const {
  const ui::Rect client = Units().ToScreen({look.Left, look.Top, look.Width, look.Height}, dpi);
  RECT frame{client.Left, client.Top, client.Left + client.Width, client.Top + client.Height};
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
  const DWORD exStyle = ui::LookExStyle(look);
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
  const ui::FormPlan plan = ui::PlanForm(form.look, look, form.background == nullptr);
  form.look = look;

  if (plan.Recolour) {
    const HBRUSH brush = CreateSolidBrush(ToColorRef(look.Color));
    if (!brush) throw Exception("Cannot make the window's background");
    if (form.background) DeleteObject(form.background);
    form.background = brush;
    InvalidateRect(window, nullptr, TRUE);
  }
  if (plan.Reframe) {
    SetWindowLongA(window, GWL_STYLE,
                   static_cast<LONG>(FormStyle(look) | (GetWindowLongA(window, GWL_STYLE) &
                                                        static_cast<LONG>(WS_VISIBLE))));
  }
  // Stacking is the restack's below; the layered style is set here, before its attributes.
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
  const DWORD wantedExStyle = (exStyle & ~ui::kLookExStyles) | plan.ExStyle;
  if ((wantedExStyle ^ exStyle) & WS_EX_LAYERED)
    SetWindowLongA(window, GWL_EXSTYLE, static_cast<LONG>(exStyle ^ WS_EX_LAYERED));
  if (plan.SeeThrough) {
    DWORD flags = 0;
    if (look.Alpha) flags |= LWA_ALPHA;
    if (look.TransparentColor) flags |= LWA_COLORKEY;
    SetLayeredWindowAttributes(window, ToColorRef(look.TransparentColor.value_or(clBlack)),
                               look.Alpha.value_or(255), flags);
  }
  if (plan.Place) {
    const RECT frame = Frame(look, form.dpi, wantedExStyle);
    UINT flags = SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    if (!plan.Topmost) flags |= SWP_NOZORDER;
    if (plan.Reframe) flags |= SWP_FRAMECHANGED;
    const HWND after = plan.Topmost ? (*plan.Topmost ? HWND_TOPMOST : HWND_NOTOPMOST) : nullptr;
    // The components asked for this place: it is not reported back to them as a move.
    placingForm_ = window;
    SetWindowPos(window, after, frame.left, frame.top, frame.right - frame.left,
                 frame.bottom - frame.top, flags);
    placingForm_ = nullptr;
  }
  if (plan.Caption) SetWindowTextA(window, look.Caption.c_str());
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
  if (ui::TakePlace(form.look, left, top)) form.events->NativeMoved(left, top);
}

void Win32Backend::DpiChanged(HWND window, Form& form, int dpi, const RECT& suggested) {
  RECT now{};
  GetWindowRect(window, &now);
  const RECT frame = Frame(form.look, dpi, static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
  const ui::Rect place = ui::FollowDpiChange({AreaOf(now), AreaOf(suggested), AreaOf(form.monitor),
                                              AreaOf(MonitorOf(window)), form.dpi, dpi,
                                              frame.right - frame.left, frame.bottom - frame.top});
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

}  // namespace win32
