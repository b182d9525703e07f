#pragma once
// Text that would not fit its label is drawn smaller, so every character shows.
#include <functional>

#include "Types.h"

namespace ui {

// The largest font size, at most `wanted` and at least 1, at which the text fits `available`
// pixels less a small margin at each side. textWidthAt(size) is the text's width at that size,
// which grows with the size; few sizes are measured.
int FittingFontSize(int wanted, int available, const std::function<int(int size)>& textWidthAt);

// Where a line of text starts in its label, from the label's left edge, by the alignment: at the
// left edge, centred (an odd pixel over goes to the right), or ending at the right edge. A text
// wider than its label starts left of the edge as it would (it is clipped).
int TextLeft(TAlignment alignment, int labelWidth, int textWidth);

}  // namespace ui
