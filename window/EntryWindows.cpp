#include <cstdlib>

#include "Dorvane.h"
#include "WinApi.h"
// After WinApi.h, which sets up windows.h for the whole program.
#include <objbase.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // ShellExecute, which opens the help page, asks its caller for an apartment-threaded COM with
  // OLE1 DDE off: some browsers' handlers fail silently without it. Without COM the program still
  // runs; only such a handler may refuse.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  // A program without a console answers its command line in a message box.
  const auto box = [](UINT icon) {
    return [icon](const std::string& text) {
      MessageBoxA(nullptr, text.c_str(), "Dorvane", MB_OK | icon);
    };
  };
  const int result = RunDorvane(std::vector<std::string>(__argv, __argv + __argc),
                                {box(MB_ICONINFORMATION), box(MB_ICONERROR)});
  if (SUCCEEDED(com)) CoUninitialize();
  return result;
}
