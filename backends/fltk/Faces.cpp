// FLTK's current Xft face (fl_xftfont) is among the declarations it gives its internals.
#define FL_INTERNALS
#include "Faces.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xft/Xft.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace fltk_backend {

void KeepNoClosedFaces() {
  // The display's Xft settings stay as they were (from its resources, or Xft's own choices): they
  // are what Xft's substitution gives a pattern that sets none of them, the limit added. On a
  // display whose screen is not the first, left alone: the settings are kept per screen.
  if (fl_screen != 0) return;
  FcPattern* settings = FcPatternCreate();
  if (settings) {
    XftDefaultSubstitute(fl_display, fl_screen, settings);
    FcPatternDel(settings, FC_PIXEL_SIZE);  // worked out from a size no one asked for
    FcPatternDel(settings, FC_SIZE);
    FcPatternDel(settings, XFT_MAX_GLYPH_MEMORY);  // the display keeps its own limit
    if (FcPatternAddInteger(settings, XFT_MAX_UNREF_FONTS, 0) &&
        XftDefaultSet(fl_display, settings))
      return;
    FcPatternDestroy(settings);
  }
  std::fputs("Dorvane: the faces the program closes stay in memory\n", stderr);
}

void CloseFaces(Fl_Font slot, const std::vector<int>& sizes) {
  const char* name = Fl::get_font(slot);
  if (!name || !*name) return;
  std::vector<XftFont*> faces;
  for (const int size : sizes) {
    fl_font(slot, size);
    auto* face = static_cast<XftFont*>(fl_xftfont);
    // Each face FLTK opened is closed once, however many times its size is listed.
    if (face && std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
  }
  Fl::set_font(slot, "");  // another name: FLTK lets go of the slot's faces, without closing them
  Fl::set_font(slot, name);
  for (XftFont* face : faces) XftFontClose(fl_display, face);
}

int MeasuredWidth(Fl_Font slot, const std::string& text, int pixelSize) {
  const char* name = Fl::get_font(slot);
  XftFont* face = nullptr;
  if (name && name[0] == ' ')  // FLTK's mark of the regular style
    face = XftFontOpen(fl_display, fl_screen, FC_FAMILY, FcTypeString, name + 1, FC_WEIGHT,
                       FcTypeInteger, FC_WEIGHT_MEDIUM, FC_SLANT, FcTypeInteger, FC_SLANT_ROMAN,
                       FC_PIXEL_SIZE, FcTypeDouble, static_cast<double>(pixelSize), nullptr);
  if (!face) {
    static bool told = false;
    if (!std::exchange(told, true))
      std::fputs("Dorvane: the label's text is measured in faces that stay open\n", stderr);
    fl_font(slot, pixelSize);
    return static_cast<int>(fl_width(text.c_str()));
  }
  XGlyphInfo extents{};
  XftTextExtentsUtf8(fl_display, face, reinterpret_cast<const FcChar8*>(text.data()),
                     static_cast<int>(text.size()), &extents);
  XftFontClose(fl_display, face);
  return extents.xOff;
}

}  // namespace fltk_backend
