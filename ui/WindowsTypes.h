#pragma once
// The handle and value types of the Windows functions the window names, and the constants it
// passes them: the system's own types in a Windows build, stand-ins with the same meaning
// elsewhere. Only the types: the system's functions of the same names as the layer's
// (SetWindowPos, GetWindowLongA, ...) stay out of sight of the window, so that a call with a raw
// handle fails to compile on every platform instead of going past the layer. A backend that
// makes the system's calls includes <windows.h> itself.
#ifdef _WIN32
#include <windef.h>  // NOMINMAX and WIN32_LEAN_AND_MEAN come from the build

#include <cstdint>
#else
#include <cstdint>

struct HWND__;
using HWND = HWND__*;
using LONG = std::int32_t;
using UINT = unsigned int;
using BOOL = int;
using HINSTANCE = void*;
using LPCSTR = const char*;
#endif

// Each is the system's own macro where <windows.h> came first.
#ifndef GWL_EXSTYLE
inline constexpr int GWL_EXSTYLE = -20;
#endif
#ifndef WS_EX_TOPMOST
inline constexpr LONG WS_EX_TOPMOST = 0x00000008;
#endif
#ifndef WS_EX_TOOLWINDOW
inline constexpr LONG WS_EX_TOOLWINDOW = 0x00000080;
#endif
#ifndef WS_EX_LAYERED
inline constexpr LONG WS_EX_LAYERED = 0x00080000;
#endif
#ifndef HWND_TOPMOST
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1));
#endif
#ifndef SWP_NOSIZE
inline constexpr UINT SWP_NOSIZE = 0x0001;
#endif
#ifndef SWP_NOMOVE
inline constexpr UINT SWP_NOMOVE = 0x0002;
#endif
#ifndef SW_SHOW
inline constexpr int SW_SHOW = 5;
#endif
