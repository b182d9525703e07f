#include "DesktopSettings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace ui {

namespace {
constexpr double kDefaultPixels = 14;  // the boxes' and menu's normal size, at 96 DPI
constexpr double kMaxPoints = 72;      // a larger size is a mistake, not a desktop's font
// A desktop serves Xft/DPI in 1024ths of a dot per inch.
constexpr double kDpiUnit = 1024;

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    const std::size_t start = at;
    while (at < text.size() && !IsSpace(text[at])) ++at;
    if (at > start) words.push_back(text.substr(start, at - start));
  }
  return words;
}

// Pango's style words; the bold and italic ones are the ones a font match can follow.
bool IsStyleWord(const std::string& word) {
  static constexpr std::array kWords = {
      "normal",         "roman",          "oblique",       "italic",          "small-caps",
      "thin",           "ultra-light",    "extra-light",   "light",           "semi-light",
      "demi-light",     "book",           "regular",       "medium",          "semi-bold",
      "demi-bold",      "bold",           "ultra-bold",    "extra-bold",      "heavy",
      "black",          "ultra-black",    "extra-black",   "ultra-condensed", "extra-condensed",
      "condensed",      "semi-condensed", "semi-expanded", "expanded",        "extra-expanded",
      "ultra-expanded", "not-rotated",    "south",         "upside-down",     "north"};
  return std::find(kWords.begin(), kWords.end(), word) != kWords.end();
}

// The size word: points, or pixels with "px" (taken at 96 DPI); 0 when it is no size.
double SizeInPoints(std::string_view word) {
  std::string text(word);
  double perUnit = 1;
  if (text.size() > 2 && text.ends_with("px")) {
    text.resize(text.size() - 2);
    perUnit = 72.0 / 96.0;
  }
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.'))
    return 0;
  char* end = nullptr;
  const double size = std::strtod(text.c_str(), &end);
  if (*end != '\0' || !(size > 0)) return 0;
  return std::min(size * perUnit, kMaxPoints);
}

}  // namespace

DesktopFont FontFromName(std::string_view name) {
  // As Pango reads it, from the end: the size, the style words, then the family list.
  std::vector<std::string_view> words = Words(name);
  DesktopFont font;
  if (!words.empty() && SizeInPoints(words.back()) > 0) {
    font.points = SizeInPoints(words.back());
    words.pop_back();
  }
  while (words.size() > 1 && IsStyleWord(Lower(words.back()))) {
    const std::string style = Lower(words.back());
    words.pop_back();
    if (style.ends_with("bold") || style == "heavy" || style.ends_with("black")) font.bold = true;
    if (style == "italic" || style == "oblique") font.italic = true;
  }
  // The first family of the list.
  std::string family;
  for (std::string_view word : words) {
    const std::size_t comma = word.find(',');
    if (!family.empty() && comma != 0) family += ' ';
    family += word.substr(0, comma);
    if (comma != std::string_view::npos) break;
  }
  if (!family.empty()) font.family = family;
  return font;
}

bool IsDarkTheme(std::string_view themeName) {
  // "dark" as a word of the name, wherever it comes: between letters it is part of another word.
  const std::string name = Lower(themeName);
  for (std::size_t at = name.find("dark"); at != std::string::npos;
       at = name.find("dark", at + 1)) {
    const bool wordStart = at == 0 || !std::isalpha(static_cast<unsigned char>(name[at - 1]));
    const bool wordEnd =
        at + 4 == name.size() || !std::isalpha(static_cast<unsigned char>(name[at + 4]));
    if (wordStart && wordEnd) return true;
  }
  return name == "highcontrastinverse";
}

DesktopLook LookFromSettings(const std::optional<DesktopSettings>& settings) {
  DesktopLook look;
  if (!settings) return look;
  if (settings->fontName) look.font = FontFromName(*settings->fontName);
  if (settings->xftDpi && *settings->xftDpi > 0) look.dpi = *settings->xftDpi / kDpiUnit;
  look.dark = (settings->themeName && IsDarkTheme(*settings->themeName)) ||
              (settings->preferDark && *settings->preferDark != 0);
  return look;
}

int TextPixels(const DesktopLook& look, double displayScale) {
  if (look.font.points <= 0) return static_cast<int>(std::lround(kDefaultPixels * displayScale));
  const double dpi = look.dpi > 0 ? look.dpi : 96 * displayScale;
  return std::max(1, static_cast<int>(std::lround(look.font.points * dpi / 72)));
}

}  // namespace ui
