// The raise each second: the stack the form is in, as the system has it, and the layer's
// decision carried out (ui::DecideRaise).
#include <algorithm>
#include <cstring>
#include <utility>

#include "Stacking.h"
#include "Win32Backend.h"

namespace win32 {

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

bool Win32Backend::IsOwnPopup(HWND window) const {
  if (!IsWindowVisible(window) || forms_.contains(window) || window == application_) return false;
  char name[16] = {};
  const bool menu = GetClassNameA(window, name, sizeof name) && std::strcmp(name, "#32768") == 0;
  return menu || GetWindow(window, GW_OWNER) == application_;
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

}  // namespace win32
