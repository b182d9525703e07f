#pragma once
// Where the monitors are and how dense the display is, and the one conversion between the
// component layer's units (pixels at 96 DPI, 0,0 at the primary monitor's top-left) and X's root
// window pixels. Every place the backend hands a position or size across uses these.
#include <X11/Xlib.h>

#include <vector>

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
  // In X pixels: the primary monitor (RandR's primary output with RandR 1.3 or later, else the
  // first Xinerama head, else the whole screen), and every monitor, the primary first.
  const ScreenRect& Primary() const { return monitors_.front(); }
  const std::vector<ScreenRect>& Monitors() const { return monitors_; }
  // The monitor holding the point, or the primary when none does.
  const ScreenRect& MonitorAt(int x, int y) const;

  // Sizes and distances between the two units.
  int ToPixels(int units) const;
  int ToUnits(int pixels) const;
  // Positions: the layer's form coordinates to the root window's, and back.
  int ToRootX(int left) const { return Primary().x + ToPixels(left); }
  int ToRootY(int top) const { return Primary().y + ToPixels(top); }
  int ToLeft(int rootX) const { return ToUnits(rootX - Primary().x); }
  int ToTop(int rootY) const { return ToUnits(rootY - Primary().y); }
  ScreenRect ToRoot(int left, int top, int width, int height) const;

 private:
  std::vector<ScreenRect> ReadMonitors() const;
  double ReadScale() const;

  std::vector<ScreenRect> monitors_{ScreenRect{}};
  double scale_ = 1;
};

// The display's layout, read when the display is opened.
ScreenLayout& Layout();

}  // namespace fltk_backend
