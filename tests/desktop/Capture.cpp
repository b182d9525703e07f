#include "Capture.h"

#include <X11/Xutil.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "XSession.h"

namespace e2e {

Image Capture::Screen(const Rect& area) const {
  // Under a Wayland compositor the X server draws no screen: what is seen is the compositor's.
  auto image =
      session_.OnWayland() ? FromCompositor(area) : Of(DefaultRootWindow(session_.Dpy()), area);
  if (!image) throw std::runtime_error("cannot read the screen");
  return *image;
}

Image Capture::Window(::Window window) const {
  const Rect where = session_.Windows().Geometry(window);
  // A window that is hidden, even for a moment, has nothing drawn to see.
  return Of(window, {0, 0, where.width, where.height}).value_or(Image(0, 0, {}));
}

std::optional<Image> Capture::Of(::Window window, const Rect& area) const {
  XImage* image =
      XGetImage(session_.Dpy(), window, area.x, area.y, static_cast<unsigned>(area.width),
                static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  std::vector<Rgb> pixels;
  pixels.reserve(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
  for (int y = 0; y < area.height; ++y)
    for (int x = 0; x < area.width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      pixels.push_back({static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                        static_cast<int>(p & 0xFF)});
    }
  XDestroyImage(image);
  return Image(area.width, area.height, std::move(pixels));
}

std::optional<Image> Capture::FromCompositor(const Rect& area) const {
  const std::string ppm = session_.Folder() + "/screen.ppm";
  std::filesystem::remove(ppm);
  // Both compositors take the area in logical pixels and return the output's pixels, which are
  // Xwayland's root pixels at any scale: the logical pixels that hold the area, then cut to it.
  const int s = session_.OutputScale();
  const int left = area.x / s, top = area.y / s;
  const int right = (area.x + area.width + s - 1) / s, bottom = (area.y + area.height + s - 1) / s;
  Process shot({DORVANE_SOURCE "/tests/desktop/compositor.py", "screenshot",
                session_.Manager() == WindowManager::KWinWayland ? "kwin" : "gnome-shell",
                std::to_string(left), std::to_string(top), std::to_string(right - left),
                std::to_string(bottom - top), ppm},
               {"DBUS_SESSION_BUS_ADDRESS=" + session_.CompositorBus()});
  if (!WaitFor([&] { return shot.Poll().has_value(); }, 20s) || shot.Poll() != 0)
    return std::nullopt;
  std::ifstream in(ppm, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  in >> magic >> width >> height >> maximum;
  in.get();
  if (magic != "P6" || width != (right - left) * s || height != (bottom - top) * s)
    return std::nullopt;
  std::vector<Rgb> shotPixels;
  for (int i = 0; i < width * height; ++i) {
    unsigned char rgb[3];
    if (!in.read(reinterpret_cast<char*>(rgb), 3)) return std::nullopt;
    shotPixels.push_back({rgb[0], rgb[1], rgb[2]});
  }
  const Image whole(width, height, std::move(shotPixels));
  std::vector<Rgb> pixels;
  for (int y = 0; y < area.height; ++y)
    for (int x = 0; x < area.width; ++x)
      pixels.push_back(whole.At(area.x - left * s + x, area.y - top * s + y));
  return Image(area.width, area.height, std::move(pixels));
}

}  // namespace e2e
