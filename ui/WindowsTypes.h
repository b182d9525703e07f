#pragma once
// The handle and value types of the Windows functions the window names: the system's own in a
// Windows build, stand-ins with the same meaning elsewhere.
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
inline constexpr LONG WS_EX_TOPMOST = 0x00000008;
inline constexpr LONG WS_EX_TOOLWINDOW = 0x00000080;
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1));
inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr int SW_SHOW = 5;
#endif
