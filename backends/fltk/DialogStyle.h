#pragma once
// The look of the menu and the boxes in FLTK, as the desktop has it when one opens: its font and
// size, light or dark (DesktopLook). Read again each time, so that a change of theme shows at the
// next menu or box. The clock's own window keeps its colours and font.
#include <FL/Enumerations.H>

namespace fltk_backend {

class DialogStyle {
 public:
  // Reads the desktop's settings and sets FLTK's scheme, colours and fonts by them.
  DialogStyle();
  // Gives back FLTK's normal size, which the clock's label is sized by; the last one closed, the
  // faces the menu and boxes drew in.
  ~DialogStyle();
  DialogStyle(const DialogStyle&) = delete;
  DialogStyle& operator=(const DialogStyle&) = delete;

  // The menu's box: flat, framed by a thin line (the scheme's raised box shades its edges, which
  // reads as dated and blurs the top and bottom rows).
  static Fl_Boxtype MenuBox();

  Fl_Font Font() const { return kFont; }
  Fl_Font BoldFont() const { return kBoldFont; }
  // In pixels, at the display's density.
  int TextSize() const { return textSize_; }

 private:
  // FLTK's font slots after its own sixteen: the desktop's font, and its bold.
  static constexpr Fl_Font kFont = FL_FREE_FONT, kBoldFont = FL_FREE_FONT + 1;

  Fl_Fontsize normalSize_;
  int textSize_;
};

}  // namespace fltk_backend
