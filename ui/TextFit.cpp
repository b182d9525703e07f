#include "TextFit.h"

#include <algorithm>

int ui::FittingFontSize(int wanted, int available,
                        const std::function<int(int size)>& textWidthAt) {
  // Ink that touches the label's edge looks cut off even when nothing is: keep a thirtieth of the
  // width (2 pixels of the clock's 60) clear at each side.
  const int margin = std::max(1, available / 30);
  const int room = available - 2 * margin;
  const int largest = std::max(1, wanted);
  const int widest = textWidthAt(largest);
  if (largest == 1 || widest <= room) return largest;
  // Each size measured is a font the desktop opens and keeps (about 100 KiB under Xft): start
  // where the width, which grows about in step with the size, says the text fits, and step from
  // there to the largest size that does.
  const int estimate = room > 0 ? (2 * largest * room + widest) / (2 * widest) : 1;  // rounded
  int size = std::clamp(estimate, 1, largest - 1);
  if (textWidthAt(size) <= room) {
    while (size + 1 < largest && textWidthAt(size + 1) <= room) ++size;
  } else {
    while (size > 1) {
      --size;
      if (textWidthAt(size) <= room) break;
    }
  }
  return size;
}

int ui::TextLeft(TAlignment alignment, int labelWidth, int textWidth) {
  switch (alignment) {
    case taLeftJustify:
      break;
    case taCenter:
      return (labelWidth - textWidth) / 2;
    case taRightJustify:
      return labelWidth - textWidth;
  }
  return 0;
}
