#include "TextFit.h"

#include <algorithm>

int ui::FittingFontSize(int wanted, int available,
                        const std::function<int(int size)>& textWidthAt) {
  // Ink that touches the label's edge looks cut off even when nothing is: keep a thirtieth of the
  // width (2 pixels of the clock's 60) clear at each side.
  const int margin = std::max(1, available / 30);
  const int room = available - 2 * margin;
  int size = std::max(1, wanted);
  while (size > 1 && textWidthAt(size) > room) --size;
  return size;
}
