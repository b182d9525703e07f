#pragma once
// Where a form goes as it is first shown when a form of another running copy of the program
// already stands there: the rule every backend's program follows.
//
// A second clock started where the first one stands would sit on the same pixels, and neither
// would be readable. The form keeps the place it wants while that overlaps none of the other
// copies' forms, so a first clock starts exactly where it always has. Otherwise it takes the
// nearest free slot of its size in the same corner of its monitor: the slots run from the place
// it wants across the monitor, first along its own column (up from a place in the lower half,
// down from one in the upper half), then along the next column over (to the left from a place in
// the right half, to the right from one in the left half), and so on. Only slots wholly on that
// monitor count. With every slot taken, it keeps the place it wants; so does a form whose middle
// is on no monitor (it is brought back to one by TForm::KeepOnAMonitor's rule, not this one).
#include <vector>

#include "Area.h"

namespace ui {

// Any units, the same for the form, the other forms and the monitors. The form's monitor is the
// one holding its middle.
Rect FreePlace(const Rect& wanted, const std::vector<Rect>& taken,
               const std::vector<Rect>& monitors);

}  // namespace ui
