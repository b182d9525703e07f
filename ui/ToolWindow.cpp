/*
 * Merges two extended styles by mask: the tool-window bit comes from the application's, the rest
 * from the form's.
 */
#include "ToolWindow.h"

#include "WindowsTypes.h"

std::uint32_t ui::FormExStyleFollowing(std::uint32_t formExStyle,
                                       std::uint32_t applicationExStyle) {
  constexpr auto tool = static_cast<std::uint32_t>(WS_EX_TOOLWINDOW);
  return (formExStyle & ~tool) | (applicationExStyle & tool);
}
