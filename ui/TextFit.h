#pragma once
// Text that would not fit its label is drawn smaller, so every character shows.
#include <functional>

namespace ui {

// The largest font size, at most `wanted` and at least 1, at which the text fits `available`
// pixels less a small margin at each side. textWidthAt(size) is the text's width at that size,
// which grows with the size; few sizes are measured.
int FittingFontSize(int wanted, int available, const std::function<int(int size)>& textWidthAt);

}  // namespace ui
