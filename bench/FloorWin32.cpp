// The floors the Windows clock is measured against: a bare Win32 window of the clock's size, made
// with CreateWindowEx, and a timer that counts down once a second and paints the count.
//
//   dorvane_floor.exe [raise] [place N]
//     raise    also puts the window back on top each second, with the same SetWindowPos call as
//              the clock: what that call costs by itself
//     place N  N window widths left of the bottom-right corner (default 0), so that floors counting
//              beside the clock are not covered by it (a covered window's drawing is not seen)
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {
int secondsLeft = 25 * 60;
bool raise = false;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      --secondsLeft;
      InvalidateRect(window, nullptr, TRUE);
      if (raise) SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      char text[16];
      const int shown = secondsLeft < 0 ? -secondsLeft : secondsLeft;
      const int length = std::snprintf(text, sizeof text, "%d:%02d", shown / 60, shown % 60);
      TextOutA(dc, 8, 4, text, length);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  raise = std::strstr(commandLine, "raise") != nullptr;
  int place = 0;
  if (const char* found = std::strstr(commandLine, "place ")) std::sscanf(found + 6, "%d", &place);
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = "DorvaneFloor";
  if (!RegisterClassA(&windowClass)) return 1;
  const int width = 60, height = 24;
  HWND window = CreateWindowExA(
      WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "DorvaneFloor", raise ? "raising floor" : "floor", WS_POPUP,
      GetSystemMetrics(SM_CXSCREEN) - (place + 1) * width, GetSystemMetrics(SM_CYSCREEN) - height,
      width, height, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, SW_SHOW);
  if (!SetTimer(window, 1, 1000, nullptr)) return 1;
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  return 0;
}
