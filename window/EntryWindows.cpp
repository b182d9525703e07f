#include <windows.h>

#include <cstdlib>

#include "Dorvane.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // A program without a console answers its command line in a message box.
  const auto box = [](UINT icon) {
    return [icon](const std::string& text) {
      MessageBoxA(nullptr, text.c_str(), "Dorvane", MB_OK | icon);
    };
  };
  return RunDorvane(std::vector<std::string>(__argv, __argv + __argc),
                    {box(MB_ICONINFORMATION), box(MB_ICONERROR)});
}
