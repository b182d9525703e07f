// The forms' and labels' window procedures: the system's messages turned into the layer's events.
#include <windowsx.h>

#include "Guard.h"
#include "ModalBox.h"
#include "MouseInput.h"
#include "Win32Backend.h"

namespace win32 {
namespace {

constexpr UINT kActivateModal = WM_APP + 1;  // to a form: hand activation to the open dialog

TMouseButton ButtonOf(UINT message) {
  switch (message) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
      return mbRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_MBUTTONUP:
      return mbMiddle;
    default:
      return mbLeft;
  }
}

// The message's keys and buttons held; Alt is not among them, and is asked of the system.
TShiftState ShiftOf(WPARAM keys) {
  constexpr ui::ShiftBits bits{MK_SHIFT, 0, MK_CONTROL, MK_LBUTTON, MK_MBUTTON, MK_RBUTTON};
  return ui::ShiftFromBits(static_cast<unsigned>(keys), bits) |
         (GetKeyState(VK_MENU) < 0 ? ssAlt : 0u);
}

}  // namespace

LRESULT CALLBACK Win32Backend::FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return TheBackend().FormMessage(window, message, wParam, lParam);
}

LRESULT Win32Backend::FormMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto found = forms_.find(window);
  if (found == forms_.end()) return DefWindowProcA(window, message, wParam, lParam);
  Form& form = found->second;
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(window, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, form.background);
      return 1;
    }
    case WM_CLOSE:
      form.events->NativeCloseRequest();
      return 0;
    // The system's own menu of the form is open (wParam FALSE). Our popup menu counts itself
    // (PopupOpen): under Wine its loop's end is told even when its start is not (TPM_NONOTIFY).
    case WM_ENTERMENULOOP:
      if (!wParam) ++popupsOpen_;
      break;
    case WM_EXITMENULOOP:
      if (!wParam) --popupsOpen_;
      break;
    case WM_WINDOWPOSCHANGING:
      PositionChanging(window, *reinterpret_cast<WINDOWPOS*>(lParam));
      break;
    case WM_WINDOWPOSCHANGED:
      PositionChanged(window, *reinterpret_cast<const WINDOWPOS*>(lParam));
      break;
    case WM_GETDPISCALEDSIZE: {
      // The size at the new density, for the rectangle WM_DPICHANGED then suggests.
      const RECT frame = Frame(form.look, static_cast<int>(wParam),
                               static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
      *reinterpret_cast<SIZE*>(lParam) = SIZE{frame.right - frame.left, frame.bottom - frame.top};
      return TRUE;
    }
    case WM_DPICHANGED:
      // A font the system refuses is reported like a handler's error.
      ui::Guarded([&] {
        DpiChanged(window, form, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      });
      return 0;
    case WM_ACTIVATE:
      // Activated while a box is open, as by a click: the box keeps the keyboard (ModalBox.h).
      // Handed on once this activation is over.
      if (LOWORD(wParam) != WA_INACTIVE && ui::ABoxIsOpen())
        PostMessageA(window, kActivateModal, 0, 0);
      break;
    case kActivateModal:
      if (ui::ABoxIsOpen())
        if (const HWND dialog = OpenDialog()) SetForegroundWindow(dialog);
      return 0;
    case WM_CAPTURECHANGED:
      // Another window took the pointer while a button was held: the press is over for us.
      if (!releasingCapture_ && reinterpret_cast<HWND>(lParam) != window) {
        POINT point;
        GetCursorPos(&point);
        const POINT client = ClientUnits(form, point);
        form.events->NativeMouseUp(mbLeft, 0, client.x, client.y);
      }
      return 0;
    case WM_NCDESTROY:
      RemovePropA(window, kFormMark);
      if (form.background) DeleteObject(form.background);
      if (lastMouseForm_ == window) lastMouseForm_ = nullptr;
      forms_.erase(found);
      break;
    default:
      if (MouseMessage(window, message, wParam, lParam)) return 0;
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool Win32Backend::MouseMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const Form& form = forms_.at(window);
  ui::NativeEvents* events = form.events;
  // The message's own client coordinates, right wherever the system has put the window, back on
  // the screen, and from there in the layer's units.
  POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ClientToScreen(window, &screen);
  const POINT client = ClientUnits(form, screen);
  const int x = client.x, y = client.y;
  const TShiftState shift = ShiftOf(wParam);
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
      lastMouseForm_ = window;
      // Moves and the release keep coming while the button is held, also outside the window.
      SetCapture(window);
      const bool second =
          message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
      events->NativeMouseDown(ButtonOf(message), ui::PressShift(shift, ButtonOf(message), second),
                              x, y);
      return true;
    }
    case WM_MOUSEMOVE:
      events->NativeMouseMove(shift, x, y);
      return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      lastMouseForm_ = window;
      // Capture ends before the release is reported: the release may open a menu.
      if (ui::CaptureEnds(shift) && GetCapture() == window) {
        releasingCapture_ = true;
        ReleaseCapture();
        releasingCapture_ = false;
      }
      events->NativeMouseUp(ButtonOf(message), ui::ReleaseShift(shift, ButtonOf(message)), x, y);
      return true;
    default:
      return false;
  }
}

LRESULT CALLBACK Win32Backend::LabelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32Backend& backend = TheBackend();
  switch (message) {
    case WM_NCHITTEST:
      return HTTRANSPARENT;  // the mouse belongs to the form, which routes it to its controls
    case WM_ERASEBKGND:
      return 1;  // painted with the text
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      backend.PaintLabel(window, dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      backend.PaintLabel(window, reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_NCDESTROY: {
      const auto found = backend.labels_.find(window);
      if (found != backend.labels_.end()) {
        if (found->second.font) DeleteObject(found->second.font);
        backend.labels_.erase(found);
      }
      break;
    }
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace win32
