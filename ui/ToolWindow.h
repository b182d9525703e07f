#pragma once
// Which windows carry the tool-window style: the rule every backend carries out. The window sets
// WS_EX_TOOLWINDOW on the application window; every form the application owns follows it, so that
// the forms (the windows a user sees) stay out of the taskbar, the pager and the task switcher.
// The rest of a form's style is its own. The boxes and the menu are the system's.
#include <cstdint>

namespace ui {

// A form's extended style once it follows the application window's.
std::uint32_t FormExStyleFollowing(std::uint32_t formExStyle, std::uint32_t applicationExStyle);

}  // namespace ui
