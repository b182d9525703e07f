// The Linux program's menu and boxes in the desktop's look, as a settings manager serves it
// (xsettingsd here; GNOME's, Xfce's and KDE's settings daemons serve the same XSETTINGS): a light
// theme and font, then, while the program runs, a dark theme with another font and size; and the
// plain light look in sans-serif without a settings manager. Read from the windows' own pixels:
// the background, the contrast of the text to it, and the size of the text against the served
// font's own at that size. The Windows program's menu and boxes are Windows' own.
#include <gtest/gtest.h>

// After GoogleTest: Xlib defines macros (None, Bool) that its names would clash with.
#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "OnTheDesktop.h"
#include "Scenario.h"

namespace {
using namespace e2e;

struct Theme {
  const char* themeName;  // Net/ThemeName
  const char* family;     // Gtk/FontName's family, in an installed font (fonts-dejavu-core)
  int points;
  bool dark;
};
constexpr Theme kLight{"Adwaita", "DejaVu Serif", 15, false};
constexpr Theme kDark{"Adwaita-dark", "DejaVu Sans Mono", 12, true};
// Without a settings manager: fontconfig's sans-serif at 14 pixels, light.
constexpr Theme kNoManager{"", "sans-serif", 0, false};
constexpr double kPixelsOfNoManager = 14;
constexpr int kServedDpi = 96;

double PixelSize(const Theme& theme) {
  return theme.points > 0 ? theme.points * kServedDpi / 72.0 : kPixelsOfNoManager;
}

// xsettingsd serving a file of ours; it reads the file again on SIGHUP.
class SettingsManager {
 public:
  explicit SettingsManager(XSession& session)
      : session_(session),
        file_(std::filesystem::temp_directory_path() /
              ("dorvane-xsettings-" + std::to_string(getpid()))) {}
  ~SettingsManager() {
    manager_.Stop();
    std::filesystem::remove(file_);
  }

  // Serves the theme and waits until the settings manager's property holds it.
  void Serve(const Theme& theme) {
    const std::string font = std::string(theme.family) + " " + std::to_string(theme.points);
    std::ofstream(file_) << "Net/ThemeName \"" << theme.themeName << "\"\n"
                         << "Gtk/FontName \"" << font << "\"\n"
                         << "Xft/DPI " << kServedDpi * 1024 << "\n";
    if (manager_.Pid() < 0)
      manager_ = session_.Start({"xsettingsd", "-c", file_.string()});
    else
      kill(manager_.Pid(), SIGHUP);
    if (!WaitFor([&] { return Served().find(font) != std::string::npos; }))
      throw std::runtime_error("xsettingsd does not serve " + font);
  }

 private:
  // The bytes of the settings manager's property; empty while no manager runs.
  std::string Served() const {
    Display* display = session_.Dpy();
    const ::Window owner =
        XGetSelectionOwner(display, session_.Windows().AtomNamed("_XSETTINGS_S0"));
    if (owner == 0) return {};
    const Atom property = session_.Windows().AtomNamed("_XSETTINGS_SETTINGS");
    Atom type = 0;
    int format = 0;
    unsigned long length = 0, after = 0;
    unsigned char* data = nullptr;
    std::string bytes;
    if (XGetWindowProperty(display, owner, property, 0, 1 << 16, False, property, &type, &format,
                           &length, &after, &data) == Success &&
        data)
      bytes.assign(reinterpret_cast<const char*>(data), length);
    if (data) XFree(data);
    return bytes;
  }

  XSession& session_;
  std::filesystem::path file_;
  Process manager_;
};

// ---- reading the pixels ----

double Luminance(Rgb c) {
  const auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(Rgb a, Rgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb MostCommon(const Image& image) {
  std::map<int, int> counts;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      const Rgb p = image.At(x, y);
      ++counts[(p.r << 16) | (p.g << 8) | p.b];
    }
  const auto most = std::max_element(counts.begin(), counts.end(),
                                     [](auto& a, auto& b) { return a.second < b.second; });
  return {most->first >> 16, (most->first >> 8) & 0xff, most->first & 0xff};
}

bool Inked(Rgb p, Rgb background) {
  return std::abs(p.r - background.r) + std::abs(p.g - background.g) +
             std::abs(p.b - background.b) >
         90;
}

// The text's ink in an area of the image: its box, and its colour (the pixel farthest in
// brightness from the background: anti-aliased edges lie between the two).
struct Ink {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  Rgb colour;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

Ink InkIn(const Image& image, Rect area, Rgb background) {
  Ink ink;
  double farthest = -1;
  for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, image.Height()); ++y)
    for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, image.Width()); ++x) {
      const Rgb p = image.At(x, y);
      if (!Inked(p, background)) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
      const double distance = std::abs(Luminance(p) - Luminance(background));
      if (distance > farthest) {
        farthest = distance;
        ink.colour = p;
      }
    }
  return ink;
}

// The first line of text from the top of the area: the first run of rows with ink.
Ink FirstLine(const Image& image, Rect area, Rgb background) {
  int top = -1, bottom = -1;
  for (int y = area.y; y < area.y + area.height && y < image.Height(); ++y) {
    bool inked = false;
    for (int x = area.x; x < area.x + area.width && x < image.Width() && !inked; ++x)
      inked = Inked(image.At(x, y), background);
    if (inked && top < 0) top = y;
    if (inked) bottom = y;
    if (!inked && top >= 0) break;
  }
  if (top < 0) return {};
  return InkIn(image, {area.x, top, area.width, bottom - top + 1}, background);
}

