#pragma once
// The look a desktop's settings ask for, as a rule over the values read from it: the font named as
// GTK and Pango name fonts, light or dark from the theme, and the text size at the desktop's font
// density. The Linux program reads the values from XSETTINGS; with none read, the plain defaults
// (fontconfig's sans-serif at the size the program always had, light).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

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

// The settings the look is taken from, each as read, or nothing when the desktop does not name it
// (or names it with a value of another type).
struct DesktopSettings {
  std::optional<std::string> fontName;     // Gtk/FontName
  std::optional<std::int32_t> xftDpi;      // Xft/DPI, in 1024ths of a dot per inch
  std::optional<std::string> themeName;    // Net/ThemeName
  std::optional<std::int32_t> preferDark;  // Gtk/ApplicationPreferDarkTheme
};

// A font named as GTK and Pango name it: "Cantarell 11", "Noto Sans Bold Italic 10",
// "DejaVu Sans, Book 9" (a family list, style words, the size in points last).
DesktopFont FontFromName(std::string_view name);

// Whether a theme name is a dark variant: "Adwaita-dark", "Breeze-Dark", "Adwaita:dark" are;
// "Arc-Darker" (light, with dark title bars) is not.
bool IsDarkTheme(std::string_view themeName);

// The look the settings ask for: the font by its name, the density when it is above 0, and dark
// when the theme is a dark variant or the preference for dark is set. No settings at all: the
// defaults.
DesktopLook LookFromSettings(const std::optional<DesktopSettings>& settings);

// The text size in pixels: the desktop's points at its font density (or at the display's, 96 DPI
// times the scale, when it names none); without a size, the 14 pixels at 96 DPI the program always
// had, scaled.
int TextPixels(const DesktopLook& look, double displayScale);

}  // namespace ui
