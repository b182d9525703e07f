#pragma once
// Where the monitors are and how dense the display is, and the one conversion between the
// component layer's units (pixels at 96 DPI, 0,0 at the primary monitor's top-left) and X's root
// window pixels (ui::ScreenUnits, at the one density of the X screen). Every place the backend
// hands a position or size across uses these.
#include <X11/Xlib.h>

#include <vector>

#include "ScreenUnits.h"

namespace fltk_backend {

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ScreenRect&) const = default;
};

class ScreenLayout {
 public:
  // Reads the monitors and the density from the display, which must be open.
  void Read();
  // Reads them again; returns whether anything changed.
  bool Refresh();

  double Scale() const { return scale_; }
  // The density: Xft.dpi in quarter steps of 96.
  int Dpi() const;
  // In X pixels: the primary monitor (RandR's primary output with RandR 1.3 or later, else the
  // first Xinerama head, else the whole screen), and every monitor, the primary first.
  const ScreenRect& Primary() const { return monitors_.front(); }
  const std::vector<ScreenRect>& Monitors() const { return monitors_; }
  // The same as the layer's rectangles, for its placing rules.
  std::vector<ui::Rect> MonitorAreas() const;

  // Sizes and distances between the two units.
  int ToPixels(int units) const { return ui::ToPixels(units, Dpi()); }
  int ToUnits(int pixels) const { return ui::ToUnits(pixels, Dpi()); }
  // Positions: the layer's form coordinates to the root window's, and back.
  ui::ScreenUnits Units() const { return ui::ScreenUnits(Primary().x, Primary().y, Dpi()); }
  int ToRootX(int left) const { return Units().ToScreenX(left); }
  int ToRootY(int top) const { return Units().ToScreenY(top); }
  int ToLeft(int rootX) const { return Units().ToLeft(rootX); }
  int ToTop(int rootY) const { return Units().ToTop(rootY); }

 private:
  std::vector<ScreenRect> ReadMonitors() const;
  double ReadScale() const;

  std::vector<ScreenRect> monitors_{ScreenRect{}};
  double scale_ = 1;
};

// The display's layout, read when the display is opened.
ScreenLayout& Layout();

}  // namespace fltk_backend
