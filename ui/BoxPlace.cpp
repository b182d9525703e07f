/*
 * Works out a box's opening rectangle from its size and the first monitor, then chooses between
 * that rectangle and one the system asks for.
 */
#include "BoxPlace.h"

#include <algorithm>
#include <stdexcept>

namespace {
// One axis: centred on the monitor, never starting before it.
int Centre(int size, int monitorStart, int monitorSize) {
  // A box of 500 on a monitor of 400 gives -50, raised to 0.
  return monitorStart + std::max(0, (monitorSize - size) / 2);
}
}  // namespace

ui::Rect ui::PlaceBox(int width, int height, const std::vector<Rect>& monitors) {
  if (monitors.empty()) throw std::invalid_argument("no monitor to open the box on");
  const Rect& primary = monitors.front();
  return {Centre(width, primary.Left, primary.Width), Centre(height, primary.Top, primary.Height),
          width, height};
}

ui::Rect ui::BoxAfterSystemChange(const Rect& opened, const Rect& asked, bool forNewDensity) {
  const bool sameSize = asked.Width == opened.Width && asked.Height == opened.Height;
  return sameSize || forNewDensity ? asked : opened;
}
