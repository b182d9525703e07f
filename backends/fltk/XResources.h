#pragma once
// The X resources (the root window's RESOURCE_MANAGER text) the program reads: the display's
// density. Plain text in, no X needed.
#include <string>

namespace fltk_backend {

// Xft.dpi from the text of RESOURCE_MANAGER, as a scale from 96 DPI snapped to quarter steps and
// at least 1; 1 when the setting is absent or not a number.
double ScaleFromResources(const std::string& resources);

}  // namespace fltk_backend
