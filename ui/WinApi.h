#pragma once
// The few Windows functions the window calls by name. A Windows build uses the system's own; other
// builds get these, with the meaning the window relies on and no more.
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <cstdint>

struct HWND__;
using HWND = HWND__*;
using LONG = std::int32_t;
using UINT = unsigned int;
using BOOL = int;
using HINSTANCE = void*;
using LPCSTR = const char*;

inline constexpr int GWL_EXSTYLE = -20;
inline constexpr LONG WS_EX_TOOLWINDOW = 0x00000080;
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1));
inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr int SW_SHOW = 5;

// The extended style last set on the window (0 at first). WS_EX_TOOLWINDOW keeps the window and
// the windows it owns out of the taskbar, pager and task switcher.
LONG GetWindowLongA(HWND window, int index);
LONG SetWindowLongA(HWND window, int index, LONG value);
// With HWND_TOPMOST and SWP_NOMOVE | SWP_NOSIZE: back on top of all windows, without taking the
// keyboard focus. Other requests are not supported and fail.
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
#endif

// "open" with an address: the desktop's default browser, started without a shell. Returns a
// value above 32 on success, as the system does. On Windows the system's own, loaded at the first
// call (shellapi.h's declaration is not used).
HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                        int show);

#include "Property.h"

// SetWindowPos as the window calls it, with a form's Handle: the same request, except that within
// a batch of ticks (UpdateBatch.h) only the last one per window reaches the system, when the batch
// ends. Returns the system's answer, or TRUE for a request that waits.
BOOL SetWindowPos(const Getter<HWND>& window, HWND insertAfter, int x, int y, int cx, int cy,
                  UINT flags);
