// The Windows functions the window calls, handed to the backend, with the per-tick raise batched.
#include "WinApi.h"

#include <cstdint>
#include <cstring>

#include "Backend.h"
#include "Forms.h"
#include "UpdateBatch.h"

LONG GetWindowLongA(const Getter<HWND>& window, int index) {
  if (index != GWL_EXSTYLE) return 0;
  const HWND handle = window();
  return handle ? static_cast<LONG>(ui::CurrentBackend().ExStyle(handle)) : 0;
}

LONG SetWindowLongA(const Getter<HWND>& window, int index, LONG value) {
  if (index != GWL_EXSTYLE) return 0;
  const HWND handle = window();
  if (!handle) return 0;
  ui::Backend& backend = ui::CurrentBackend();
  // Read before the new style is set, since the caller gets the old one back.
  const auto previous = static_cast<LONG>(backend.ExStyle(handle));
  backend.SetExStyle(handle, static_cast<std::uint32_t>(value));
  // Runs after SetExStyle, so the forms follow the new style; Application may still be null here.
  if (Application && handle == Application->Handle()) ui::EveryFormFollowsTheApplicationWindow();
  return previous;
}

BOOL SetWindowPos(const Getter<HWND>& window, HWND insertAfter, int, int, int, int, UINT flags) {
  constexpr UINT keepPlace = SWP_NOMOVE | SWP_NOSIZE;
  // Both flags must be present: SWP_NOMOVE alone returns 0. Further flags are accepted and
  // ignored.
  if (insertAfter != HWND_TOPMOST || (flags & keepPlace) != keepPlace) return 0;
  if (ui::UpdatesDeferred()) {
    // The getter's address is the key, so repeated requests through one getter end as one raise.
    // The handle is read only when the update runs, so the getter must live until then or have its
    // update cancelled.
    ui::DeferUpdate(&window, [&window] { ui::CurrentBackend().RaiseTopmost(window()); });
    return 1;
  }
  const HWND handle = window();
  if (!handle) return 0;
  ui::CurrentBackend().RaiseTopmost(handle);
  return 1;
}

HINSTANCE ShellExecuteA(HWND, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR, int) {
  // Values up to 32 report failure, as the system's do: 2 for "not found", 31 for "no handler".
  if (!verb || std::strcmp(verb, "open") != 0) return reinterpret_cast<HINSTANCE>(31);
  if (!file || !*file) return reinterpret_cast<HINSTANCE>(2);
  const bool handedOn = ui::CurrentBackend().OpenDocument(file);
  // 33 is the smallest value that callers read as success; a refusal by the backend gives the same
  // 31 as an unknown verb.
  return reinterpret_cast<HINSTANCE>(handedOn ? 33 : 31);
}
