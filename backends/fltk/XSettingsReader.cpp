#include "XSettingsReader.h"

#include <cstdio>
#include <string>

namespace fltk_backend {

namespace {
constexpr long kMostLongs = 1 << 16;  // 256 KiB, far more than a desktop serves

// Tells the reader below that the manager's window went away while it was being read.
bool windowGone = false;
int NoteWindowGone(Display*, XErrorEvent*) {
  windowGone = true;
  return 0;
}
}  // namespace

std::optional<XSettingsMap> ReadXSettings(Display* display, int screen) {
  const std::string selection = "_XSETTINGS_S" + std::to_string(screen);
  const Atom owned = XInternAtom(display, selection.c_str(), False);
  const ::Window manager = XGetSelectionOwner(display, owned);
  if (manager == 0) return std::nullopt;  // no settings manager runs
  const Atom property = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
  // The manager may end at any moment, its window with it: that is no error of the program's.
  XSync(display, False);
  windowGone = false;
  const auto previous = XSetErrorHandler(NoteWindowGone);
  Atom type = 0;
  int format = 0;
  unsigned long length = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, manager, property, 0, kMostLongs, False, property,
                                        &type, &format, &length, &after, &data);
  XSync(display, False);
  XSetErrorHandler(previous);
  const bool read = status == Success && !windowGone && data && format == 8;
  std::optional<XSettingsMap> settings;
  if (read) settings = ParseXSettings({data, length});
  if (data) XFree(data);
  if (read && !settings)
    std::fputs("Dorvane: the desktop's settings (XSETTINGS) could not be read\n", stderr);
  return settings;
}

}  // namespace fltk_backend
