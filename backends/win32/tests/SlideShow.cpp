// A presentation program's slide show, for the end-to-end tests under Wine: a white, borderless,
// always-on-top window over the whole primary monitor that takes the top back as PowerPoint's
// does: whenever it is activated, and at every slide the presenter moves on to (a click or the
// space bar, right arrow or page down), it asks SetWindowPos(HWND_TOPMOST) and brings itself to
// the front.
//
// Its title tells the tests what happened, as "Slide N on top" or "Slide N under CLASS": the
// number of slides shown so far, and which window, if any, Windows still stacked above it right
// after its last SetWindowPos.
#include <windows.h>

#include <cstdio>

namespace {

int slide = 1;

void TakeTheTop(HWND window) {
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  HWND above = GetTopWindow(nullptr);
  while (above && above != window && !IsWindowVisible(above)) above = GetWindow(above, GW_HWNDNEXT);
  char title[128] = {};
  if (above == window) {
    std::snprintf(title, sizeof title, "Slide %d on top", slide);
  } else {
    char name[64] = {};
    GetClassNameA(above, name, sizeof name);
    std::snprintf(title, sizeof title, "Slide %d under %s", slide, name);
  }
  SetWindowTextA(window, title);
}

void NextSlide(HWND window) {
  ++slide;
  TakeTheTop(window);
  SetForegroundWindow(window);
}

LRESULT CALLBACK SlideShowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) TakeTheTop(window);
      break;
    case WM_ACTIVATEAPP:
      if (wParam) TakeTheTop(window);
      break;
    case WM_LBUTTONDOWN:
      NextSlide(window);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE || wParam == VK_RIGHT || wParam == VK_NEXT) NextSlide(window);
      if (wParam == VK_ESCAPE) DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = SlideShowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = "SlideShow";
  if (!RegisterClassA(&windowClass)) return 1;
  const HWND window =
      CreateWindowExA(WS_EX_TOPMOST, windowClass.lpszClassName, "Slide 1", WS_POPUP, 0, 0,
                      GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr,
                      nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
