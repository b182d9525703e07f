#pragma once
// What a form's new look asks of its window, decided once for every backend, in the order each
// carries it out: the background, the frame, the extended styles and the see-through attributes
// they ask for, the place (which carries out a restack and a new frame too), the caption; on X the
// window manager's hints. A window just made (fresh) is compared with the plain look (FormLook{})
// and is given its background, see-through attributes, place and stacking whatever they are.
#include <cstdint>
#include <optional>

#include "Backend.h"
#include "WindowsTypes.h"

namespace ui {

// The extended styles a form's look decides; a backend keeps the window's others as they are.
inline constexpr std::uint32_t kLookExStyles =
    static_cast<std::uint32_t>(WS_EX_TOPMOST) | static_cast<std::uint32_t>(WS_EX_LAYERED);
// Those the look has: on top, and layered when blended or keyed.
std::uint32_t LookExStyle(const FormLook& look);

struct FormPlan {
  bool Recolour = false;      // the background made anew and the window painted again
  bool Reframe = false;       // the style with or without a frame, and the frame drawn anew
  std::uint32_t ExStyle = 0;  // LookExStyle
  bool SeeThrough = false;    // the layered window's opacity and colour key written again
  // Restacked into the windows that stay on top (true) or out of them; none: left where it is.
  std::optional<bool> Topmost = std::nullopt;
  bool Place = false;  // moved and sized at the look's place, with the restack and the new frame
  bool Caption = false;
  bool ManagerHints = false;  // X: the window manager's state and the opacity written again
};
FormPlan PlanForm(const FormLook& before, const FormLook& now, bool fresh);

// X: what a form's shown window asks of the window manager. A window that no window manager
// manages (Unmanaged) is named by the program itself, for the desktop's tools to find; a managed
// one asks to stay above as the look says, and to be left out of the taskbar and the pager while
// it follows the application window's tool-window style (ToolWindow.h).
struct ManagerHints {
  bool Named = false;
  bool OnTop = false, SkipTaskbar = false, SkipPager = false;  // a managed window's state
  // The whole window's opacity as a fraction of 0xFFFFFFFF; none for an opaque window.
  std::optional<std::uint32_t> Opacity = std::nullopt;
};
ManagerHints HintsFor(const FormLook& look, bool unmanaged, bool toolWindow);

}  // namespace ui
