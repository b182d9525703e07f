#include "XResources.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace fltk_backend {

namespace {
constexpr double kMaxScale = 4;  // 384 DPI: a larger setting is a mistake, not a display

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
}  // namespace

double ScaleFromResources(const std::string& resources) {
  // Split by hand: a string stream would link the C++ library's locale machinery into the
  // program, half of its code.
  std::string value;
  bool found = false;
  for (std::string_view rest = resources; !rest.empty();) {
    const auto end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || Trimmed(line.substr(0, colon)) != "Xft.dpi") continue;
    value = Trimmed(line.substr(colon + 1));  // the last setting wins, as with xrdb
    found = true;
  }
  if (!found || value.empty()) return 1;
  char* end = nullptr;
  const double dpi = std::strtod(value.c_str(), &end);
  if (*end != '\0' || !std::isfinite(dpi) || dpi <= 0) return 1;
  const double quarters = std::round(dpi / 96 * 4) / 4;
  return std::clamp(quarters, 1.0, kMaxScale);
}

}  // namespace fltk_backend
