/*
 * Finds the monitors and the display's scale by asking the X server, and keeps both in one shared
 * ScreenLayout. Monitors come from RandR, then from FLTK's screen list, then from the whole X
 * screen, each tried only when the one before gave nothing. The scale comes from the root window's
 * resource text, parsed by ScaleFromResources. Read must run on an open display before the values
 * mean anything; Refresh repeats it and compares.
 */
#include "ScreenLayout.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cmath>

#include "MonitorList.h"
#include "XResources.h"

namespace fltk_backend {

namespace {

// RandR's monitors: the CRTCs the layer's rule takes (ui::MonitorsShown), the primary output's
// first. Nothing when the server has no RandR 1.3 (the first with a primary output) or shows
// nothing through it.
std::vector<ScreenRect> RandrMonitors(Display* display, ::Window root) {
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  if (!XRRQueryExtension(display, &eventBase, &errorBase) ||
      !XRRQueryVersion(display, &major, &minor) || major < 1 || (major == 1 && minor < 3))
    return {};
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
  if (!resources) return {};
  // Stays 0 when there is no primary output or it drives no CRTC; real CRTC ids are not 0, so no
  // monitor is then marked primary.
  RRCrtc primaryCrtc = 0;
  if (const RROutput primary = XRRGetOutputPrimary(display, root)) {
    if (XRROutputInfo* output = XRRGetOutputInfo(display, resources, primary)) {
      primaryCrtc = output->crtc;
      XRRFreeOutputInfo(output);
    }
  }
  std::vector<ui::Output> outputs;
  for (int i = 0; i < resources->ncrtc; ++i) {
    XRRCrtcInfo* crtc = XRRGetCrtcInfo(display, resources, resources->crtcs[i]);
    if (!crtc) continue;
    // A CRTC that is switched off (no mode or no outputs) is still listed, flagged as not in use,
    // and MonitorsShown gets that flag.
    outputs.push_back(
        {{crtc->x, crtc->y, static_cast<int>(crtc->width), static_cast<int>(crtc->height)},
         crtc->mode != 0 && crtc->noutput > 0,
         resources->crtcs[i] == primaryCrtc});
    XRRFreeCrtcInfo(crtc);
  }
  XRRFreeScreenResources(resources);
  std::vector<ScreenRect> monitors;
  for (const ui::Rect& area : ui::MonitorsShown(outputs))
    monitors.push_back({area.Left, area.Top, area.Width, area.Height});
  return monitors;
}

// FLTK's screens: the Xinerama heads, or the whole screen without Xinerama.
std::vector<ScreenRect> FltkScreens() {
  Fl::call_screen_init();
  std::vector<ScreenRect> screens;
  for (int screen = 0; screen < Fl::screen_count(); ++screen) {
    ScreenRect area;
    Fl::screen_xywh(area.x, area.y, area.width, area.height, screen);
    screens.push_back(area);
  }
  return screens;
}
}  // namespace

void ScreenLayout::Read() {
  monitors_ = ReadMonitors();
  scale_ = ReadScale();
}

bool ScreenLayout::Refresh() {
  const ScreenLayout before = *this;
  Read();
  // Exact comparison of the scales works because they are multiples of 0.25, which a double holds
  // exactly.
  return monitors_ != before.monitors_ || scale_ != before.scale_;
}

std::vector<ScreenRect> ScreenLayout::ReadMonitors() const {
  std::vector<ScreenRect> monitors = RandrMonitors(fl_display, RootWindow(fl_display, fl_screen));
  if (monitors.empty()) monitors = FltkScreens();
  // Keeps the list from ever being empty, which Primary() relies on when it takes front().
  if (monitors.empty())
    monitors.push_back(
        {0, 0, DisplayWidth(fl_display, fl_screen), DisplayHeight(fl_display, fl_screen)});
  return monitors;
}

double ScreenLayout::ReadScale() const {
  Atom type = 0;
  int format = 0;
  unsigned long length = 0, after = 0;
  unsigned char* data = nullptr;
  // Asks the server each time, since Xlib's own copy of this string dates from when the display
  // was opened. The length counts 32-bit units, so up to 4 MiB is read.
  const int status =
      XGetWindowProperty(fl_display, RootWindow(fl_display, fl_screen), XA_RESOURCE_MANAGER, 0,
                         1 << 20, False, XA_STRING, &type, &format, &length, &after, &data);
  std::string resources;
  // A missing property reports format 0, leaving the text empty and the scale 1.
  if (status == Success && data && format == 8)
    resources.assign(reinterpret_cast<const char*>(data), length);
  if (data) XFree(data);
  return ScaleFromResources(resources);
}

std::vector<ui::Rect> ScreenLayout::MonitorAreas() const {
  std::vector<ui::Rect> areas;
  for (const ScreenRect& monitor : monitors_)
    areas.push_back({monitor.x, monitor.y, monitor.width, monitor.height});
  return areas;
}

int ScreenLayout::Dpi() const {
  // For example, Xft.dpi 110 is 4.58 quarters of 96, rounds to 5, and gives scale 1.25 and 120
  // here.
  return static_cast<int>(std::lround(scale_ * ui::kLayerDpi));
}

ScreenLayout& Layout() {
  static ScreenLayout layout;
  return layout;
}

}  // namespace fltk_backend
