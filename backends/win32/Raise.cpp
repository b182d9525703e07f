// The raise each second: the stack the form is in, as the system has it, and the layer's
// decision carried out (ui::DecideRaise).
#include <algorithm>
#include <cstring>
#include <utility>

#include "RaiseStack.h"
#include "Stacking.h"
#include "Win32Backend.h"

namespace win32 {

void Win32Backend::RaiseTopmost(HWND window) {
  // Whether another program's window covers the form is not asked: under Wine the program sees
  // none of them (they are X windows), and on Windows the system's raise is cheap. The stack is
  // the form, our open windows and other copies' forms over it (ui::DecideRaise, by the Windows
  // program's policy: raised at every tick).
  const std::vector<ui::RaiseStackWindow> stack = OwnStack(window);
  const auto form = static_cast<std::size_t>(
      std::find_if(stack.begin(), stack.end(),
                   [window](const ui::RaiseStackWindow& shown) { return shown.Window == window; }) -
      stack.begin());
  // Our open box is looked for only while a window of ours other than the form is there.
  const bool popups = std::ranges::any_of(stack, [window](const ui::RaiseStackWindow& shown) {
    return !shown.Peer && !shown.Other && shown.Window != window;
  });
  const HWND dialog = popups ? OpenDialog() : nullptr;
  std::vector<ui::StackedWindow> places;
  for (const ui::RaiseStackWindow& shown : stack) {
    RECT rect{};
    GetWindowRect(shown.Window, &rect);
    ui::StackedWindow& place = places.emplace_back();
    place.Left = static_cast<int>(rect.left);
    place.Top = static_cast<int>(rect.top);
    place.Width = static_cast<int>(rect.right - rect.left);
    place.Height = static_cast<int>(rect.bottom - rect.top);
    place.Shown = IsWindowVisible(shown.Window);
    place.Ours = !shown.Peer && !shown.Other;
    place.Peer = shown.Peer;
    place.Box = dialog && shown.Window == dialog;
    place.Topmost = GetWindowLongA(shown.Window, GWL_EXSTYLE) & WS_EX_TOPMOST;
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
        SetWindowPos(stack[*decision.PlaceAgain].Window, HWND_TOP, 0, 0, 0, 0, flags);
      return;
    case ui::RaiseDecision::Action::GoUnder:
      SetWindowPos(window, stack[decision.Under].Window, 0, 0, 0, 0, flags);
      return;
    case ui::RaiseDecision::Action::GoToTop:
      SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, flags);
      return;
  }
}

bool Win32Backend::IsOwnPopup(HWND window) const {
  if (!IsWindowVisible(window) || forms_.contains(window) || window == application_) return false;
  char name[16] = {};
  const bool menu = GetClassNameA(window, name, sizeof name) && std::strcmp(name, "#32768") == 0;
  return menu || GetWindow(window, GW_OWNER) == application_;
}

std::vector<ui::RaiseStackWindow> Win32Backend::OwnStack(HWND form) const {
  // With none of our menus and boxes open, which we know without asking, they are not looked for
  // among this thread's own windows.
  std::pair<const Win32Backend*, std::vector<HWND>> ours{this, {}};
  const auto collect = [](HWND window, LPARAM found) -> BOOL {
    auto& [backend, list] = *reinterpret_cast<decltype(ours)*>(found);
    if (backend->IsOwnPopup(window)) list.push_back(window);
    return TRUE;
  };
  if (popupsOpen_ != 0)
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&ours));
  ui::RaiseStackQuestions questions;
  questions.Order = [] {
    std::vector<HWND> order;
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT))
      order.push_back(window);
    return order;
  };
  questions.ShownAbove = [](HWND below) {
    HWND above = GetWindow(below, GW_HWNDPREV);
    while (above && !IsWindowVisible(above)) above = GetWindow(above, GW_HWNDPREV);
    return above;
  };
  // Other copies' forms over the form: a question or two to the system at each raise.
  return ui::RaiseStack(form, OtherCopiesFormsAbove(form), ours.second, questions);
}

}  // namespace win32
