// The floor the Windows clock is measured against: a bare Win32 window of the clock's size, made
// with CreateWindowEx, and a timer that counts down once a second and paints the count.
#include <windows.h>

#include <cstdio>

namespace {
int secondsLeft = 25 * 60;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      --secondsLeft;
      InvalidateRect(window, nullptr, TRUE);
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

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = "DorvaneFloor";
  RegisterClassA(&windowClass);
  const int width = 60, height = 24;
  HWND window =
      CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "DorvaneFloor", "floor", WS_POPUP,
                      GetSystemMetrics(SM_CXSCREEN) - width, GetSystemMetrics(SM_CYSCREEN) - height,
                      width, height, nullptr, nullptr, instance, nullptr);
  ShowWindow(window, SW_SHOW);
  SetTimer(window, 1, 1000, nullptr);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  return 0;
}
