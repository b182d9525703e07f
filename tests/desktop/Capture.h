#pragma once
// A user's eyes in an X session: what the screen shows, and what a window itself draws, as pixels.
#include <X11/Xlib.h>

#include <optional>

#include "Image.h"
#include "Rect.h"

namespace e2e {

class XSession;

class Capture {
 public:
  explicit Capture(const XSession& session) : session_(session) {}

  // What the screen shows there (in root coordinates, one pixel a root pixel): under a compositing
  // manager, translucent windows blended with what lies behind them.
  Image Screen(const Rect& area) const;
  // What the window itself draws, whatever covers it or blends it; nothing while it is hidden.
  Image Window(::Window window) const;

 private:
  std::optional<Image> Of(::Window window, const Rect& area) const;
  // What the compositor shows there, from its own screenshot.
  std::optional<Image> FromCompositor(const Rect& area) const;

  const XSession& session_;
};

}  // namespace e2e
