#pragma once
// The desktop's settings as X toolkits read them: the XSETTINGS manager (GNOME's, Xfce's and KDE's
// settings daemons run one) owns the _XSETTINGS_S<screen> selection and keeps the settings in its
// window's _XSETTINGS_SETTINGS property, in the small binary format read here (XSettingsReader
// fetches the property).
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace fltk_backend {

struct XSettingColour {
  std::uint16_t red = 0, green = 0, blue = 0, alpha = 0;
  bool operator==(const XSettingColour&) const = default;
};
using XSettingValue = std::variant<std::int32_t, std::string, XSettingColour>;
using XSettingsMap = std::map<std::string, XSettingValue>;

// The settings held in the property's bytes; nothing when the bytes do not hold what their header
// says (cut short, an unknown type, a count past the end).
std::optional<XSettingsMap> ParseXSettings(std::span<const unsigned char> bytes);

}  // namespace fltk_backend
