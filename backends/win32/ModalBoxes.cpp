// Message boxes and the custom-time dialog as the program shows them: modal (the forms the layer
// names disabled while one is open) and on top as the layer's rules say (ui/ModalBox.h), placed by
// its rule (ui/BoxPlace.h).
#include <cstring>

#include "BoxPlace.h"
#include "BoxPlacement.h"
#include "InputDialog.h"
#include "ModalBox.h"
#include "SysUtils.h"
#include "Win32Backend.h"

namespace win32 {
namespace {

// Message boxes place themselves in the work area; ours go where the layer's rule puts a box
// (ui/BoxPlace.h), on top when its rules say so (ui::RulesForABox; Wine ignores MB_TOPMOST). Both
// are done when the box has sized itself (its WM_INITDIALOG) and before it shows: moved once shown,
// it would be seen where it started, for as long as a busy machine takes to move it.
HHOOK placingHook = nullptr;
bool boxOnTop = false;

// A message box keeps the place and size it opened with against a resize it did not ask for
// (ui::BoxAfterSystemChange). Under Wine a window manager that is slow to answer carries out the
// box's early requests, made while it was being sized and before it showed, after it shows, and
// Wine takes each as the window manager's own change: the box would be left at the size it had
// before it was sized, its text and button in its top-left corner.
// The system's own resize for a new density (while the box handles WM_DPICHANGED) is taken, and
// the box has opened, from then on, at its new place and size.
struct KeptBox {
  HWND box = nullptr;
  WNDPROC previous = nullptr;
  ui::Rect opened;
  bool rescaling = false;
};
// The open message box's: one opens at a time, as with placingHook.
KeptBox kept;
// Posted to a box that was put back: Wine carries out a change made while it handles one of the
// window manager's to the Windows window alone, so it is made again once that is over.
constexpr UINT kPutBoxBack = WM_APP + 2;

ui::Rect FrameOf(HWND box) {
  RECT frame{};
  GetWindowRect(box, &frame);
  return AreaOf(frame);
}

LRESULT CALLBACK KeepOpenedPlace(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  const WNDPROC previous = kept.previous;
  switch (message) {
    case WM_DPICHANGED: {
      kept.rescaling = true;
      const LRESULT result = CallWindowProcA(previous, box, message, wParam, lParam);
      kept.rescaling = false;
      kept.opened = FrameOf(box);
      return result;
    }
    case WM_WINDOWPOSCHANGING: {
      auto& pos = *reinterpret_cast<WINDOWPOS*>(lParam);
      if (pos.flags & SWP_NOSIZE) break;
      const ui::Rect now = FrameOf(box);
      const ui::Rect asked{(pos.flags & SWP_NOMOVE) ? now.Left : pos.x,
                           (pos.flags & SWP_NOMOVE) ? now.Top : pos.y, pos.cx, pos.cy};
      const ui::Rect after = ui::BoxAfterSystemChange(kept.opened, asked, kept.rescaling);
      if (after == asked) break;
      pos.x = after.Left;
      pos.y = after.Top;
      pos.cx = after.Width;
      pos.cy = after.Height;
      pos.flags &= ~static_cast<UINT>(SWP_NOMOVE);
      PostMessageA(box, kPutBoxBack, 0, 0);
      break;
    }
    case kPutBoxBack:
      SetWindowPos(box, nullptr, kept.opened.Left, kept.opened.Top, kept.opened.Width,
                   kept.opened.Height, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
      kept = {};
      break;
    default:
      break;
  }
  return CallWindowProcA(previous, box, message, wParam, lParam);
}

// From here on the box keeps where it opened (KeepOpenedPlace).
void KeepWhereItOpened(HWND box) {
  const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(box, GWLP_WNDPROC));
  if (kept.box || !previous) return;
  kept = {box, previous, FrameOf(box)};
  if (!SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(KeepOpenedPlace))) kept = {};
}

LRESULT CALLBACK PlaceWhenInitialised(int code, WPARAM wParam, LPARAM lParam) {
  const HHOOK hook = placingHook;
  const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  char name[16] = {};
  if (code == HC_ACTION && call->message == WM_INITDIALOG &&
      GetClassNameA(call->hwnd, name, sizeof name) &&
      std::strcmp(name, "#32770") == 0) {  // the message box's dialog class
    CentreOnScreen(call->hwnd);
    if (boxOnTop)
      SetWindowPos(call->hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    KeepWhereItOpened(call->hwnd);
    UnhookWindowsHookEx(hook);
    placingHook = nullptr;
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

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

ui::BoxRules Win32Backend::DisableForms() {
  std::vector<ui::FormInput> forms;
  for (const auto& [window, form] : forms_)
    forms.push_back({window, IsWindowEnabled(window) != 0, form.look.StayOnTop});
  ui::BoxRules rules = ui::RulesForABox(forms);
  for (HWND window : rules.Blocks) EnableWindow(window, FALSE);
  return rules;
}

void Win32Backend::EnableForms(const std::vector<HWND>& forms) {
  for (HWND window : forms)
    if (IsWindow(window)) EnableWindow(window, TRUE);
}

bool Win32Backend::InputQuery(const std::string& title, const std::string& prompt,
                              std::string& value) {
  const ui::BoxRules rules = DisableForms();
  bool confirmed = false;
  try {
    const PopupOpen open(*this);
    confirmed = RunInputDialog(instance_, ApplicationWindow(), rules.OnTop, title, prompt, value);
  } catch (...) {
    EnableForms(rules.Blocks);
    throw;
  }
  EnableForms(rules.Blocks);
  return confirmed;
}

void Win32Backend::ShowMessageBox(const std::string& title, const std::string& text,
                                  ui::MessageKind kind) {
  const ui::BoxRules rules = DisableForms();
  placingHook =
      SetWindowsHookExA(WH_CALLWNDPROCRET, PlaceWhenInitialised, nullptr, GetCurrentThreadId());
  UINT style = MB_OK;
  if (kind == ui::MessageKind::Error) style |= MB_ICONERROR;
  boxOnTop = rules.OnTop;
  if (boxOnTop) style |= MB_TOPMOST;
  // Owned by the application window once it exists; an error while it is being made is shown
  // without it.
  int shown = 0;
  {
    const PopupOpen open(*this);
    shown = MessageBoxA(application_, text.c_str(), title.c_str(), style);
  }
  if (placingHook) UnhookWindowsHookEx(placingHook);
  placingHook = nullptr;
  EnableForms(rules.Blocks);
  if (shown == 0) throw Exception("Cannot show the message " + text);
}

}  // namespace win32
