#pragma once
// The monitors the X server's outputs show (RandR's CRTCs): the primary first, then the others in
// the server's order. An output that shows nothing (inactive, or of no area) is no monitor, and two
// showing the same picture are one.
#include <vector>

#include "Area.h"

namespace ui {

struct Output {
  Rect Area;
  bool Active = true;
  bool Primary = false;
};
std::vector<Rect> MonitorsShown(const std::vector<Output>& outputs);

}  // namespace ui
