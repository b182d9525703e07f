/*
 * Two constant palettes, picked by one flag; the reference returned stays valid for the program's
 * whole run.
 */
#include "DialogPalette.h"

namespace {
constexpr ui::DialogPalette kLight{{246, 245, 244}, {46, 52, 54}, {255, 255, 255}, {28, 113, 216}};
constexpr ui::DialogPalette kDark{{53, 53, 53}, {238, 238, 236}, {80, 80, 80}, {120, 174, 237}};
}  // namespace

const ui::DialogPalette& ui::DialogPaletteFor(bool dark) {
  return dark ? kDark : kLight;
}
