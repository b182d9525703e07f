#pragma once
// How the menu and the boxes look on this desktop: in its font, light or dark as it is. Read from
// the desktop's settings (XSETTINGS); the plain defaults (fontconfig's sans-serif at the size the
// program always had, light) when no settings manager runs.
#include <optional>
#include <string>
#include <string_view>

#include "XSettings.h"

namespace fltk_backend {

struct DesktopFont {
  std::string family = "sans-serif";  // a fontconfig family
  bool bold = false, italic = false;
  double points = 0;  // 0: the desktop names no size
  bool operator==(const DesktopFont&) const = default;
};

struct DesktopLook {
  DesktopFont font;
  double dpi = 0;  // the desktop's font density (Xft/DPI); 0 when it names none
  bool dark = false;
};

// A font named as GTK and Pango name it: "Cantarell 11", "Noto Sans Bold Italic 10",
// "DejaVu Sans, Book 9" (a family list, style words, the size in points last).
DesktopFont FontFromName(std::string_view name);

// Whether a theme name is a dark variant: "Adwaita-dark", "Breeze-Dark", "Adwaita:dark" are;
// "Arc-Darker" (light, with dark title bars) is not.
bool IsDarkTheme(std::string_view themeName);

// The look the settings ask for: Gtk/FontName, Xft/DPI, and dark when Net/ThemeName is a dark
// variant or Gtk/ApplicationPreferDarkTheme is set.
DesktopLook LookFromSettings(const std::optional<XSettingsMap>& settings);

// The text size in pixels: the desktop's points at its font density (or at the display's, 96 DPI
// times the scale, when it names none); without a size, the 14 pixels at 96 DPI the program always
// had, scaled.
int TextPixels(const DesktopLook& look, double displayScale);

}  // namespace fltk_backend
