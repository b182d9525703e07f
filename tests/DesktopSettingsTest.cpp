// The look a desktop's settings ask for (ui::DesktopSettings): the font read from its name, light
// or dark from the theme, which settings win, and the text size.
#include <gtest/gtest.h>

#include "DesktopSettings.h"

namespace {
using ui::DesktopFont;
using ui::DesktopSettings;

struct FontCase {
  const char* name;
  DesktopFont font;
};

TEST(DesktopFontName, IsReadAsGtkAndPangoNameFonts) {
  const FontCase cases[] = {
      {"Cantarell 11", {"Cantarell", false, false, 11}},
      {"Noto Sans Bold Italic 10", {"Noto Sans", true, true, 10}},
      {"Ubuntu Medium 11", {"Ubuntu", false, false, 11}},
      {"Noto Sans Semi-Bold 9.5", {"Noto Sans", true, false, 9.5}},
      {"DejaVu Sans, Book 9", {"DejaVu Sans", false, false, 9}},
      {"Noto Sans,Cantarell 10", {"Noto Sans", false, false, 10}},
      {"Sans 12px", {"Sans", false, false, 9}},
      {"Monospace", {"Monospace", false, false, 0}},
      {"Bold 11", {"Bold", false, false, 11}},  // a family named by a style word alone
      {"", {"sans-serif", false, false, 0}},
      {"  11", {"sans-serif", false, false, 11}},
      {"Sans 0", {"Sans 0", false, false, 0}},  // no size: a word of the name
  };
  for (const FontCase& c : cases) {
    const DesktopFont font = ui::FontFromName(c.name);
    EXPECT_EQ(font.family, c.font.family) << c.name;
    EXPECT_EQ(font.bold, c.font.bold) << c.name;
    EXPECT_EQ(font.italic, c.font.italic) << c.name;
    EXPECT_DOUBLE_EQ(font.points, c.font.points) << c.name;
  }
}

TEST(DesktopTheme, DarkWhenItsNameHasDarkAsAWord) {
  for (const char* dark : {"Adwaita-dark", "Breeze-Dark", "Adwaita:dark", "Yaru-dark", "Dark",
                           "Materia-dark-compact", "HighContrastInverse"})
    EXPECT_TRUE(ui::IsDarkTheme(dark)) << dark;
  for (const char* light : {"Adwaita", "Arc-Darker", "Darkling", "Breeze", "HighContrast", ""})
    EXPECT_FALSE(ui::IsDarkTheme(light)) << light;
}

TEST(DesktopTheme, TextSizeIsTheFontsPointsAtTheDesktopsDensity) {
  ui::DesktopLook look;
  EXPECT_EQ(ui::TextPixels(look, 1), 14) << "no size named: the size it always had";
  EXPECT_EQ(ui::TextPixels(look, 2), 28);
  look.font.points = 11;
  EXPECT_EQ(ui::TextPixels(look, 1), 15);  // 14.7 pixels at 96 DPI
  EXPECT_EQ(ui::TextPixels(look, 2), 29);  // no Xft/DPI: the display's scale
  look.dpi = 144;
  EXPECT_EQ(ui::TextPixels(look, 1), 22);  // Xft/DPI over the display's scale
}

TEST(DesktopTheme, TheSettingsThatAreThereDecideAndTheRestKeepTheirDefaults) {
  const struct {
    const char* what;
    std::optional<DesktopSettings> settings;
    bool dark;
    double dpi;
    DesktopFont font;
  } cases[] = {
      {"no settings", std::nullopt, false, 0, {}},
      {"none named", DesktopSettings{}, false, 0, {}},
      {"a dark theme", DesktopSettings{{}, {}, "Adwaita-dark", {}}, true, 0, {}},
      {"a dark theme, dark not preferred", DesktopSettings{{}, {}, "Breeze-Dark", 0}, true, 0, {}},
      {"dark preferred over a light theme", DesktopSettings{{}, {}, "Adwaita", 1}, true, 0, {}},
      {"dark preferred, no theme", DesktopSettings{{}, {}, {}, 1}, true, 0, {}},
      {"a light theme", DesktopSettings{{}, {}, "Adwaita", 0}, false, 0, {}},
      {"a density", DesktopSettings{{}, 144 * 1024, {}, {}}, false, 144, {}},
      {"a density of 0", DesktopSettings{{}, 0, {}, {}}, false, 0, {}},
      {"a negative density", DesktopSettings{{}, -96 * 1024, {}, {}}, false, 0, {}},
      {"a font",
       DesktopSettings{"Cantarell 11", {}, {}, {}},
       false,
       0,
       {"Cantarell", false, false, 11}},
  };
  for (const auto& c : cases) {
    const ui::DesktopLook look = ui::LookFromSettings(c.settings);
    EXPECT_EQ(look.dark, c.dark) << c.what;
    EXPECT_DOUBLE_EQ(look.dpi, c.dpi) << c.what;
    EXPECT_EQ(look.font, c.font) << c.what;
  }
}

}  // namespace
