// ShellExecuteA, the system's own, with shell32 and COM loaded at the first call: the help page
// is opened seldom, and loading shell32 and ole32 (and the DLLs they need) and starting COM made
// up most of the time the program took to start under Wine beyond a bare window that also puts
// itself on top each second.
#include "SystemFunction.h"
#include "WinApi.h"
// After WinApi.h, which sets up windows.h for the whole program.
#include <objbase.h>

#include <cstdint>

namespace {
// shellapi.h's declaration, which WinApi.h's own stands in for.
using ShellExecuteFunction = HINSTANCE WINAPI(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
using CoInitializeExFunction = decltype(::CoInitializeEx);
using CoUninitializeFunction = decltype(::CoUninitialize);
// What ShellExecute returns when a DLL it needs is missing (shellapi.h's SE_ERR_DLLNOTFOUND).
constexpr std::intptr_t kDllNotFound = 32;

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

HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                        int show) {
  static const ComForShellExecute com;
  static ShellExecuteFunction* const shellExecute =
      win32::Lookup<ShellExecuteFunction>("shell32.dll", "ShellExecuteA");
  if (!shellExecute) return reinterpret_cast<HINSTANCE>(kDllNotFound);
  return shellExecute(owner, verb, file, parameters, directory, show);
}
