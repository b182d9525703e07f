#pragma once
// The colours of the Linux program's menu and boxes, light or dark as the desktop is: near GTK's
// own light and dark themes, the text at least 4.5:1 against the background and against the
// fields. On the dark one the fields are a step lighter than the background, so that the radio
// marks' circles show, and the selection is a lighter blue (with dark text on it, as FLTK
// chooses): FLTK highlights a menu row in white instead when the selection differs too little in
// brightness from the background. The clock's own window keeps its colours.

namespace ui {

struct Rgb {
  unsigned char Red = 0, Green = 0, Blue = 0;
};

struct DialogPalette {
  Rgb Background, Text, Field, Selection;
};

const DialogPalette& DialogPaletteFor(bool dark);

}  // namespace ui
