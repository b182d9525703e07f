#pragma once
// The few Windows functions the window calls by name, as the components provide them on every
// platform: each reaches the one backend (Backend.h), which on Windows makes the system's own
// call. They take a component's Handle, so the window's calls read as they would against the
// system, and mean what the window relies on and no more.
#include "Property.h"
#include "WindowsTypes.h"

// With GWL_EXSTYLE: the extended style last set on the window (0 at first), and setting it.
// WS_EX_TOOLWINDOW keeps the window and the windows it owns out of the taskbar, pager and task
// switcher. Other indexes are not supported and give 0.
LONG GetWindowLongA(const Getter<HWND>& window, int index);
LONG SetWindowLongA(const Getter<HWND>& window, int index, LONG value);

// With HWND_TOPMOST and SWP_NOMOVE | SWP_NOSIZE: back on top of all windows, without taking the
// keyboard focus and never over the program's own menu and boxes. Other requests are not
// supported and fail. Within a batch of ticks (UpdateBatch.h) only the last request per window
// reaches the system, when the batch ends; such a request returns TRUE.
BOOL SetWindowPos(const Getter<HWND>& window, HWND insertAfter, int x, int y, int cx, int cy,
                  UINT flags);

// "open" with an address: the desktop's default browser, started without a shell. Returns a
// value above 32 when the request was handed on, as the system does; 2 for no address, 31 for
// another verb. (On Windows shellapi.h's declaration is not used: the backend loads the system's
// own when the help page is first opened.)
HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                        int show);
