// The Windows functions the window calls: on other systems the whole of them, on Windows the
// batching of the per-tick raise.
#include "WinApi.h"

#include "UpdateBatch.h"

BOOL SetWindowPos(const Getter<HWND>& window, HWND insertAfter, int x, int y, int cx, int cy,
                  UINT flags) {
  if (!ui::UpdatesDeferred()) return ::SetWindowPos(window(), insertAfter, x, y, cx, cy, flags);
  ui::DeferUpdate(&window, [&window, insertAfter, x, y, cx, cy, flags] {
    (void)::SetWindowPos(window(), insertAfter, x, y, cx, cy, flags);
  });
  return 1;
}

#ifndef _WIN32
#include <cstring>
#include <map>

#include "DesktopRequests.h"

namespace {
std::map<HWND, LONG>& ExStyles() {
  static std::map<HWND, LONG> styles;
  return styles;
}
}  // namespace

LONG GetWindowLongA(HWND window, int index) {
  if (index != GWL_EXSTYLE || !window) return 0;
  const auto found = ExStyles().find(window);
  return found == ExStyles().end() ? 0 : found->second;
}

LONG SetWindowLongA(HWND window, int index, LONG value) {
  if (index != GWL_EXSTYLE || !window) return 0;
  const LONG previous = GetWindowLongA(window, index);
  ExStyles()[window] = value;
  ui::CurrentDesktopRequests().SetExStyle(window, static_cast<std::uint32_t>(value));
  return previous;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int, int, int, int, UINT flags) {
  constexpr UINT keepPlace = SWP_NOMOVE | SWP_NOSIZE;
  if (!window || insertAfter != HWND_TOPMOST || (flags & keepPlace) != keepPlace) return 0;
  ui::CurrentDesktopRequests().RaiseTopmost(window);
  return 1;
}

HINSTANCE ShellExecuteA(HWND, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR, int) {
  // Values up to 32 report failure, as the system's do: 2 for "not found", 31 for "no handler".
  if (!verb || std::strcmp(verb, "open") != 0) return reinterpret_cast<HINSTANCE>(31);
  if (!file || !*file) return reinterpret_cast<HINSTANCE>(2);
  ui::CurrentDesktopRequests().OpenDocument(file);
  return reinterpret_cast<HINSTANCE>(33);
}
#endif
