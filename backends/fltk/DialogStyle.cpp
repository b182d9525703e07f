#include "DialogStyle.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <set>
#include <string>

#include "DesktopLook.h"
#include "DialogPalette.h"
#include "Faces.h"
#include "ScreenLayout.h"
#include "XSettingsReader.h"

namespace fltk_backend {

namespace {
// FLTK keeps the name it is given, not a copy: every name handed to it stays here.
const char* KeptName(const std::string& name) {
  static std::set<std::string> names;
  return names.insert(name).first->c_str();
}

// FLTK's name for a fontconfig family: its first letter says the style (' ' plain, 'B' bold,
// 'I' italic, 'P' bold italic).
const char* FontName(const DesktopFont& font, bool bold) {
  const bool heavy = bold || font.bold;
  const char style = heavy && font.italic ? 'P' : heavy ? 'B' : font.italic ? 'I' : ' ';
  return KeptName(style + font.family);
}

// The menu's and the boxes' colours (ui::DialogPaletteFor).
void SetColours(const ui::DialogPalette& palette) {
  const auto& [background, text, field, selection] = palette;
  Fl::background(background.Red, background.Green, background.Blue);
  // The fields' background before the text: FLTK sets the text colour again from it.
  Fl::background2(field.Red, field.Green, field.Blue);
  Fl::foreground(text.Red, text.Green, text.Blue);
  Fl::set_color(FL_SELECTION_COLOR, selection.Red, selection.Green, selection.Blue);
  // The menu's separators and the frames: FLTK's ramp from a background this light or dark would
  // draw them nearly in the background's own colour. A quarter of the way to the text instead.
  const Fl_Color textColour = fl_rgb_color(text.Red, text.Green, text.Blue);
  Fl::set_color(FL_DARK3, fl_color_average(textColour, FL_BACKGROUND_COLOR, 0.25f));
}

// The styles alive: a box opened from another's box nests in it.
int openStyles = 0;

// The menu's box: its background, framed in the separators' colour.
void DrawMenuBox(int x, int y, int w, int h, Fl_Color colour) {
  fl_color(colour);
  fl_rectf(x, y, w, h);
  fl_color(FL_DARK3);
  fl_rect(x, y, w, h);
}
}  // namespace

Fl_Boxtype DialogStyle::MenuBox() {
  constexpr Fl_Boxtype kMenuBox = FL_FREE_BOXTYPE;
  static const bool registered = [] {
    // Edges as wide as FLTK's raised box's: the rows keep their room beside the frame.
    Fl::set_boxtype(kMenuBox, DrawMenuBox, 3, 3, 6, 6);
    return true;
  }();
  (void)registered;
  return kMenuBox;
}

DialogStyle::DialogStyle() : normalSize_(FL_NORMAL_SIZE) {
  ++openStyles;
  const DesktopLook look = LookFromSettings(ReadXSettings(fl_display, fl_screen));
  // FLTK's "gtk+" scheme: round radio marks filled in the selection colour, soft frames. Its
  // "gleam" draws radio marks square, the default scheme's raised grey frames look dated.
  if (!Fl::is_scheme("gtk+")) Fl::scheme("gtk+");
  SetColours(ui::DialogPaletteFor(look.dark));
  Fl::set_font(kFont, FontName(look.font, false));
  Fl::set_font(kBoldFont, FontName(look.font, true));
  textSize_ = TextPixels(look, Layout().Scale());
  // FLTK sizes a menu's marks and their column by its normal size.
  FL_NORMAL_SIZE = textSize_;
}

DialogStyle::~DialogStyle() {
  FL_NORMAL_SIZE = normalSize_;
  // The last menu or box closed: the faces they drew in are closed, and opened again by the next.
  if (--openStyles > 0) return;
  CloseFaces(kFont, {textSize_});
  CloseFaces(kBoldFont, {textSize_});
}

}  // namespace fltk_backend
