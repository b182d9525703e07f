#pragma once
// Fetches the desktop's settings from its XSETTINGS manager: the owner of the _XSETTINGS_S<screen>
// selection and its window's _XSETTINGS_SETTINGS property, one property read.
#include <X11/Xlib.h>

#include <optional>

#include "XSettings.h"

namespace fltk_backend {

// The settings of the screen's settings manager, read now; nothing when no manager runs (or its
// window went away while it was read) or what it holds cannot be read.
std::optional<XSettingsMap> ReadXSettings(Display* display, int screen);

}  // namespace fltk_backend
