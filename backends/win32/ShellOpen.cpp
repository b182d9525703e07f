// Opening an address with the system's ShellExecuteA, shell32 and COM loaded at the first call: the
// help page is opened seldom, and loading shell32 and ole32 (and the DLLs they need) and starting
// COM made up most of the time the program took to start under Wine beyond a bare window that also
// puts itself on top each second.
#include "ShellOpen.h"

#include "SystemFunction.h"
// After windows.h (System.h), which objbase.h needs first.
#include <objbase.h>

#include <cstdint>

namespace {
// shellapi.h's declaration (the header is not included: the program's own ShellExecuteA, which
// hands the request to the backend, has the same name).
using ShellExecuteFunction = HINSTANCE WINAPI(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
using CoInitializeExFunction = decltype(::CoInitializeEx);
using CoUninitializeFunction = decltype(::CoUninitialize);

// ShellExecute asks its caller for an apartment-threaded COM with OLE1 DDE off: some browsers'
// handlers fail silently without it. It is set up on the window's thread at the first call and
// ended when the program ends. Without COM the page may still open; only such a handler may
// refuse.
class ComForShellExecute {
 public:
  ComForShellExecute() {
    if (auto* initialize = win32::Lookup<CoInitializeExFunction>("ole32.dll", "CoInitializeEx"))
      started_ = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
  }
  ~ComForShellExecute() {
    if (!started_) return;
    if (auto* end = win32::Lookup<CoUninitializeFunction>("ole32.dll", "CoUninitialize")) end();
  }
  ComForShellExecute(const ComForShellExecute&) = delete;
  ComForShellExecute& operator=(const ComForShellExecute&) = delete;

 private:
  bool started_ = false;
};
}  // namespace

bool win32::OpenWithShell(const std::string& address) {
  static const ComForShellExecute com;
  static ShellExecuteFunction* const shellExecute =
      Lookup<ShellExecuteFunction>("shell32.dll", "ShellExecuteA");
  if (!shellExecute) return false;
  const HINSTANCE result =
      shellExecute(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOW);
  // Values up to 32 are the system's failures.
  return reinterpret_cast<std::intptr_t>(result) > 32;
}
