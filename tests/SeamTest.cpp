// The window reaches the system only through the layer: the Windows functions it names take a
// component's Handle, and a call with a raw window handle does not compile, in the Windows build
// (where the system's own functions of those names exist) as elsewhere. Checked as the window's
// sources are compiled, with the headers they include.
#include "Unit1.h"
#include "WinApi.h"

namespace {

template <class Window>
concept RaisesWith = requires(const Window& window) {
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
};
template <class Window>
concept ReadsTheStyleWith = requires(const Window& window) {
  GetWindowLongA(window, GWL_EXSTYLE);
};
template <class Window>
concept SetsTheStyleWith = requires(const Window& window) {
  SetWindowLongA(window, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
};

static_assert(RaisesWith<Getter<HWND>> && ReadsTheStyleWith<Getter<HWND>> &&
                  SetsTheStyleWith<Getter<HWND>>,
              "the window's calls with a component's Handle reach the layer");
static_assert(!RaisesWith<HWND>, "SetWindowPos with a raw handle would go past the layer");
static_assert(!ReadsTheStyleWith<HWND>, "GetWindowLongA with a raw handle would go past the layer");
static_assert(!SetsTheStyleWith<HWND>, "SetWindowLongA with a raw handle would go past the layer");

}  // namespace