// The ink box of the text in the font at that pixel size, as fontconfig and Xft draw it.
XGlyphInfo FontsOwnInk(Display* display, const Theme& theme, const std::string& text) {
  XftFont* font =
      XftFontOpen(display, DefaultScreen(display), XFT_FAMILY, XftTypeString, theme.family,
                  XFT_PIXEL_SIZE, XftTypeDouble, PixelSize(theme), static_cast<char*>(nullptr));
  if (!font) throw std::runtime_error(std::string("no font ") + theme.family);
  XGlyphInfo extents{};
  XftTextExtentsUtf8(display, font, reinterpret_cast<const FcChar8*>(text.data()),
                     static_cast<int>(text.size()), &extents);
  XftFontClose(display, font);
  return extents;
}

// The window looks as the theme asks: its background dark or light, its text readable on it
// (4.5:1), the line of text in the theme's font at its size.
void ExpectTheLook(XSession& session, const Image& image, const Ink& line, const Theme& theme,
                   const std::string& text, const std::string& what) {
  SCOPED_TRACE(what + " in " + theme.family + (theme.dark ? ", dark" : ", light"));
  const Rgb background = MostCommon(image);
  if (theme.dark) {
    EXPECT_LT(Luminance(background), 0.2) << "not dark";
  } else {
    EXPECT_GT(Luminance(background), 0.7) << "not light";
  }
  ASSERT_GE(line.right, 0) << "no text";
  EXPECT_GE(Contrast(line.colour, background), 4.5);
  const XGlyphInfo own = FontsOwnInk(session.Dpy(), theme, text);
  EXPECT_NEAR(line.Height(), own.height, 2) << "\"" << text << "\"";
  EXPECT_NEAR(line.Width(), own.width, std::max(3.0, own.width * 0.08)) << "\"" << text << "\"";
}

// The Linux program's menu and boxes in the look an X settings manager serves; the Windows
// program's are Windows' own.
SCENARIOS("DesktopTheme.*").OnlyFor(kLinux);

class DesktopTheme : public OnTheDesktop {
 protected:
  // The menu's look, from its About row; then closed.
  void CheckMenu(::Window clock, const Theme& theme) {
    const ::Window menu = OpenMenu(clock);
    const Rect r = windows.Geometry(menu);
    const Image image = capture.Window(menu);
    const auto rows = desktop.Rows(menu);
    std::ostringstream bands;
    for (const MenuRow& row : rows)
      bands << (row.separator ? "line " : "row ") << row.top - r.y << "-" << row.bottom - r.y
            << " ";
    ASSERT_EQ(rows.size(), kRowCount) << bands.str();
    const MenuRow& about = rows[static_cast<std::size_t>(kAboutRow)];
    const Rgb background = MostCommon(image);
    const Ink line =
        InkIn(image, {3, about.top - r.y, r.width - 6, about.bottom - about.top + 1}, background);
    ExpectTheLook(session, image, line, theme, "About", "the menu");
    desktop.CloseMenu(menu);
  }

  // A box's look, from its first line of text; then closed with Enter.
  void CheckBox(::Window box, const Theme& theme, const std::string& firstLine,
                const std::string& what) {
    ASSERT_TRUE(desktop.WaitForFocus(box)) << what << " has the keyboard";
    const Rect r = windows.Geometry(box);
    // Drawn all at once (double-buffered): once its background covers most of it and text
    // stands on it. Not yet drawn, it is one colour (black under a compositor).
    Image image = capture.Window(box);
    EXPECT_TRUE(Eventually(what + " drawn", [&] {
      image = capture.Window(box);
      const int background = image.Count(MostCommon(image), 0);
      return image.Width() > 0 && background >= image.Width() * image.Height() / 2 &&
             background < image.Width() * image.Height();
    }));
    const Ink line = FirstLine(image, {4, 4, r.width - 8, r.height / 2}, MostCommon(image));
    ExpectTheLook(session, image, line, theme, firstLine, what);
    input.Key(XK_Return);
    EXPECT_TRUE(desktop.WaitUntilGone(box)) << what << " did not close";
  }

  void CheckEverything(::Window clock, const Theme& theme) {
    CheckMenu(clock, theme);
    ChooseRow(clock, kAboutRow);
    CheckBox(desktop.WaitForWindowNamed(kBoxTitle), theme, "About", "the About box");
    ChooseRow(clock, kCustomTimeRow);
    const ::Window query = desktop.WaitForWindowNamed(kQueryTitle);
    ASSERT_TRUE(desktop.WaitForFocus(query)) << "the custom-time dialog has the keyboard";
    input.Type("0");  // replaces the selected text: Enter then warns
    CheckBox(query, theme, "Countdown Minutes", "the custom-time dialog");
    CheckBox(desktop.WaitForWindowNamed(kBoxTitle), theme,
             "You should input a >0Countdown minutes!", "the warning");
  }
};

TEST_F(DesktopTheme, ServedLightThenDarkWithAnotherFontTheMenuAndBoxesFollowTheNextTimeTheyOpen) {
  SettingsManager settings(session);
  settings.Serve(kLight);
  const ::Window clock = StartClock();
  CheckEverything(clock, kLight);
  settings.Serve(kDark);
  CheckEverything(clock, kDark);
}

TEST_F(DesktopTheme, WithoutASettingsManagerLightInSansSerif) {
  const ::Window clock = StartClock();
  CheckMenu(clock, kNoManager);
  ChooseRow(clock, kAboutRow);
  CheckBox(desktop.WaitForWindowNamed(kBoxTitle), kNoManager, "About", "the About box");
}

}  // namespace
