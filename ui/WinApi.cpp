// The Windows functions the window calls, for builds on other systems.
#include "WinApi.h"

#ifndef _WIN32
#include <cstring>
#include <map>

#include "Backend.h"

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
  ui::CurrentBackend().SetExStyle(window, static_cast<std::uint32_t>(value));
  return previous;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int, int, int, int, UINT flags) {
  constexpr UINT keepPlace = SWP_NOMOVE | SWP_NOSIZE;
  if (!window || insertAfter != HWND_TOPMOST || (flags & keepPlace) != keepPlace) return 0;
  ui::CurrentBackend().RaiseTopmost(window);
  return 1;
}

HINSTANCE ShellExecuteA(HWND, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR, int) {
  // Values up to 32 report failure, as the system's do: 2 for "not found", 31 for "no handler".
  if (!verb || std::strcmp(verb, "open") != 0) return reinterpret_cast<HINSTANCE>(31);
  if (!file || !*file) return reinterpret_cast<HINSTANCE>(2);
  ui::CurrentBackend().OpenDocument(file);
  return reinterpret_cast<HINSTANCE>(33);
}
#endif
