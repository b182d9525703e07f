#pragma once
// How the menu and the boxes look on this desktop: in its font, light or dark as it is. Read from
// the desktop's settings (XSETTINGS); the look they ask for is the layer's rule (ui::DesktopLook).
#include <optional>

#include "DesktopSettings.h"
#include "XSettings.h"

namespace fltk_backend {

using ui::DesktopFont;
using ui::DesktopLook;
using ui::TextPixels;

// The look the settings ask for: Gtk/FontName, Xft/DPI, Net/ThemeName and
// Gtk/ApplicationPreferDarkTheme, each taken when it has its type (ui::LookFromSettings).
DesktopLook LookFromSettings(const std::optional<XSettingsMap>& settings);

}  // namespace fltk_backend
