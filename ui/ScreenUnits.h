#pragma once
// The one conversion between the screen's pixels and the layer's units, which are pixels at
// 96 DPI. A length (a size, a distance) is scaled by a density; a screen position by the desktop's
// one density for positions, about the primary monitor's top-left corner (0,0 of every position).
// The mouse is measured in the same units as places: the pointer's screen position is turned
// into the layer's units first and the form's place taken from it, so that it is rounded the
// same wherever the form is and a drag (Left = Left + X - anchor) moves the form by as much as
// the pointer went, to the pixel, on a monitor of any density.
#include "Area.h"

namespace ui {

// The density at which one unit of the layer is one pixel.
inline constexpr int kLayerDpi = 96;

// A length at one density to another, rounded to the nearest, halves up: the same on every side
// of the primary monitor, so that a drag left of it or above it reads as one to its right (halves
// away from zero, as Windows' MulDiv and lround round them, would be a unit off across 0).
// Densities must be positive: std::invalid_argument otherwise.
int Rescaled(int length, int dpiBefore, int dpiAfter);
inline int ToPixels(int units, int dpi) {
  return Rescaled(units, kLayerDpi, dpi);
}
inline int ToUnits(int pixels, int dpi) {
  return Rescaled(pixels, dpi, kLayerDpi);
}
// Whether a density a system reports is one to take: from a quarter of the layer's to 16 times
// it. Any other (0 from a call that failed, a garbled answer) is none, and the next source of the
// density is asked.
inline bool PlausibleDpi(int dpi) {
  return dpi >= kLayerDpi / 4 && dpi <= kLayerDpi * 16;
}

class ScreenUnits {
 public:
  // The primary monitor's top-left corner in screen pixels, and the density of positions.
  ScreenUnits(int originX, int originY, int dpi);

  int Dpi() const { return dpi_; }
  // A form's place to the screen's pixels, and back.
  int ToScreenX(int left) const { return originX_ + ToPixels(left, dpi_); }
  int ToScreenY(int top) const { return originY_ + ToPixels(top, dpi_); }
  int ToLeft(int screenX) const { return ui::ToUnits(screenX - originX_, dpi_); }
  int ToTop(int screenY) const { return ui::ToUnits(screenY - originY_, dpi_); }
  // A rectangle of the screen (a monitor, another program's window) in the layer's units.
  Rect ToUnits(const Rect& pixels) const;
  // A form's place and size (the layer's, in units) in the screen's pixels: the corner at the
  // density of positions, the size at the density the form is laid out at (sizeDpi: its monitor's
  // on Windows, the screen's one on X).
  Rect ToScreen(const Rect& form, int sizeDpi) const;
  // The pointer at a screen pixel in the client coordinates of a form placed at left, top.
  int ClientX(int screenX, int left) const { return ToLeft(screenX) - left; }
  int ClientY(int screenY, int top) const { return ToTop(screenY) - top; }

 private:
  int originX_, originY_, dpi_;
};

}  // namespace ui
