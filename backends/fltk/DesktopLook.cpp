/*
 * Picks four desktop settings out of the map by name and type, and leaves the look to the layer's
 * rule.
 */
#include "DesktopLook.h"

namespace fltk_backend {

namespace {
template <typename T>
std::optional<T> Find(const XSettingsMap& settings, const char* name) {
  const auto found = settings.find(name);
  if (found == settings.end()) return std::nullopt;
  // Null when the value has another type, so a string under Xft/DPI counts as missing.
  const T* value = std::get_if<T>(&found->second);
  return value ? std::optional<T>(*value) : std::nullopt;
}
}  // namespace

DesktopLook LookFromSettings(const std::optional<XSettingsMap>& settings) {
  // No map at all is passed on as such, distinct from a map lacking these names.
  if (!settings) return ui::LookFromSettings(std::nullopt);
  return ui::LookFromSettings(ui::DesktopSettings{
      Find<std::string>(*settings, "Gtk/FontName"), Find<std::int32_t>(*settings, "Xft/DPI"),
      Find<std::string>(*settings, "Net/ThemeName"),
      Find<std::int32_t>(*settings, "Gtk/ApplicationPreferDarkTheme")});
}

}  // namespace fltk_backend
