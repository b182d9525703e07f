#pragma once
// What a Windows build asks of the system through its own functions (GetWindowLongA and friends in
// WinApi.h), answered on other systems by the backend. Only the backends of those builds implement
// it, and they define ui::CurrentDesktopRequests() beside ui::CurrentBackend().
#include <cstdint>
#include <string>

#include "WinApi.h"

namespace ui {

class DesktopRequests {
 public:
  // WS_EX_TOOLWINDOW on the application window keeps its forms out of the taskbar and switcher.
  virtual void SetExStyle(HWND window, std::uint32_t exStyle) = 0;
  // On top of all windows, without taking the keyboard focus.
  virtual void RaiseTopmost(HWND window) = 0;
  // The desktop's default browser, started without a shell.
  virtual void OpenDocument(const std::string& address) = 0;

 protected:
  ~DesktopRequests() = default;
};

DesktopRequests& CurrentDesktopRequests();

}  // namespace ui
