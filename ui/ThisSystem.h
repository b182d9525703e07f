#pragma once
// The system whose program this build makes: the one place where the layer's per-system rules
// (Stacking.h) and the window tests' fake desktop ask it.
namespace ui {

enum class System { Windows, X11 };

#ifdef _WIN32
inline constexpr System kThisSystem = System::Windows;
#else
inline constexpr System kThisSystem = System::X11;
#endif

}  // namespace ui
