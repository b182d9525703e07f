#include "InputMethod.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xresource.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

// The program is linked with --wrap=XOpenIM (CMakeLists.txt): FLTK's calls of XOpenIM come here
// instead of to Xlib. No input method is opened; FLTK then reads keys without one, and asks again
// (here too) each time the pointer enters one of its windows.
extern "C" XIM __wrap_XOpenIM(Display*, XrmDatabase, char*, char*) {
  return nullptr;
}

namespace fltk_backend {

namespace {
void (*fltkWarning)(const char*, ...) = nullptr;

void WarningButOfTheInputMethod(const char* format, ...) {
  // FLTK's words for the input method it did not get, which the program declined on purpose.
  if (std::strcmp(format, "XOpenIM() failed") == 0) return;
  char text[1024];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  fltkWarning("%s", text);
}
}  // namespace

void OpenDisplayWithoutInputMethod(Display* display) {
  fltkWarning = Fl::warning;
  Fl::warning = WarningButOfTheInputMethod;
  fl_open_display(display);
  Fl::warning = fltkWarning;
}

}  // namespace fltk_backend
