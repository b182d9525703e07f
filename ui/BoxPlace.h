#pragma once
// Where a box (the custom-time dialog, a message box) opens: the rule every backend carries out
// once the box knows its size and before it shows (whether it stays on top: ModalBox.h).
//
// A box opens in the middle of the primary monitor, wherever that monitor is; one larger than the
// monitor starts at the monitor's left or top edge, so that its title bar stays on the screen.
// A box keeps the size it opened with: when the system asks to resize it, it goes back to the place
// and size it opened with; a move alone (a person dragging it by its title bar) is kept.
#include <vector>

#include "Area.h"

namespace ui {

// Any units, the same for the size and the monitors; the primary monitor first. Throws
// std::invalid_argument when there is no monitor.
Rect PlaceBox(int width, int height, const std::vector<Rect>& monitors);

// Where the box goes when the system asks to put it at `asked`: there when that keeps the box's
// size or is the system's resize for a new density (Windows' on a monitor of another density),
// else back at `opened` (the place and size it opened with). No person resizes a box: a window
// manager that answers late (a busy machine) can hand back, after the box shows, the sizes it had
// while it was being made.
Rect BoxAfterSystemChange(const Rect& opened, const Rect& asked, bool forNewDensity);

}  // namespace ui
